// The user's saved window states for tests: each registered window's record kept in memory under its name,
// as the configuration agent keeps it per user, and given back when a window of that name registers again.
// Installed for the object's lifetime.
#pragma once

#include "services/ObjectStateRegistry.h"
#include "tests/platform/base/ArchiveBytes.h"

#include <map>
#include <string>
#include <vector>

struct MemoryStateRegistry : IObjectStateRegistry {
    MemoryStateRegistry() : previous(GetObjectStateRegistry()) { SetObjectStateRegistry(this); }
    ~MemoryStateRegistry() override { SetObjectStateRegistry(previous); }
    MemoryStateRegistry(const MemoryStateRegistry&) = delete;
    MemoryStateRegistry& operator=(const MemoryStateRegistry&) = delete;
    BOOL RegisterObject(CObject* object, int, const std::string& name) override {
        names[object] = name;
        return TRUE;
    }
    void UnregisterObject(CObject* object) override { names.erase(object); }
    void SaveObjectState(CObject* object) override { records[names[object]] = StoreObject(*object); }
    void RestoreObjectState(CObject* object) override {
        if (auto found = records.find(names[object]); found != records.end())
            LoadObject(*object, found->second);
    }
    IObjectStateRegistry* previous;
    std::map<CObject*, std::string> names;
    std::map<std::string, std::vector<BYTE>> records;
};
