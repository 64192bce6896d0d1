// Row headers and the row-header column's heading: a row header shows the text the program gave it, and its
// row's number while it has none.
#include "platform/grid/GXBrowserWnd.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

namespace {
// The id ties the template to host.Create, which is given this number to find it among the
// installed templates.
constexpr UINT kHeaderHost = 9802;
constexpr int kGridItem = 100;

// The grid starts as a plain static control that only reserves the place; SubclassDlgItem later
// attaches the grid object to it through the same id.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, kGridItem, "", SS_LEFT, 4, 4, 200, 80},
};
constexpr DialogTemplate kHost = {kHeaderHost, "Headers", WS_POPUP | WS_CAPTION, 0, 0,        0,
                                  208,         88,        "MS Sans Serif",       8, kControls};
constexpr const DialogTemplate* kTemplates[] = {&kHost};

TEST(GridHeaders, RowHeadersShowTheProgramsTextsElseTheirNumbers) {
    // The comma expression yields true whatever Install does, and the static runs it once per
    // process even when the test is repeated.
    static const bool installed = (DialogTemplates::Install(kTemplates), true);
    ASSERT_TRUE(installed);
    CDialog host;
    ASSERT_TRUE(host.Create(kHeaderHost));
    CGXBrowserWnd grid;
    ASSERT_TRUE(grid.SubclassDlgItem(kGridItem, &host));
    grid.SetColCount(1);
    grid.SetRowCount(3);
    // Row 0 holds the column headings and column 0 the row headers, so (0, 0) is the heading above
    // the row headers.
    EXPECT_TRUE(grid.SetValueRange(0, 0, "Prompt"));
    EXPECT_TRUE(grid.SetValueRange(0, 1, "Value"));
    EXPECT_TRUE(grid.SetValueRange(1, 0, "Date From"));
    EXPECT_TRUE(grid.SetValueRange(3, 0, "Date To"));
    EXPECT_TRUE(grid.SetColWidth(0, 120));
    EXPECT_EQ(grid.GetValueRowCol(0, 0), "Prompt");
    EXPECT_EQ(gridtest::ShownRowHeader(grid, 1), "Date From");
    // Row 2 was given no text, so its number stands in.
    EXPECT_EQ(gridtest::ShownRowHeader(grid, 2), "2");
    EXPECT_EQ(gridtest::ShownRowHeader(grid, 3), "Date To");
    EXPECT_EQ(gridtest::ShownColumnWidth(grid, 0), 120);
    // A row inserted above keeps each header with its row.
    ASSERT_TRUE(grid.InsertRows(1, 1));
    // Inserting one row at 1 moves the old row 1 to row 2, which showed its number before.
    EXPECT_EQ(gridtest::ShownRowHeader(grid, 2), "Date From");
    host.ShowWindow(SW_SHOW);
    gridtest::Settle();
    EXPECT_FALSE(guitest::Screenshot(host, "grid_row_headers").empty());
    host.DestroyWindow();
}
} // namespace
