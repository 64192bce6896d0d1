// The object factory: which CEDIObject subclass implements each object kind, and the one place that
// creates a stored object for an object type. The subclasses live with their kinds' subsystems, whose
// registration functions tell the factory how each is created; a kind whose class is not registered gets
// the base stored object, as every type without a class of its own does.
#pragma once

#include "platform/base/Object.h"

#include <span>

class CEDIObject;

struct ObjectClassEntry {
    int objectType;
    const char* className;
};

// The name of the base stored object, the class of every type not in the factory table.
inline constexpr const char* kBaseObjectClassName = "CEDIObject";

// The factory table: object type -> class name.
std::span<const ObjectClassEntry> ObjectFactoryTable();

// The class that implements an object type (kBaseObjectClassName for a type not in the table).
const char* GetObjectClassName(int objectType);

// How the class of that name is created; registering a name again replaces its creator.
using EDIObjectCreator = CEDIObject* (*)();
void RegisterObjectClass(const char* className, EDIObjectCreator create);
// Registers a dynamically creatable CEDIObject subclass under its own class name.
template <class ObjectClass> void RegisterObjectClass() {
    RegisterObjectClass(ObjectClass::GetThisClass()->m_lpszClassName, []() -> CEDIObject* {
        return static_cast<ObjectClass*>(ObjectClass::CreateObject());
    });
}

// A new, unbound object of the type's class, which the caller owns and binds. A class that is not
// registered is created as the base stored object. nullptr when the base class itself is not registered
// or memory ran out and the user did not choose Retry.
CEDIObject* CreateEDIObject(int objectType);
