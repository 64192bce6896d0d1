// Imports through the object manager on a system database: one record of an import file stored over an
// existing object (in place, replaced, refused, held by another user), a kind never imported passed over,
// and a whole file imported as one object (new, replaced, or held by another user).
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "exchange/EIFile.h"
#include "exchange/EIFormat.h"
#include "objmgr/ImportDecider.h"
#include "objmgr/ImportRecordReader.h"
#include "tests/core/SchemaProbe.h"
#include "tests/objmgr/ObManagerFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>

namespace {

constexpr int kControlString = 701;
constexpr int kDtd = 460;
constexpr const char* kHeader = "0C1ADMIN   240131101500ENU010401000000\r\n";
constexpr const char* kCodeListRecord = "8B1  TBLID(CL1)  TBLDSC(Imported)  TBLTYPE(V)  FLAGS(00)\r\n";

// The importer as the test answers for it.
class AnsweringImporter : public IImportDecider {
public:
    BOOL GetCheckExisting() override { return TRUE; }
    BOOL AskReplace(CEDIObRow*) override {
        ++asked;
        return replace;
    }
    BOOL replace = FALSE;
    int asked = 0;
};

// An import file holding the record.
std::string WriteFile(const std::string& record) {
    std::string path = testenv::MakeTempDir("manager") + "/record.eif";
    std::ofstream(path, std::ios::binary) << kHeader << record << "000\r\n";
    return path;
}

class ImportThroughManager : public ObManagerTest {
protected:

    // Stores the record with a new manager of the type inside a transaction that commits when it held.
    BOOL ImportRecord(int objectType, const std::string& record, IImportDecider& importer,
                      BOOL updateInPlace) {
        CEIFile file;
        EXPECT_TRUE(file.OpenImport(WriteFile(record))) << m_messages->AllTexts();
        CEDIObManager manager;
        manager.m_bAutoDelete = FALSE;
        EXPECT_TRUE(manager.Init(m_system.get(), objectType, nullptr));
        EXPECT_TRUE(manager.GetObject()->Reset());
        EXPECT_TRUE(m_system->BeginTrans());
        const BOOL imported = manager.ImportRecord(record, &file, &importer, updateInPlace);
        EXPECT_TRUE(imported ? m_system->CommitTrans() : m_system->Rollback());
        return imported;
    }

    std::vector<std::vector<std::string>> CodeLists() {
        return Rows("TBLID, TBLDSC, LOGLOCK", " ORDER BY TBLID");
    }
};

TEST_P(ImportThroughManager, AnExistingObjectIsWrittenOverReplacedOrLeft) {
    const struct {
        const char* name;
        BOOL updateInPlace;
        BOOL replace;
        const char* heldBy;
        bool imported;
        const char* description;
        int asked;
    } cases[] = {
        {"in place", TRUE, FALSE, "", true, "Imported", 0},
        {"replaced", FALSE, TRUE, "", true, "Imported", 1},
        {"refused", FALSE, FALSE, "", true, "List CL1", 1},
        {"held", TRUE, FALSE, "OTHER", false, "List CL1", 0},
    };
    for (const auto& c : cases) {
        Execute("DELETE FROM " + Qualified("EDIPSTD"));
        StoreCodeList("CL1");
        Execute("UPDATE " + Qualified("EDIPSTD") + " SET LOGLOCK = '" + c.heldBy + "'");
        AnsweringImporter importer;
        importer.replace = c.replace;
        EXPECT_EQ(ImportRecord(kCodeList, kCodeListRecord, importer, c.updateInPlace) != FALSE, c.imported)
            << c.name;
        EXPECT_EQ(importer.asked, c.asked) << c.name;
        const auto lists = CodeLists();
        ASSERT_EQ(lists.size(), 1u) << c.name;
        EXPECT_EQ(lists[0][1], c.description) << c.name;
        // An imported object is stored unlocked.
        EXPECT_EQ(lists[0][2], c.heldBy) << c.name;
    }
    const std::vector<UINT> ids = m_messages->Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 11574u), 1) << m_messages->AllTexts();
    EXPECT_NE(m_messages->TextOf(11574).find("locked by \"OTHER\""), std::string::npos);
}

TEST_P(ImportThroughManager, AKindNeverImportedIsPassedOver) {
    AnsweringImporter importer;
    EXPECT_TRUE(ImportRecord(kControlString, "4G1  TPTID(MAP1)\r\n", importer, FALSE));
    EXPECT_TRUE(QueryRows(m_db->Direct(), "SELECT MAPID FROM " + Qualified("EDIMAPCSTHDR")).empty());
}

// A DTD kind as the file import asks it: the identity it takes from the file, its questions and the
// content it reads.
class FileKind : public CEDIObject {
public:
    static inline std::deque<int> replaceAnswers;
    static inline std::deque<int> alternateAnswers;
    static inline int questions = 0;

    BOOL OnImportExisting(const std::string&, void*, CEDIObRow* row) override {
        const std::string dictionary = "XD";
        const std::string name = "DTD1";
        return row->SetValue(0, tcText, &dictionary, FALSE, TRUE) &&
               row->SetValue(1, tcText, &name, FALSE, TRUE);
    }
    int AskReplaceExisting(void*, CEDIObRow*) override { return Next(replaceAnswers); }
    int AskAlternateNameLocked(void*, CEDIObRow*) override { return Next(alternateAnswers); }
    BOOL LoadFromFile(const std::string& path, void*, CEDIObRow* row) override {
        const std::string description = "From " + path.substr(path.rfind('/') + 1);
        return row->SetValue(2, tcText, &description, FALSE, TRUE);
    }

private:
    static int Next(std::deque<int>& answers) {
        ++questions;
        const int answer = answers.empty() ? IDCANCEL : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
};

TEST_P(ImportThroughManager, AFileIsImportedAsOneObject) {
    RegisterObjectClass(GetObjectClassName(kDtd), []() -> CEDIObject* { return new FileKind; });
    const auto importFile = [&](const std::string& name) {
        CEDIObManager manager;
        manager.m_bAutoDelete = FALSE;
        EXPECT_TRUE(manager.Init(m_system.get(), kDtd, nullptr));
        const std::string path = testenv::MakeTempDir("dtd") + "/" + name;
        CEIFile file;
        return manager.ImportObjectFile(&file, path);
    };
    const auto stored = [&] {
        return QueryRows(m_db->Direct(),
                         "SELECT DICT, NAME, DESCRIPT, LOGLOCK FROM " + Qualified("EDIDTDHDR"));
    };
    const std::string done = "File import completed successfully.";
    EXPECT_TRUE(importFile("first.dtd"));
    EXPECT_EQ(stored(), (std::vector<std::vector<std::string>>{{"XD", "DTD1", "From first.dtd", ""}}));
    // Stored again with replace: the stored object goes and the file's comes.
    FileKind::replaceAnswers = {IDYES};
    EXPECT_TRUE(importFile("second.dtd"));
    EXPECT_EQ(stored(), (std::vector<std::vector<std::string>>{{"XD", "DTD1", "From second.dtd", ""}}));
    EXPECT_EQ(CountMessages(done), 2);
    // Held by another user: the kind asks for another name; Cancel leaves everything.
    Execute("UPDATE " + Qualified("EDIDTDHDR") + " SET LOGLOCK = 'OTHER'");
    FileKind::questions = 0;
    FileKind::alternateAnswers = {IDCANCEL};
    EXPECT_FALSE(importFile("third.dtd"));
    EXPECT_EQ(FileKind::questions, 1);
    EXPECT_EQ(stored(), (std::vector<std::vector<std::string>>{{"XD", "DTD1", "From second.dtd", "OTHER"}}));
    EXPECT_EQ(CountMessages(done), 2);
    RegisterObjectClass(GetObjectClassName(kDtd), []() -> CEDIObject* { return new CEDIObject; });
}

INSTANTIATE_TEST_SUITE_P(Qualifier, ImportThroughManager, ::testing::Values("", "qual1"),
                         [](const auto& info) {
                             return info.param.empty() ? std::string("none") : info.param;
                         });

} // namespace
