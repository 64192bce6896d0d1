/*
 * Tests the replaceable message box and the string table. A ScriptedMessageBoxes object receives
 * the AfxMessageBox calls made while it lives, records them and supplies the answers.
 */
#include "platform/base/Seams.h"
#include "platform/base/StringTable.h"

#include <gtest/gtest.h>

TEST(Seams, DefaultAnswerFollowsButtonSetAndDefaultButton) {
    struct Case {
        UINT style;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultAnswer(c.style), c.answer) << c.style;
}

TEST(Seams, ScriptedBoxesRecordAndAnswerInOrder) {
    ScriptedMessageBoxes boxes;
    // Only one answer is queued. The second box finds none left and gets its style's default,
    // IDRETRY.
    boxes.Answer(IDNO);
    EXPECT_EQ(AfxMessageBox("first", MB_YESNO, 17), IDNO);
    EXPECT_EQ(AfxMessageBox("second", MB_RETRYCANCEL), IDRETRY);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "first");
    EXPECT_EQ(boxes.shown[0].helpId, 17u);
}

TEST(StringTableTest, RefusesAnIdDefinedTwice) {
    // Static entries outlive the test, whether or not the table copies them.
    static constexpr StringEntry first[] = {{900001, "one"}};
    static constexpr StringEntry again[] = {{900001, "two"}};
    StringTable::Install(first);
    EXPECT_THROW(StringTable::Install(again), std::logic_error);
    EXPECT_EQ(LoadString(900001), "one");
    EXPECT_EQ(LoadString(900002), "");
}
