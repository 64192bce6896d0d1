// CStoredRowIndex: a few columns of the stored rows of an object type's table, read in one statement and
// kept as the texts a filter compares, so that an import of many records asks the database only about the
// records that may meet a stored row, instead of a query per record. Its candidates for a look-up may
// include rows that do not hold the values (texts are compared without regard to case and trailing
// blanks), never leave out one that does. A row the caller added knowing its stored values exactly is
// marked so: such a row can answer for the database.
#pragma once

#include "platform/base/Types.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CEDILogicalDB;
class CEDIObSet;

class CStoredRowIndex {
public:
    // The texts of one row, one per column; an absent one stands for any value.
    using Values = std::vector<std::optional<std::string>>;

    struct Row {
        // As the filter parameters compare them, and as they are matched.
        std::vector<std::string> texts;
        std::vector<std::string> matched;
        // The caller knows the row as stored; rows read are known only as far as they were read.
        bool exact = false;
    };

    // The columns (of the type's table) the index keeps.
    CStoredRowIndex(int objectType, std::vector<int> columns);
    ~CStoredRowIndex();
    CStoredRowIndex(const CStoredRowIndex&) = delete;
    CStoredRowIndex& operator=(const CStoredRowIndex&) = delete;

    // Reads the stored rows, only those whose filter columns hold the values (of the source types) when
    // filter columns are given. FALSE after a reported failure; the index then holds nothing.
    BOOL Read(CEDILogicalDB& system, const std::vector<int>& filterColumns = {},
              const std::vector<int>& filterTypes = {}, const std::vector<const void*>& filterValues = {});
    // The texts of values of the source types, one per column; a null value stands for any. FALSE when a
    // column's store exit refuses a value: the caller then asks the database, which refuses it too.
    BOOL MakeValues(const std::vector<const void*>& values, const std::vector<int>& types,
                    Values& texts) const;
    // The rows read or added that may hold the values.
    std::vector<Row*> Candidates(const Values& texts);
    bool MayHold(const Values& texts);
    // Whether the row holds the given values exactly as the database compares them.
    static bool HoldsExactly(const Row& row, const Values& texts);
    // A row stored after the read, keeping the texts given; an absent text is kept as an empty value.
    void Add(Values texts, bool exact);

private:
    // Which columns a look-up gives values for.
    using GivenColumns = std::vector<bool>;
    // Row positions by the matched texts of one set of given columns.
    using RowsByKey = std::unordered_multimap<std::string, std::size_t>;

    static std::string Matched(std::string_view text);
    // One matched text's part of a hash key.
    static void AppendKeyPart(std::string& key, std::string_view matched);
    // The look-up's hash key and the columns it gives.
    GivenColumns LookUpKey(const Values& texts, std::string& key) const;
    // The matched texts of the given columns as one hash key.
    static std::string KeyOf(const std::vector<std::string>& matched, const GivenColumns& given);
    RowsByKey& RowsFor(const GivenColumns& given);
    void Clear();

    std::vector<int> m_columns;
    // Converts values as the table's filter parameters hold them; never opened.
    std::unique_ptr<CEDIObSet> m_pCatalogue;
    std::vector<Row> m_rows;
    // For each set of given columns a look-up used, the rows by those columns' texts: built at the first
    // such look-up and kept up with every row added, so that a look-up costs no more with many rows that
    // share one column's value.
    std::map<GivenColumns, RowsByKey> m_byGiven;
};
