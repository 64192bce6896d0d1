// The twelve selection pages of the Create a Map wizard, one row each: which list a page offers, which two
// fields of its rows it shows, which field of the map row (send and receive maps) or of a syntax row (data
// transformation maps) takes the chosen key, and where the page goes on Next.
#pragma once

#include "mapedit/MapWizardList.h"
#include "platform/base/Types.h"

#include <span>

struct MapSelectKind {
    // The page of the send and receive page sets and the one of the data transformation sets (0: none).
    UINT dialogs[2];
    const char* stateName;
    const char* title;
    MapWizardList list;
    BOOL source;
    int firstField;
    DWORD firstHelp;
    int secondField;
    DWORD secondHelp;
    DWORD listHelp; // 0: none
    int targetFieldSendReceive;
    int targetFieldTransformation;
    // A dictionary page: the kind of its document page, and the message when the dictionary holds none.
    int documentKind; // -1 on document pages
    UINT noDocuments;
    // A document page: the page that follows it in a send or receive map and in a data transformation map.
    UINT nextSendReceive;
    UINT nextTransformation;

    bool IsDictionaryPage() const { return documentKind >= 0; }
    UINT Dialog(bool transformation) const { return dialogs[transformation ? 1 : 0]; }
};

std::span<const MapSelectKind> MapSelectKinds();
// The kind whose page is that dialog, or nullptr.
const MapSelectKind* FindMapSelectKind(UINT dialogId);
