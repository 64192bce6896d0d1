// What the tests of the query editor, the query list and the prompt dialog share: a started configuration
// (SQLite, or PostgreSQL when built so) whose TQuery holds the built-in transaction-store queries, the
// program's query services over it with a prompt dialog the test may replace, and the moves of a user in
// the dialogs.
#pragma once

#include "shell/AppQueryServices.h"
#include "tests/shell/DialogMoves.h"
#include "tests/shell/ShellDialogFixture.h"

#include <memory>
#include <string>
#include <vector>

class QueryDialogTest : public ShellDialogTest {
protected:
    // The transaction store's query type: character keys, dates, times and whole numbers.
    static constexpr int kQueryType = 601;

    void SetUp() override;
    void TearDown() override;

    // A TQuery row of the test's type with the column numbers and quoted condition lists as stored.
    void StoreQuery(const std::string& name, int flags, const std::string& selected = "0,1",
                    const std::string& conditionColumns = "", const std::string& values = "",
                    const std::string& prompts = "", const std::string& operators = "");
    // SelColList, SortColList, SortDirList, FltrColList, FltrValList, FltrPrmtList, FltrOprList and QryFlags
    // of the stored query; empty when there is no such row.
    std::vector<std::string> Stored(const std::string& name);

    // The user's moves in the dialogs.
    static void Click(CWnd& dialog, int id) { dialogmoves::Click(dialog, id); }
    static void Choose(CWnd& dialog, int id, const std::string& text) {
        dialogmoves::Choose(dialog, id, text);
    }
    static CListBox& ListOf(CWnd& dialog, int id) { return dialogmoves::ListOf(dialog, id); }
    static std::vector<std::string> Entries(CWnd& dialog, int id) { return dialogmoves::Entries(dialog, id); }

    // The program's prompt dialog unless a test puts another one in.
    CAppQueryServices::PromptDialog m_prompt;
    std::unique_ptr<CAppQueryServices> m_services;
};
