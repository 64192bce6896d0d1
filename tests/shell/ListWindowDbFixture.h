// A list window of the system "SYS1" over the list database fixture, opened as the application opens it:
// sixty mailboxes in the system, a main frame and the list-window template.
#pragma once

#include "platform/base/Seams.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WinApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListFrame.h"
#include "shell/EDIListTabView.h"
#include "shell/WindowOpener.h"
#include "tests/shell/ListDocDbFixture.h"
#include "tests/shell/TestMainFrame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

inline constexpr int kMailboxes = 60;
inline constexpr int kMailboxType = 101;

class ListWindowDbTest : public ListDocDbTest {
protected:
    void SetUp() override {
        ListDocDbTest::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function, so this
        // one has to stop by itself before it uses m_systemDb.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int i = 1; i <= kMailboxes; ++i) {
            char id[16];
            // Three digits keep text order and number order the same, BOX001 to BOX060, so a test
            // can expect BOX001 in row 1.
            std::snprintf(id, sizeof id, "BOX%03d", i);
            m_systemDb->Direct().ExecuteSQL(std::string("INSERT INTO EDIPSRQ (REQID, DESCRIPT) VALUES ('") +
                                            id + "', 'Mailbox " + id + "')");
        }
        m_main = CreateTestMainFrame(m_app);
        ASSERT_NE(m_main, nullptr);
        m_template = new CMultiDocTemplate(4, RUNTIME_CLASS(CEDIListDoc), RUNTIME_CLASS(CEDIListFrame),
                                           RUNTIME_CLASS(CEDIListTabView));
        m_app.AddDocTemplate(m_template);
    }
    void TearDown() override {
        // A test may have installed a pump that captures its own locals by reference; those are
        // gone by now, so the plain pump returns before the window's last events run.
        SetMessagePump(&ui::ProcessPendingEvents);
        if (m_main != nullptr) {
            m_main->DestroyWindow();
            ui::ProcessPendingEvents();
        }
        ListDocDbTest::TearDown();
    }

    // A failed open is recorded with the message box texts but does not stop the test, and the
    // cast gives null for any other active window, so callers assert the result.
    CEDIListFrame* OpenSetup() {
        EXPECT_TRUE(OpenStoredListWindow(m_system.get(), "Setup", m_template)) << m_messages->AllTexts();
        ui::ProcessPendingEvents();
        return dynamic_cast<CEDIListFrame*>(m_main->MDIGetActive());
    }

    CWinApp m_app;
    CMDIFrameWnd* m_main = nullptr;
    CMultiDocTemplate* m_template = nullptr;
};
