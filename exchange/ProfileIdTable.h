// The PROFID value that heads a profile record, by object type. Several kinds share a value; a reader
// takes the first type listed for it, the kind that owns the table.
#pragma once

#include <string_view>

struct ProfileIdEntry {
    int objectType;
    std::string_view profileId;
};

inline constexpr ProfileIdEntry kProfileIds[] = {
    {101, "REQPROF"},  {102, "NETPROF"}, {171, "NETPROF"},  {172, "NETPROF"}, {103, "APPDEFS"},
    {104, "CONTRECV"}, {105, "SYSPROF"}, {106, "SECUPROF"}, {107, "NETOP"},   {181, "NETOP"},
    {182, "NETOP"},    {108, "ADAMCTL"}, {151, "ADAMCTL"},  {152, "ADAMCTL"}, {153, "ADAMCTL"},
    {154, "ADAMCTL"},  {155, "ADAMCTL"}, {156, "ADAMCTL"},  {157, "ADAMCTL"}, {158, "ADAMCTL"},
    {159, "ADAMCTL"},  {160, "ADAMCTL"}, {161, "ADAMCTL"},  {109, "ACTLOGS"}, {111, "RZBROKER"},
    {112, "E"},        {113, "I"},       {114, "T"},        {115, "U"},       {116, "X"},
    {117, "LANGPROF"}, {200, "TPPROF"},  {207, "TPPROF"},   {221, "TPPROF"},
};
