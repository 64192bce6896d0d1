// The configuration object kinds on import, and the one-integer object.
#include "core/EDIObRow.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "shell/CfgAppStateObject.h"
#include "shell/CfgListDocObject.h"
#include "shell/Integer.h"
#include "tests/platform/base/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An object of the type, made by the factory, with one row as the import hands it over.
std::unique_ptr<CEDIObject> ImportedRow(int type, const std::string& name, LONG tab) {
    std::unique_ptr<CEDIObject> object(CreateEDIObject(type));
    // Init and Reset come before the first row is created, and the && chain stops at the first
    // failure, a null object from the factory included.
    EXPECT_TRUE(object && object->Init(type) && object->Reset());
    CEDIObRow* row = nullptr;
    EXPECT_TRUE(object->CreateNewRow(row, FALSE));
    EXPECT_TRUE(row->SetValue(0, tcText, &name, FALSE, FALSE));
    // Only type 1 gets a tab number in column 1; for other types the tab argument is ignored.
    if (type == 1) {
        EXPECT_TRUE(row->SetValue(1, tcInteger, &tab, FALSE, FALSE));
    }
    object->SetCurrentRow(row);
    return object;
}

TEST(CfgListDocObject, ImportKeepsTheBuiltInListWindows) {
    struct Case {
        const char* name;
        LONG tab;
        BOOL written;
    };
    // A window is kept only when name and tab both match: "Message Log" is protected on tab 3 but
    // written on tab 6, and "systems" differs from "Systems" by case.
    const Case cases[] = {
        {"Systems", 6, FALSE},         {"Event Log", 6, FALSE},   {"Mapping", 6, FALSE},
        {"Trading Partner", 6, FALSE}, {"Message Log", 3, FALSE}, {"EDI Standards", 15, FALSE},
        {"Systems", 7, TRUE},          {"systems", 6, TRUE},      {"My Partners", 6, TRUE},
        {"Message Log", 6, TRUE},
    };
    for (const Case& c : cases) {
        auto object = ImportedRow(1, c.name, c.tab);
        ASSERT_NE(dynamic_cast<CCfgListDocObject*>(object.get()), nullptr);
        // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
        // fails the test.
        BOOL written = !c.written;
        EXPECT_TRUE(object->DeleteMemberRows(FALSE, written));
        EXPECT_EQ(written, c.written) << c.name << " " << c.tab;
    }
}

TEST(CfgAppStateObject, ImportWritesNoStoredState) {
    auto object = ImportedRow(5, "tester", 0);
    ASSERT_NE(dynamic_cast<CCfgAppStateObject*>(object.get()), nullptr);
    BOOL written = TRUE;
    // The call succeeds even though nothing is to be written: the refusal is reported through the
    // flag, not through the return value.
    EXPECT_TRUE(object->DeleteMemberRows(FALSE, written));
    EXPECT_FALSE(written);
}

TEST(Integer, ArchiveKeepsNothingAndReadingChangesNothing) {
    CInteger stored(42);
    EXPECT_TRUE(StoreObject(stored).empty());
    CInteger loaded(7);
    // Reading from an empty archive must succeed and leave the 7 in place, matching the empty
    // output above.
    LoadObject(loaded, {});
    EXPECT_EQ(loaded.m_nValue, 7);
    EXPECT_EQ(CInteger().m_nValue, 0);
}

} // namespace
