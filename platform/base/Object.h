// Run-time class information: every class built on CObject can tell its class, test whether it is a kind of
// another class, and (when dynamically creatable) be created from its class name.
#pragma once

#include "platform/base/Types.h"

#include <string_view>

class CArchive;
class CObject;

// Describes one class: its name, its base and, for dynamically creatable classes, its factory.
struct CRuntimeClass {
    const char* m_lpszClassName;
    UINT m_wSchema; // 0xFFFF: not serialisable
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new instance, or nullptr when the class is not dynamically creatable.
    CObject* CreateObject() const;
    // TRUE when this class is `base` or derives from it.
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;

    // Adds the class to the by-name lookup. Nothing registers itself: each folder's registration function,
    // which the program's composition root calls, registers the classes it creates by name, and in doing
    // so links them into the program. Registering a class again changes nothing; a second class under a
    // name already taken is a programming error (std::logic_error).
    static void Register(const CRuntimeClass* runtimeClass);
    // The registered class of that name (exact, case-sensitive), or nullptr.
    static const CRuntimeClass* FromName(std::string_view className);
    // Creates an instance of the class registered under that name; nullptr when there is no such class or it
    // is not dynamically creatable.
    static CObject* CreateObject(std::string_view className);
};

class CObject {
public:
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Writes or reads the object's state; the base has none.
    virtual void Serialize(CArchive& ar);

    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;
    BOOL IsSerializable() const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// GetThisClass names the class's run-time class where a template cannot spell RUNTIME_CLASS.
#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static const CRuntimeClass class##class_name;                                                            \
    static const CRuntimeClass* GetThisClass() {                                                             \
        return &class##class_name;                                                                           \
    }                                                                                                        \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define VL_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, factory)                                    \
    const CRuntimeClass class_name::class##class_name = {#class_name, schema, factory,                       \
                                                         RUNTIME_CLASS(base_name)};                          \
    const CRuntimeClass* class_name::GetRuntimeClass() const {                                               \
        return RUNTIME_CLASS(class_name);                                                                    \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_name)                                                             \
    VL_IMPLEMENT_RUNTIMECLASS(class_name, base_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name)                                                           \
    CObject* class_name::CreateObject() {                                                                    \
        return new class_name;                                                                               \
    }                                                                                                        \
    VL_IMPLEMENT_RUNTIMECLASS(class_name, base_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_name, schema)                                                      \
    CObject* class_name::CreateObject() {                                                                    \
        return new class_name;                                                                               \
    }                                                                                                        \
    VL_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, class_name::CreateObject)
