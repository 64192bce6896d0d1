// The object factory: which CEDIObject subclass implements each object kind, and the one place that
// creates a stored object for an object type. The subclasses live with their kinds' subsystems and
// register how they are created by class name; a kind whose class is not registered gets the base
// stored object, as every type without a class of its own does.
#pragma once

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

// How a class is created; a class registers itself once, before objects are created.
using EDIObjectCreator = CEDIObject* (*)();
void RegisterObjectClass(const char* className, EDIObjectCreator create);

// A new, unbound object of the type's class, which the caller owns and binds. A class that is not
// registered is created as the base stored object. nullptr when the base class itself is not registered
// or memory ran out and the user did not choose Retry.
CEDIObject* CreateEDIObject(int objectType);
