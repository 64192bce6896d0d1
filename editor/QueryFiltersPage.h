// CQueryFiltersPage: the "Filters" page of the query editor: one line per filter condition, and New, Edit
// and Delete, each condition set up in the Filter Condition dialog. Changes go into the query at once; the
// sheet's OK saves them.
#pragma once

#include "platform/ui/PropertyPage.h"

class CListBox;
class CQueryEditSheet;

class CQueryFiltersPage : public CPropertyPage {
    DECLARE_DYNAMIC(CQueryFiltersPage)

public:
    static constexpr UINT kTemplateId = 259;
    enum Control { kConditionList = 1078, kNewButton = 1075, kEditButton = 1077, kDeleteButton = 1082 };
    // The list scrolls sideways over 8 pixels per character of its longest line, at least 50 characters.
    static constexpr int kExtentPerCharacter = 8;
    static constexpr int kLeastExtentCharacters = 50;

    explicit CQueryFiltersPage(CQueryEditSheet& sheet);

    BOOL OnInitDialog() override;

private:
    CListBox* List();
    void OnNew();
    void OnEdit();
    void OnDelete();
    void EnableEditDelete(BOOL enable);
    // Widens the list's horizontal extent to the line when it is longer.
    void WidenExtent(const std::string& line);

    CQueryEditSheet& m_sheet;
};
