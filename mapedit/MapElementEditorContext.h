// What the mapping data element editor's helper windows (the two attribute windows and the special
// handling dialog) read of the editor they belong to.
#pragma once

#include "mapedit/MapElementInfo.h"

#include <array>
#include <string>

class CEDIObRow;
class CWnd;

// The mapped data-format field, in the order the Field Attributes window shows it.
struct MapFieldAttributes {
    enum Index { dictionary, field, dataType, length, mappingCommand, codeList, description, count };
    std::array<std::string, count> texts;
};

class IMapElementEditorContext {
public:
    virtual ~IMapElementEditorContext() = default;
    virtual CWnd* EditorWindow() = 0;
    virtual const MapElementInfo& ElementInfo() const = 0;
    virtual const MapFieldAttributes& FieldAttributes() const = 0;
    // 0 send, 1 receive
    virtual LONG MapType() const = 0;
    // The editor's copy of the mapping row; the special handling dialog writes its changes into it on OK.
    virtual CEDIObRow* WorkRow() = 0;
    virtual BOOL ElementAttributesAlwaysOpen() const = 0;
    virtual BOOL FieldAttributesAlwaysOpen() const = 0;
};
