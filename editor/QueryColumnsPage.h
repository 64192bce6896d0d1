// CQueryColumnsPage: the "Columns" page of the query editor: the query's name (fixed once stored) and the
// columns it shows, moved between the table's other columns and the shown ones in their order.
#pragma once

#include "editor/ListMover.h"
#include "platform/ui/PropertyPage.h"

#include <string>

class CListBox;
class CQueryEditSheet;

class CQueryColumnsPage : public CPropertyPage {
    DECLARE_DYNAMIC(CQueryColumnsPage)

public:
    static constexpr UINT kTemplateId = 129;
    enum Control {
        kNameEdit = 1083,
        kAvailableList = 1002,
        kSelectedList = 1070,
        kMoveRight = 1061,
        kMoveLeft = 1062,
        kMoveAllRight = 1066,
        kMoveAllLeft = 1067,
    };
    static constexpr int kMaxNameLength = 40;

    explicit CQueryColumnsPage(CQueryEditSheet& sheet);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The page's check, also run by the sheet's OK: a name of 1 to 40 characters, at least one shown
    // column and, for a new query, a name no stored query of its type has. TRUE while never shown.
    BOOL OnKillActive() override;

    std::string m_strName;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CListBox* List(int id);
    void Move(BOOL (CListMover::*move)());

    CQueryEditSheet& m_sheet;
    CListMover m_mover;
    BOOL m_bInitialized = FALSE;
};
