// CListChoiceDlg: what the query list and the report list windows share: a functional area, its types (the
// tabs of the area's list window) and the stored items of the chosen type, with the last area, type and item
// kept in the user's state and chosen again next time. Each window adds its own items and commands.
#pragma once

#include "platform/ui/Dialog.h"

#include <span>
#include <string>

class CArchive;
class CListBox;

class CListChoiceDlg : public CDialog {
    DECLARE_DYNAMIC(CListChoiceDlg)

public:
    // The controls, state name, areas and failure message of one window.
    struct Layout {
        UINT templateId;
        int areaCombo;
        int typeList;
        int itemList;
        int closeButton;
        const char* stateName;
        std::span<const char* const> areas;
        const char* module;
        UINT setUpFailed;
    };
    // The per-user state: registered under kind 10 with the window's name, led by a version word.
    static constexpr int kStateKind = 10;
    static constexpr LONG kStateVersion = 0x4040;

    // Saves the state and leaves the registry.
    ~CListChoiceDlg() override;

    BOOL OnInitDialog() override;
    // Enter presses Close; Escape does nothing.
    void OnOK() override {}
    void OnCancel() override {}
    // The version word, then area, type and item name as archive strings. A record that cannot be read
    // whole leaves all three empty.
    void Serialize(CArchive& ar) override;

    std::string m_strArea;
    std::string m_strType;
    std::string m_strItemName;
    int m_nItemType = 0;

protected:
    CListChoiceDlg(const Layout& layout, CWnd* parent);

    // Adds the types of the area in m_strArea (the tabs of its list window) to the list.
    virtual void AddAreaTypes(CListBox& types) = 0;
    // Adds the stored items of the type in m_nItemType to the list.
    virtual void AddItems(CListBox& items) = 0;
    // The item list's double click.
    virtual void OnEdit() = 0;

    CListBox* List(int id);
    // The selected item's name; FALSE while no type or no item is selected.
    BOOL SelectedItem(std::string& name);
    void RememberItem();
    // Takes the selected item, just deleted, out of the list and selects the first one left.
    void RemoveSelectedItem();

    BOOL m_bHasType = FALSE;

private:
    BOOL SetUp();
    void ChooseArea(const std::string& area, const std::string& type, const std::string& itemName);
    void FillTypes(const std::string& type, const std::string& itemName);
    void FillItems(const std::string& itemName);
    void OnAreaChanged();
    void OnTypeChanged();

    const Layout& m_layout;
    BOOL m_bRegistered = FALSE;
};
