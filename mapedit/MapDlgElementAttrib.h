// The element editor's two modeless read-only windows: "Data Element Attributes" (280, CDlgMapElementAttrib)
// shows the standard's element, "Field Attributes" (286, CDlgMapElementFldAttrib) the mapped data-format
// field. Each has a check box that makes the editor open it by itself and a Close button; they never change
// the mapping. CDlgMapElementAttribWindow holds what the two share.
#pragma once

#include "editor/EDIDialog.h"
#include "mapedit/MapDlgElement.h"

#include <string>
#include <utility>
#include <vector>

class CDlgMapElementAttribWindow : public CEDIDialog {
    DECLARE_DYNAMIC(CDlgMapElementAttribWindow)

public:
    static constexpr int kClose = 1023;

    struct Kind {
        UINT templateId;
        const char* stateName;
        int alwaysOpenId;
        CDlgMapElement::AttribWindow which;
        BOOL contextHelp;
    };

    CDlgMapElementAttribWindow(const Kind& kind, CDlgMapElement& owner);
    ~CDlgMapElementAttribWindow() override;

    // Registers, restores the state, creates, places and shows the window and tells the owner; FALSE when
    // a step failed (the owner then deletes the object).
    BOOL Open();
    // The closing steps, also run by the owner when it is released.
    void OnClose();

    BOOL OnInitDialog() override;
    void PlaceWindow() override;
    void OnCancel() override { OnClose(); }

protected:
    // Each edit's id and the text it shows.
    virtual std::vector<std::pair<int, std::string>> Values() const = 0;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CDlgMapElement& m_owner;

private:
    const Kind& m_kind;
    BOOL m_bClosed = FALSE;
};

class CDlgMapElementAttrib : public CDlgMapElementAttribWindow {
    DECLARE_DYNAMIC(CDlgMapElementAttrib)

public:
    static constexpr UINT kTemplateId = 280;
    explicit CDlgMapElementAttrib(CDlgMapElement& owner);

protected:
    std::vector<std::pair<int, std::string>> Values() const override;
};

class CDlgMapElementFldAttrib : public CDlgMapElementAttribWindow {
    DECLARE_DYNAMIC(CDlgMapElementFldAttrib)

public:
    static constexpr UINT kTemplateId = 286;
    explicit CDlgMapElementFldAttrib(CDlgMapElement& owner);

protected:
    std::vector<std::pair<int, std::string>> Values() const override;
};
