// Ids of the loop groups a content model makes: "$CH0000" for choices, "$SQ0000" for sequences, with the
// group's number written over the end ($CH0001 ... $CH9999, then $C10000).
#pragma once

#include "schemaloom/String.h"

enum class LoopGroupKind { Choice, Sequence };

cString MakeLoopGroupId(LoopGroupKind kind, int number);
// The id a group takes when an element reached again has no recorded group left.
cString UnknownLoopGroupId(LoopGroupKind kind);
