// How imported usages and map rules meet the active ones of the receiving system, per kind: the fields of
// the business key (field indexes of the record and of the kind's object), the ACTIVE field, the field
// that names the map, and how dialog 205 is titled and worded for the kind.
#pragma once

#include <initializer_list>

struct UsageKeyField {
    int field;
    // The field is part of the key only when the imported record gives it a value.
    bool onlyWhenGiven;
    // The field is part of the key when an existing usage is deactivated.
    bool inDeactivation;
};

struct UsageImportKind {
    int objectType;
    std::initializer_list<UsageKeyField> keyFields;
    int activeField;
    int mapField;
    const char* optionsTitle;
    bool mapRuleWording;
};

inline constexpr UsageImportKind kUsageImportKinds[] = {
    // Send usage: TPNICKN, APPLTPID, FORMAT and TESTIND (empty or not); the map is TPTID.
    {202,
     {{3, false, true}, {22, false, true}, {2, false, true}, {12, false, true}},
     10,
     1,
     "Import Send Usage Options",
     false},
    // Receive usage: TPNICKN, APPLTPID, APSNDRCV, STDTRID, SNDRCVFL and TESTIND, each only when given;
    // a deactivation leaves STDTRID out. The map is TPTID.
    {203,
     {{0, true, true},
      {18, true, true},
      {3, true, true},
      {2, true, false},
      {4, true, true},
      {13, true, true}},
     11,
     1,
     "Import Receive Usage Options",
     false},
    // Map rule: DICTIONARYNAME, DOCID, PROCESS, SENDTPID, RECVTPID, SYNTAX and TESTIND; the map is MAPID.
    {222,
     {{2, false, true},
      {1, false, true},
      {4, false, true},
      {5, false, true},
      {6, false, true},
      {13, false, true},
      {7, false, true}},
     16,
     0,
     "Import Map Rules Options",
     true},
};
