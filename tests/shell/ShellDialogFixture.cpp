/*
 * Builds the surroundings the dialog tests need and reads back the colours the dialogs leave
 * behind. StartWithSystems has to follow SetUp and come before a dialog is used, since it starts
 * the agent and hands the state, agent and main frame to the dialogs as their host. Colours can
 * then be checked in the notices sent to the list frame, in a system's stored state and in the
 * painted dialog.
 */
#include "tests/shell/ShellDialogFixture.h"

#include "core/EDILogicalDB.h"
#include "platform/ui/RenderedPixels.h"
#include "resources/dialogs/ClientDialogs.h"
#include "services/ObjectNotice.h"
#include "shell/PreferencesDlg.h"

NoticeRecorder::NoticeRecorder() {
    MapMessage(kObjectNoticeMessage, [this](WPARAM, LPARAM data) {
        // The fields are copied out of the notice instead of keeping its pointer. A sender other
        // than a preferences dialog is recorded with COLORREF(-1), which is 0xFFFFFFFF and so no
        // RGB colour.
        const auto* notice = reinterpret_cast<const ObjectNotice*>(data);
        const auto* carrier = dynamic_cast<const CPreferencesDlg*>(notice->sender);
        notices.push_back({notice->kind, carrier ? carrier->GetColor() : COLORREF(-1), notice->data});
        return LRESULT(0);
    });
}

void ShellDialogTest::SetUp() {
    ConfigDbTest::SetUp();
    InstallClientDialogs();
}

void ShellDialogTest::StartWithSystems(const std::vector<std::string>& moreSystems) {
    for (const std::string& name : moreSystems)
        m_direct->ExecuteSQL("INSERT INTO TLogicalDB (DBName, RunDSN, RunLoc) VALUES ('" + name + "', '" +
                             name + "', '')");
    StartAgent();
    ASSERT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
    SetShellDialogHost({m_appState.get(), m_agent.get(), &m_mainFrame});
    m_appState->RegisterObject(&m_listFrame, CAppState::kindListFrame, "");
    m_started = true;
}

COLORREF ShellDialogTest::StoredColor(const std::string& system) {
    auto* restored =
        dynamic_cast<CEDILogicalDB*>(m_appState->CreateRegisteredObject(CEDILogicalDB::kStateKind, system));
    if (!restored)
        return COLORREF(-1);
    // Read before the release, as the object must not be used after it.
    const COLORREF color = restored->GetColor();
    m_appState->ReleaseObject(restored);
    return color;
}

namespace {
// The dialog rendered as a whole, so its paint handler colours the swatch as it does on the screen.
COLORREF SwatchPixel(CWnd& dialog, int swatchId, int xInSwatch) {
    CWnd* swatch = dialog.GetDlgItem(swatchId);
    if (!swatch)
        return COLORREF(-1);
    CRect rect;
    swatch->GetWindowRect(&rect);
    // Half way down the swatch, in screen coordinates until ScreenToClient makes them relative to
    // the dialog that is rendered.
    CPoint at{rect.left + xInSwatch, rect.top + rect.Height() / 2};
    dialog.ScreenToClient(&at);
    return ui::RenderedPixel(dialog, at.x, at.y);
}
} // namespace

COLORREF ShellDialogTest::SwatchInside(CWnd& dialog, int swatchId) {
    return SwatchPixel(dialog, swatchId, 10);
}

COLORREF ShellDialogTest::SwatchEdge(CWnd& dialog, int swatchId) {
    return SwatchPixel(dialog, swatchId, 0);
}

void ShellDialogTest::TearDown() {
    // The flag is set last in StartWithSystems, so a test that never called it, or whose agent
    // failed to initialize, does not unregister a frame that was never registered.
    if (m_started)
        m_appState->UnregisterObject(&m_listFrame);
    SetShellDialogHost({});
    ConfigDbTest::TearDown();
}
