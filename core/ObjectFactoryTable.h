// The factory table of object types and their classes, shared by its data file and the factory.
#pragma once

#include "core/ObjectFactory.h"

inline constexpr int kObjectFactoryTableSize = 62;
extern const ObjectClassEntry kObjectClasses[kObjectFactoryTableSize];
