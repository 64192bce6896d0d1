// What the stored objects and their field validators answer the column exits: the object type of an
// exported object, the type of the object its export started from, and the rule's own report when a value
// that is not "&UNIQUE" was refused.
#pragma once

#include "core/ColumnExits.h"

ColumnExitServices ObjectColumnExitServices();
