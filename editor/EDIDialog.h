// CEDIDialog: base of the program's dialogs. It gives them context help ("What's This?" on controls, F1
// for the dialog), a screen position remembered per user through the application state, and placement
// that keeps the dialog reachable on the screen.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"

#include <memory>

class CEDIDialog : public CDialog {
    DECLARE_DYNAMIC(CEDIDialog)

public:
    // Registry kind under which dialogs keep their stored state.
    static constexpr int kStateKind = 10;
    static constexpr LONG kStateVersion = 0x4040;

    CEDIDialog(UINT templateId, CWnd* parent);
    ~CEDIDialog() override;

    // Deletes the owned object; a registered dialog stores its state (when `save`) and unregisters.
    virtual void ReleaseState(BOOL save);
    // Moves the dialog to its stored position (or the default one), pulled back onto the screen, and
    // shows it.
    virtual void PlaceWindow();
    virtual BOOL HasContextHelp() const { return m_bContextHelp; }
    // FALSE for static texts (0xFFFF or -1).
    virtual BOOL HasControlHelp(int controlId) const;

    BOOL OnInitDialog() override;
    // Version mark, stored left, stored top (32-bit each). A broken record resets the position to the
    // no-position marker and passes the exception on.
    void Serialize(CArchive& ar) override;

    // The object a subclass hands over; deleted by ReleaseState.
    void SetOwnedObject(std::unique_ptr<CObject> object) { m_pOwnedObject = std::move(object); }
    CObject* GetOwnedObject() const { return m_pOwnedObject.get(); }
    int GetStoredLeft() const { return m_nStoredLeft; }
    int GetStoredTop() const { return m_nStoredTop; }

protected:
    BOOL OnHelpInfo(HELPINFO* info) override;
    void OnContextMenu(CWnd* window, CPoint point) override;
    void OnWhatsThis();

    CMenu m_whatsThisMenu;
    BOOL m_bContextHelp = TRUE;
    int m_nSpare1 = 0;
    int m_nSpare2 = 0;
    int m_nSpare3 = 0;
    BOOL m_bRegistered = FALSE;
    int m_nStoredLeft = 0;
    int m_nStoredTop = 0;
    int m_nNoPosition = 0;
    int m_nTemplateId;
    CWnd* m_pWhatsThisCtl = nullptr;
    std::unique_ptr<CObject> m_pOwnedObject;
    int m_nSpare4 = 0;
    int m_nSpare5 = 0;
};
