// A new segment or transaction note is numbered in its save: the paragraph after the highest of its (table,)
// position and type.
// When another user's note took that paragraph between the reading and the writing, the user is asked:
// Retry numbers it again, Cancel stores nothing; when the paragraphs cannot be read, nothing is stored.
#include "standards/StdNoteObject.h"
#include "core/ObjectFactory.h"
#include "standards/StandardsKinds.h"
#include "standards/StdPartFields.h"
#include "tests/standards/StandardsDbFixture.h"

#include <gtest/gtest.h>

namespace {

// How the first numbering of a save goes: as stored, one lower (another user took the number meanwhile), or
// unreadable.
enum class FirstNumbering { asStored, taken, unreadable };
FirstNumbering g_first = FirstNumbering::asStored;

template <class Note> class RacedNoteObject : public Note {
public:
    BOOL NextParagraph(const CEDIObRow* note, LONG& next) override {
        const FirstNumbering first = g_first;
        g_first = FirstNumbering::asStored;
        if (first == FirstNumbering::unreadable)
            return FALSE;
        if (!Note::NextParagraph(note, next))
            return FALSE;
        if (first == FirstNumbering::taken)
            --next;
        return TRUE;
    }
};

// A note kind: where its key fields are, and the note the fixture stores at its first position.
struct NoteKind {
    int kind;
    const char* table;
    std::vector<std::pair<int, const char*>> key; // beside the dictionary: parent, (table,) position, type
    int paragraphField;
    int relationField;
    int textField;
    const char* siblingsWhere;
};

const NoteKind kNoteKinds[] = {
    {stdkind::kSegmentNotes,
     "EDISTDSGN",
     {{stdpart::kIdField, "S001"}, {stdpart::kNotePositionField, "1"}, {stdpart::kNoteTypeField, "N"}},
     stdpart::kNoteParagraphField,
     stdpart::kNoteRelationField,
     16,
     " WHERE STDID = 'D1' AND SEGID = 'S001' AND POSNO = 1 AND NOTETYPE = 'N' ORDER BY PARAGRAPHNO"},
    {stdkind::kTransactionNotes,
     "EDISTDTXN",
     {{stdpart::kIdField, "T001"},
      {stdpart::kTrxNoteTableField, "1"},
      {stdpart::kTrxNotePositionField, "1"},
      {stdpart::kTrxNoteTypeField, "N"}},
     stdpart::kTrxNoteParagraphField,
     6,
     12,
     " WHERE STDID = 'D1' AND TRNID = 'T001' AND TABLENO = 1 AND POSNO = 1 AND NOTETYPE = 'N' ORDER BY "
     "PARAGRAPHNO"},
};

class StdNoteObjectTest : public StandardsDbTest {
protected:
    void SetUp() override {
        StandardsDbTest::SetUp();
        RegisterObjectClass("CStdNoteObject",
                            [] { return static_cast<CEDIObject*>(new RacedNoteObject<CStdNoteObject>); });
        RegisterObjectClass("CStdTrxNoteObject",
                            [] { return static_cast<CEDIObject*>(new RacedNoteObject<CStdTrxNoteObject>); });
    }
    void TearDown() override {
        RegisterObjectClass<CStdNoteObject>();
        RegisterObjectClass<CStdTrxNoteObject>();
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
        TextRows paragraphs; // of the first position's notes of type N
    } cases[] = {
        {"as stored", FirstNumbering::asStored, {}, true, {}, {{"1", "Note"}, {"2", "Added"}}},
        {"taken, retried", FirstNumbering::taken, {IDRETRY}, true, {15220}, {{"1", "Note"}, {"2", "Added"}}},
        {"taken, cancelled", FirstNumbering::taken, {IDCANCEL}, false, {15220}, {{"1", "Note"}}},
        {"unreadable", FirstNumbering::unreadable, {}, false, {15221}, {{"1", "Note"}}},
    };
    // A note of the next table at the same position and type is no sibling of the transaction's note.
    Execute("INSERT INTO " + Qualified("EDISTDTXN") +
            " (STDID, TRNID, TABLENO, POSNO, NOTETYPE, PARAGRAPHNO, NOTEDESC) VALUES ('D1', 'T001', 2, 1, "
            "'N', 5, "
            "'Other table')");
    for (const NoteKind& kind : kNoteKinds)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.table) + " " + c.name);
            Execute("DELETE FROM " + Qualified(kind.table) + " WHERE NOTEDESC = 'Added'");
            TakeMessages();
            CEDIObRow* note = nullptr;
            auto manager = NewObject(kind.kind, note);
            ASSERT_TRUE(manager) << m_messages->AllTexts();
            Set(note, stdpart::kDictionaryField, kDictionary);
            for (const auto& [field, text] : kind.key)
                Set(note, field, text);
            // The page shows the number it expects; the save numbers the note again.
            Set(note, kind.paragraphField, "1");
            Set(note, kind.relationField, "P");
            Set(note, kind.textField, "Added");
            g_first = c.first;
            for (int answer : c.answers)
                m_messages->Answer(answer);
            EXPECT_EQ(manager->SaveObject(FALSE, FALSE) != FALSE, c.saved) << m_messages->AllTexts();
            EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
            EXPECT_EQ(Rows("PARAGRAPHNO, NOTEDESC", kind.table, kind.siblingsWhere), c.paragraphs);
        }
}

STANDARDS_DB_TEST_SUITE(StdNoteObjectTest);

} // namespace
