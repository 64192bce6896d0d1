/*
 * Implements class information as a chain of CRuntimeClass records linked through m_pBaseClass,
 * plus a registry that finds records by name. Type tests walk the chain and need no registration;
 * creating an object from a name works only after Register.
 */
#include "platform/base/Object.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {
std::unordered_map<std::string_view, const CRuntimeClass*>& Registry() {
    // Built on first use, so it is ready even when called while other static objects are being set
    // up. The keys only view the class names, which must therefore stay alive.
    static std::unordered_map<std::string_view, const CRuntimeClass*> registry;
    return registry;
}
} // namespace

// The null base ends every walk up the chain.
const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // Compares addresses, not names, so each class must have a single record.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return TRUE;
    return FALSE;
}

void CRuntimeClass::Register(const CRuntimeClass* runtimeClass) {
    // emplace leaves an existing entry as it is, so the first class registered keeps the name.
    const auto [entry, added] = Registry().emplace(runtimeClass->m_lpszClassName, runtimeClass);
    if (!added && entry->second != runtimeClass)
        throw std::logic_error(std::string("two run-time classes are named ") +
                               runtimeClass->m_lpszClassName);
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view className) {
    auto& registry = Registry();
    auto it = registry.find(className);
    return it == registry.end() ? nullptr : it->second;
}

CObject* CRuntimeClass::CreateObject(std::string_view className) {
    const CRuntimeClass* runtimeClass = FromName(className);
    return runtimeClass ? runtimeClass->CreateObject() : nullptr;
}

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

BOOL CObject::IsSerializable() const {
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}
