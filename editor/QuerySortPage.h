// CQuerySortPage: the "Sorting" page of the query editor: the sort columns in their order, each ascending
// or descending. Only shown columns can be added; each sort entry keeps its direction as its item data and
// shows it after its label.
#pragma once

#include "editor/ListMover.h"
#include "platform/ui/PropertyPage.h"

#include <string>

class CListBox;
class CQueryEditSheet;

class CQuerySortPage : public CPropertyPage {
    DECLARE_DYNAMIC(CQuerySortPage)

public:
    static constexpr UINT kTemplateId = 258;
    enum Control {
        kAvailableList = 1002,
        kSortedList = 1070,
        kAscendingRadio = 1074,
        kDescendingRadio = 1076,
        kMoveRight = 1061,
        kMoveLeft = 1062,
        kMoveAllRight = 1066,
        kMoveAllLeft = 1067,
    };
    // Sort directions as TQuery keeps them.
    enum Direction { descending = 0, ascending = 1 };

    explicit CQuerySortPage(CQueryEditSheet& sheet);

    // A sort entry's text: the label, " - " and " ASC" or " DESC"; and the label back from it.
    static std::string EntryText(const std::string& label, int direction);
    static std::string EntryLabel(const std::string& text, int direction);

    BOOL OnInitDialog() override;
    // Every activation lists the shown columns and the sort columns afresh.
    BOOL OnSetActive() override;
    // The page's check, also run by the sheet's OK: at least one sort column. TRUE while never shown.
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CListBox* List(int id);
    void Rebuild();
    void OnMoveRight();
    void OnMoveLeft();
    void OnDirection(int direction);
    void UpdateRadios();
    // Puts text and direction in place of the sorted list's entry at index, and selects it.
    void ReplaceEntry(int index, const std::string& text, int direction);

    CQueryEditSheet& m_sheet;
    CListMover m_mover;
    BOOL m_bInitialized = FALSE;
};
