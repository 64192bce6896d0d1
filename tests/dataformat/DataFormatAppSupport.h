// What the data-format tests of the running program share: a fresh embedded default whose system SYS1
// holds the sample dictionary (a test adds its own rows), its stored rows as texts, and the list window
// steps: open a list on the tab of a type and select rows by name.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CDatabase;
class CEDIApp;
class CEDIListTabView;
class CView;
class DataFormatFixture;

namespace dfapp {

inline constexpr const char* kSystem = "SYS1";
using TextRows = std::vector<std::vector<std::string>>;

TextRows StoredRows(const std::string& sql);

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

} // namespace dfapp
