// The two kinds of Help-menu links the user keeps in the profile: web links and XML links. They differ
// only in section, key prefixes, automatic command ids and the title of their popup.
#pragma once

#include "platform/base/Types.h"

struct HelpLinkKind {
    const char* section;
    const char* itemKey; // each key is followed by the entry's number in decimal, from 0
    const char* urlKey;
    const char* idKey;
    UINT firstAutomaticId; // ids given in order to entries without an id of their own
    UINT lastAutomaticId;
    const char* popupTitle;
};

inline constexpr HelpLinkKind kWebLinkKind = {"Web", "WebItem.",           "WebURL.", "WebId.", 32706,
                                              32715, "Veltrane on the Web"};
inline constexpr HelpLinkKind kXmlLinkKind = {"XML", "XMLItem.", "XMLURL.",       "XMLId.",
                                              32724, 32743,      "XML on the Web"};
