/*
 * Runs Qt's colour chooser and converts between COLORREF and QColor on the way in and out.
 */
#include "platform/ui/ColorDialog.h"

#include "platform/ui/DialogScripts.h"

#include <QColorDialog>

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent)
    : CCommonDialog(parent), m_color((flags & CC_RGBINIT) ? initial : 0), m_flags(flags) {}

BOOL CColorDialog::RunPlatformDialog() {
    const QColor initial(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color));
    const QColor chosen = QColorDialog::getColor(initial, m_pParentWnd ? m_pParentWnd->GetWidget() : nullptr);
    // Qt returns an invalid colour when the user cancels; m_color then keeps its earlier value.
    if (!chosen.isValid())
        return FALSE;
    m_color = RGB(BYTE(chosen.red()), BYTE(chosen.green()), BYTE(chosen.blue()));
    return TRUE;
}

UINT CColorDialog::GetScriptId() const {
    return kColorDialogScriptId;
}
