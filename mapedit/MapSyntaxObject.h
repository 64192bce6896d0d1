// CMapSyntaxObject: the document definitions of a map (EDIMAPSYNTAX, kinds 5504 and 5532). The export
// follows relation 1 of an EDI syntax row to the standard's control-string rows, keyed by the dictionary
// name directly followed by the document name, which this object supplies.
#pragma once

#include "core/EDIObject.h"

#include <string>

class CMapSyntaxObject : public CEDIObject {
    DECLARE_DYNCREATE(CMapSyntaxObject)

public:
    static constexpr int kControlStringRelation = 1;

    // Appends the key of relation 1 (other relations take none). After a failure the arrays are as they
    // were.
    BOOL AddExportKeys(CEDIObRow* row, int relation, std::vector<const void*>& values,
                       std::vector<int>& types) override;

    // DICTIONARYNAME without its trailing blanks followed by DOCNAME.
    static std::string ControlStringKey(const CEDIObRow* row);

private:
    // The key handed out last: the arrays hold its address until the export has opened the relation.
    std::string m_exportKey;
};
