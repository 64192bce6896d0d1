// CMapElementObject: the element mappings of a send or receive map (EDIMAPELE, kind 5503). It installs the
// date-edit rule on DATEEDIT and offers the checks of one element mapping that the element dialogs run
// before they accept it: its source, its literal with the host's rules, its accumulators and their actions,
// and its special handling.
#pragma once

#include "core/EDIObject.h"
#include "core/LiteralCheck.h"

#include <optional>
#include <string>
#include <vector>

class CMapElementObject : public CEDIObject {
    DECLARE_DYNCREATE(CMapElementObject)

public:
    static constexpr int kFieldField = 9;
    static constexpr int kTranslationTableField = 16;
    static constexpr int kFieldExitField = 17;
    static constexpr int kCodeListField = 18;
    static constexpr int kDateEditField = 19;
    static constexpr int kSubstringPositionField = 20;
    static constexpr int kSubstringLengthField = 21;
    static constexpr int kSnippetField = 30;

    BOOL Create(EDIObjectContext* context, int objectType, CEDIObRow* parentRow, CEDIObject* root,
                BOOL lockable) override;
    // Element rows need nothing beyond the field rules when saved.
    BOOL ValidateRow(CEDIObRow* row) override;

    // mapType: MAPTYPE of the map (-1 without a map row); ediType: the EDI element's data type; formatType:
    // the data format field's data type, none when no field is mapped.
    BOOL ValidateMapping(CEDIObRow* row, int mapType, const std::string& ediType,
                         const std::optional<std::string>& formatType);
    // maxLength: the EDI element's maximum length as text.
    BOOL ValidateSpecialHandling(CEDIObRow* row, int mapType, const std::optional<std::string>& formatType,
                                 const std::string& ediType, const std::string& maxLength);

    // The host literal record of the element row under the map header row (none: blank name, "R").
    static LiteralRecord MakeElementLiteralRecord(const CEDIObRow* row, const CEDIObRow* mapHeader,
                                                  const std::string& ediType);

private:
    BOOL ValidateWithHost(CEDIObRow* row, const std::string& ediType);
    BOOL ValidateAccumulatorPairs(CEDIObRow* row);
    BOOL ValidateAccumulatorActions(CEDIObRow* row, int mapType, const std::string& ediType,
                                    const std::optional<std::string>& formatType);

    std::vector<unsigned> m_accumulatorFields;
    std::vector<unsigned> m_actionFields;
};
