#include "tests/shell/ShellDialogFixture.h"

#include "resources/dialogs/ClientDialogs.h"
#include "shell/ObjectNotice.h"
#include "shell/PreferencesDlg.h"

NoticeRecorder::NoticeRecorder() {
    MapMessage(kObjectNoticeMessage, [this](WPARAM, LPARAM data) {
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

void ShellDialogTest::TearDown() {
    if (m_started)
        m_appState->UnregisterObject(&m_listFrame);
    SetShellDialogHost({});
    ConfigDbTest::TearDown();
}
