/*
 * Turns an object type into a new object in two lookups: type to class name in a fixed table, then
 * class name to the creator registered at run time. Classes must therefore be registered before
 * objects of their types are asked for, or those objects come out as the base class.
 */
#include "core/ObjectFactory.h"

#include "core/ObjectFactoryTable.h"
#include "services/RetryLoop.h"

#include <string>
#include <unordered_map>

namespace {

// Source name under which the factory reports its failures.
constexpr const char* kSourceName = "Ediobmak";

const std::unordered_map<int, const char*>& ClassIndex() {
    static const auto index = [] {
        std::unordered_map<int, const char*> map;
        map.reserve(kObjectFactoryTableSize);
        // try_emplace keeps the first entry when a type occurs twice in the table.
        for (const ObjectClassEntry& entry : kObjectClasses)
            map.try_emplace(entry.objectType, entry.className);
        return map;
    }();
    return index;
}

// The key is a std::string, so names match by their characters and not by pointer address.
std::unordered_map<std::string, EDIObjectCreator>& Creators() {
    static std::unordered_map<std::string, EDIObjectCreator> creators;
    return creators;
}

EDIObjectCreator FindCreator(const char* className) {
    const auto& creators = Creators();
    const auto found = creators.find(className);
    return found == creators.end() ? nullptr : found->second;
}

} // namespace

std::span<const ObjectClassEntry> ObjectFactoryTable() {
    return kObjectClasses;
}

const char* GetObjectClassName(int objectType) {
    const auto& index = ClassIndex();
    const auto found = index.find(objectType);
    return found == index.end() ? kBaseObjectClassName : found->second;
}

void RegisterObjectClass(const char* className, EDIObjectCreator create) {
    Creators()[className] = create;
}

CEDIObject* CreateEDIObject(int objectType) {
    EDIObjectCreator create = FindCreator(GetObjectClassName(objectType));
    if (!create)
        create = FindCreator(kBaseObjectClassName);
    if (!create)
        return nullptr;
    CEDIObject* object = nullptr;
    // The creator runs inside the retry loop and may be called more than once; object stays
    // nullptr unless a call returns normally.
    RunWithRetry(kSourceName, __LINE__, [&] {
        object = create();
        return TRUE;
    });
    return object;
}
