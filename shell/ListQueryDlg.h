// CListQueryDlg: "Object List Window Query", where the user picks the stored query of the current list
// tab and the columns it shows, moving column labels between the available and the selected list.
#pragma once

#include "editor/ListMover.h"
#include "platform/ui/Dialog.h"

#include <string>

class CListBox;
class CListDocSection;
class CQuery;

class CListQueryDlg : public CDialog {
    DECLARE_DYNAMIC(CListQueryDlg)

public:
    static constexpr UINT kTemplateId = 278;
    enum Control {
        kTabCaption = 1080,
        kQueryCombo = 1288,
        kAvailableList = 1002,
        kSelectedList = 1070,
        kMoveRight = 1061,
        kMoveLeft = 1062,
        kMoveAllRight = 1066,
        kMoveAllLeft = 1067,
    };

    explicit CListQueryDlg(CListDocSection& section, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    const std::string& GetQueryName() const { return m_strQueryName; }

private:
    CListBox* List(int id);
    void OnSelChangeQuery();
    // Another query of the tab's type in place of the section's, keeping the widths of common columns.
    BOOL ReplaceSectionQuery();

    CListDocSection& m_section;
    CListMover m_mover;
    std::string m_strQueryName;
    int m_nObjectType;
};
