// What the data-format tests of the running program share: a fresh embedded default whose system SYS1
// holds the sample dictionary (a test adds its own rows), its stored rows as texts, and the list window
// steps: open a list on the tab of a type and select rows by name, and open a data-format dictionary on its
// dictionary page.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CADFDictionaryTabPageGeneral;
class CDatabase;
class CEDIApp;
class CEDIEditTabView;
class CEDIListTabView;
class CView;
class DataFormatFixture;

namespace dfapp {

inline constexpr const char* kSystem = "SYS1";
using TextRows = std::vector<std::vector<std::string>>;

TextRows StoredRows(const std::string& sql);
// The rows the query reads in the system.
TextRows SystemRows(const std::string& system, const std::string& sql);

class SampleSystemAppTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Rows the test stores beside the sample before the program starts.
    virtual void AddRows(DataFormatFixture& fixture, CDatabase& db) {}
};

CView* ActiveView(CEDIApp& app);
// Opens the list window and shows its tab that lists objects of the type; nullptr when either fails.
CEDIListTabView* OpenListOnTab(CEDIApp& app, const std::string& listName, int objectType, int& tab);
// Selects exactly the rows whose first or second column holds one of the names; FALSE when one is missing.
bool SelectRows(CEDIListTabView& view, int tab, const std::vector<std::string>& names);

// Runs the action of the Data Formats list on the dictionary of that name (none for New); the editor that
// opens, or nullptr.
CEDIEditTabView* RunOnDictionary(CEDIApp& app, int action, const std::string& name);
// The dictionary page of the editor, shown; nullptr when it has none.
CADFDictionaryTabPageGeneral* DictionaryPage(CEDIEditTabView& editor);

} // namespace dfapp
