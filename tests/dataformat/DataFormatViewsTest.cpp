// The eight member views of the database as the member grids read them through their kinds: one row per
// member of the view's member kind, with the member row's columns and those of the member's own row.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

class DataFormatViews : public DataFormatDbTest {
protected:
    // Every row of the view kind in the sample dictionary, each field as text, in key order.
    TextRows ViewRows(int kind) {
        auto view = std::make_unique<CEDIObManager>();
        view->m_bAutoDelete = FALSE;
        EXPECT_TRUE(view->Init(m_system.get(), kind, nullptr));
        CEDIObject& object = *view->GetObject();
        object.SetOperation(CEDIObject::opBrowse);
        const std::string dictionary = "SAMPLE";
        const std::vector<const void*> values{&dictionary};
        const std::vector<int> fields{0};
        const std::vector<int> types{tcText};
        std::vector<CEDIObRow*> rows;
        EXPECT_TRUE(
            object.Open(&values, &fields, &types, nullptr, nullptr, nullptr, TRUE, TRUE, TRUE, TRUE) &&
            object.ReadAllRows(rows))
            << m_messages->AllTexts();
        TextRows texts;
        for (const CEDIObRow* row : rows) {
            std::vector<std::string>& text = texts.emplace_back();
            for (int f = 1; f < object.GetFieldCount(); ++f)
                text.push_back(CtlFieldText(row, f));
        }
        return texts;
    }
};

TEST_P(DataFormatViews, EachMemberIsShownWithItsOwnRow) {
    const std::map<int, TextRows> expected = {
        {5221, {{"ORDERS", "ORDER", "Detail", "1", "0", "RAWIDS", "Loop"}}},
        {5222, {{"ORDERS", "ORDTRL", "Detail", "1", "0", "RAWIDS", "09", "Record"}}},
        {5223, {{"ORDER", "LINES", "999", "0", "RAWIDS", "Loop"}}},
        {5224,
         {{"LINES", "ORDLINE", "1", "0", "RAWIDS", "02", "Record"},
          {"LINES", "LINENOTE", "99", "0", "RAWIDS", "03", "Record"},
          {"ORDER", "ORDHDR", "1", "0", "RAWIDS", "01", "Record"}}},
        {5225, {{"ORDHDR", "PARTY", "1", "Structure"}}},
        {5227, {{"PARTY", "ADDRESS", "1", "Structure"}}},
        {5228,
         {{"ADDRESS", "STREET", "1", "AN", "30", "Field"},
          {"ADDRESS", "CITY", "1", "AN", "20", "Field"},
          {"PARTY", "CUSTNAME", "1", "AN", "30", "Field"}}},
    };
    for (const auto& [kind, rows] : expected) {
        SCOPED_TRACE(kind);
        TextRows found = ViewRows(kind);
        std::sort(found.begin(), found.end());
        TextRows wanted = rows;
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(found, wanted);
    }
    // Every field member of every record.
    EXPECT_EQ(ViewRows(5226).size(), 11u);
}

DATAFORMAT_DB_TEST_SUITE(DataFormatViews);

} // namespace
