// A new segment note is numbered in its save: the paragraph after the highest of its position and type.
// When another user's note took that paragraph between the reading and the writing, the user is asked:
// Retry numbers it again, Cancel stores nothing; when the paragraphs cannot be read, nothing is stored.
#include "core/ObjectFactory.h"
#include "standards/StandardsKinds.h"
#include "standards/StdNoteObject.h"
#include "standards/StdPartFields.h"
#include "tests/standards/StandardsDbFixture.h"

#include <gtest/gtest.h>

namespace {

// How the first numbering of a save goes: as stored, one lower (another user took the number meanwhile), or
// unreadable.
enum class FirstNumbering { asStored, taken, unreadable };
FirstNumbering g_first = FirstNumbering::asStored;

class RacedNoteObject : public CStdNoteObject {
public:
    BOOL NextParagraph(const CEDIObRow* note, LONG& next) override {
        const FirstNumbering first = g_first;
        g_first = FirstNumbering::asStored;
        if (first == FirstNumbering::unreadable)
            return FALSE;
        if (!CStdNoteObject::NextParagraph(note, next))
            return FALSE;
        if (first == FirstNumbering::taken)
            --next;
        return TRUE;
    }
};

class StdNoteObjectTest : public StandardsDbTest {
protected:
    void SetUp() override {
        StandardsDbTest::SetUp();
        RegisterObjectClass("CStdNoteObject", [] { return static_cast<CEDIObject*>(new RacedNoteObject); });
    }
    void TearDown() override {
        RegisterObjectClass<CStdNoteObject>();
        g_first = FirstNumbering::asStored;
        StandardsDbTest::TearDown();
    }
};

TEST_P(StdNoteObjectTest, ANewNoteTakesTheNextParagraphOrStoresNothing) {
    const struct {
        const char* name;
        FirstNumbering first;
        std::vector<int> answers;
        bool saved;
        std::vector<UINT> messages;
        TextRows paragraphs; // of segment S001, position 1, type N
    } cases[] = {
        {"as stored", FirstNumbering::asStored, {}, true, {}, {{"1", "Note"}, {"2", "Added"}}},
        {"taken, retried", FirstNumbering::taken, {IDRETRY}, true, {15220}, {{"1", "Note"}, {"2", "Added"}}},
        {"taken, cancelled", FirstNumbering::taken, {IDCANCEL}, false, {15220}, {{"1", "Note"}}},
        {"unreadable", FirstNumbering::unreadable, {}, false, {15219}, {{"1", "Note"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Execute("DELETE FROM " + Qualified("EDISTDSGN") + " WHERE NOTEDESC = 'Added'");
        TakeMessages();
        CEDIObRow* note = nullptr;
        auto manager = NewObject(stdkind::kSegmentNotes, note);
        ASSERT_TRUE(manager) << m_messages->AllTexts();
        Set(note, stdpart::kDictionaryField, kDictionary);
        Set(note, stdpart::kIdField, "S001");
        Set(note, stdpart::kNotePositionField, "1");
        Set(note, stdpart::kNoteTypeField, "N");
        // The page shows the number it expects; the save numbers the note again.
        Set(note, stdpart::kNoteParagraphField, "1");
        Set(note, stdpart::kNoteRelationField, "P");
        Set(note, 16, "Added");
        g_first = c.first;
        for (int answer : c.answers)
            m_messages->Answer(answer);
        EXPECT_EQ(manager->SaveObject(FALSE, FALSE) != FALSE, c.saved) << m_messages->AllTexts();
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
        EXPECT_EQ(Rows("PARAGRAPHNO, NOTEDESC", "EDISTDSGN",
                       " WHERE STDID = 'D1' AND SEGID = 'S001' AND POSNO = 1 AND NOTETYPE = 'N' ORDER BY PARAGRAPHNO"),
                  c.paragraphs);
    }
}

STANDARDS_DB_TEST_SUITE(StdNoteObjectTest);

} // namespace
