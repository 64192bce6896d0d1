/*
 * Checks the two stages of settling on a cursor. ChooseCursor turns an open type and the driver's
 * scroll option bits into a cursor type and an error number, and CheckGrantedCursor compares the
 * open type with the cursor the driver gave. In both, 0 means the open may go on.
 */
#include "platform/odbc/CursorSupport.h"

#include "platform/odbc/Recordset.h"

#include <gtest/gtest.h>

// Drivers describe their scrolling in SQL_SCROLL_OPTIONS; the open types map onto it, and a missing
// cursor is the error number that lets the caller fall back to another open type.
TEST(CursorSupportTest, MissingCursorRaisesTheOpenTypesError) {
    struct Case {
        UINT openType;
        SQLUINTEGER scrollOptions;
        SQLULEN cursor;
        short error;
    };
    const SQLUINTEGER all = SQL_SO_FORWARD_ONLY | SQL_SO_KEYSET_DRIVEN | SQL_SO_DYNAMIC | SQL_SO_STATIC;
    // The cursor type is filled in even when the error is set: a snapshot without the static bit
    // still reports SQL_CURSOR_STATIC. Dynamic raises no error though its bit is missing.
    const Case cases[] = {
        {CRecordset::dynaset, all, SQL_CURSOR_KEYSET_DRIVEN, 0},
        {CRecordset::dynaset, SQL_SO_FORWARD_ONLY | SQL_SO_STATIC, SQL_CURSOR_KEYSET_DRIVEN,
         AFX_SQL_ERROR_DYNASET_NOT_SUPPORTED},
        {CRecordset::snapshot, all, SQL_CURSOR_STATIC, 0},
        {CRecordset::snapshot, SQL_SO_FORWARD_ONLY | SQL_SO_KEYSET_DRIVEN, SQL_CURSOR_STATIC,
         AFX_SQL_ERROR_SNAPSHOT_NOT_SUPPORTED},
        {CRecordset::dynamic, SQL_SO_FORWARD_ONLY, SQL_CURSOR_DYNAMIC, 0},
        {CRecordset::forwardOnly, 0, SQL_CURSOR_FORWARD_ONLY, 0},
    };
    for (const Case& c : cases) {
        const CursorChoice choice = ChooseCursor(c.openType, c.scrollOptions);
        EXPECT_EQ(choice.cursorType, c.cursor) << c.openType;
        EXPECT_EQ(choice.error, c.error) << c.openType;
    }
}

TEST(CursorSupportTest, SubstitutedCursorCountsAsMissing) {
    EXPECT_EQ(CheckGrantedCursor(CRecordset::dynaset, SQL_CURSOR_STATIC),
              AFX_SQL_ERROR_DYNASET_NOT_SUPPORTED);
    EXPECT_EQ(CheckGrantedCursor(CRecordset::snapshot, SQL_CURSOR_FORWARD_ONLY),
              AFX_SQL_ERROR_SNAPSHOT_NOT_SUPPORTED);
    // A dynamic open accepts a static cursor, unlike the dynaset above.
    EXPECT_EQ(CheckGrantedCursor(CRecordset::dynamic, SQL_CURSOR_STATIC), 0);
}
