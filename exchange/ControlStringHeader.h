// The header row of a stored control string (EDIMAPCSTHDR for a map, EDIENVCSTHDR for an envelope): the
// name with the generation date and time of its rows. Without it the control string is never listed.
#pragma once

#include "core/EDIObject.h"

#include <memory>
#include <string>

// The header object of the kind (701 or 704) holding the name's row, read or made new, with the date and
// time set; the caller saves it together with the rows, the context outliving it. nullptr when it cannot
// be read or set.
std::unique_ptr<CEDIObject> PrepareControlStringHeader(EDIObjectContext& context, int kind,
                                                       const std::string& name, const std::string& genDate,
                                                       const std::string& genTime);
