// What the tests of a data format imported alone share: its dictionary written to a file by the export
// walk, the format picked in the file's object list and imported, and the reads of a whole dictionary's
// stored keys that such an import sends.
#pragma once

#include "exchange/EIImport.h"
#include "tests/exchange/ImportFixture.h"

#include <cstddef>
#include <memory>
#include <string>

class FormatAloneImportTest : public ImportRunSystemsTest {
protected:
    // The source's data format dictionary with its record-ID information and code lists, in a new file.
    std::string WriteDictionary(const std::string& dictionary);
    // The data format of the file imported alone into the target, as a user picks it in the file's tree.
    BOOL ImportFormat(const std::string& path, const std::string& format);
    // Why an import failed: the record worked on and the messages.
    std::string Why() const;
    // Whether the statement reads every stored key of a dictionary: key columns only, the dictionary's name
    // its only condition.
    static bool ReadsDictionaryKeys(const std::string& sql);
    // What one import of a format may send of them: a read for each kind of the format's rows, however many
    // loops, records and structures it expands.
    static constexpr std::size_t kMostDictionaryKeyReads = 10;

    std::unique_ptr<CEIImport> m_importer;
};
