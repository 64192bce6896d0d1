/*
 * Carries one data format from the source system to the target by way of a file. WriteDictionary
 * exports the dictionary to a new tagged file and gives its path; ImportFormat opens that path,
 * looks the format up in the object list and imports it by its position. The importer stays in the
 * fixture afterwards, so that Why can still ask it for the record it stopped at.
 */
#include "tests/exchange/FormatAloneImport.h"

#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <regex>

namespace {
constexpr int kDataFormatDictionary = 400;
constexpr int kRecordIdInfo = 401;
constexpr int kDataFormat = 402;
constexpr int kCodeList = 304;
} // namespace

std::string FormatAloneImportTest::WriteDictionary(const std::string& dictionary) {
    CEIFile file;
    file.SetHeaderClock(TestHeaderTime);
    const std::string path = testenv::MakeTempDir("formatalone") + "/dictionary.eif";
    EXPECT_TRUE(file.OpenPath(path, TRUE));
    EXPECT_TRUE(file.PrepareFile(nullptr, kLayoutTagged));
    EXPECT_TRUE(
        ExportRoot(m_source->Logical(), kDataFormatDictionary, dictionary, {kRecordIdInfo, kCodeList}, file))
        << m_messages->AllTexts();
    file.Close();
    return path;
}

BOOL FormatAloneImportTest::ImportFormat(const std::string& path, const std::string& format) {
    CEIFile file;
    EXPECT_TRUE(file.OpenImport(path)) << m_messages->AllTexts();
    for (const CEIFileKeyItem& item : file.GetObjectList())
        if (item.objectType == kDataFormat && item.keyName == format) {
            m_importer = std::make_unique<CEIImport>();
            return m_importer->ImportObject(&file, &m_target->Logical(), item.position);
        }
    // Reached when no item has both the type and the name, which tells a wrong test name from an
    // import that returned FALSE.
    ADD_FAILURE() << "no data format " << format << " in the file";
    return FALSE;
}

std::string FormatAloneImportTest::Why() const {
    return (m_importer ? m_importer->GetRecordText() : std::string()) + m_messages->AllTexts();
}

bool FormatAloneImportTest::ReadsDictionaryKeys(const std::string& sql) {
    // The whole statement must match, so a second condition rules it out: "WHERE DICTIONARYNAME=?
    // ORDER BY ..." passes, "WHERE DICTIONARYNAME=? AND LOOPNAME=? ORDER BY ..." does not.
    static const std::regex dictionaryKeys("SELECT DICTIONARYNAME,[A-Z]+(,SEQNUM)? FROM [A-Za-z0-9_.]+ WHERE "
                                           "DICTIONARYNAME=\\? ORDER BY .*");
    return std::regex_match(sql, dictionaryKeys);
}
