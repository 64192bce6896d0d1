/*
 * Caches whole tables by kind and dictionary: the first call for a pair runs the statement and
 * stores the rows, and later calls return the stored rows without touching the database.
 */
#include "dataformat/ADFDictionaryRows.h"

#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "dataformat/DataFormatKinds.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kSourceName = "ADFDictionaryRows.cpp";
} // namespace

const CADFTableRows* CADFDictionaryRows::Table(EDIObjectContext* context, int objectKind, int nameField,
                                               const std::string& dictionary) {
    // Looking up a new pair makes an empty slot. A failed read leaves it empty, so the next call
    // for the pair tries again.
    std::unique_ptr<CADFTableRows>& slot = m_tables[{objectKind, dictionary}];
    if (slot)
        return slot.get();
    CEDIObject table;
    if (!table.Create(context, objectKind, nullptr, nullptr, FALSE))
        return nullptr;
    CEDIObSet& set = *table.GetObSet();
    const int nameColumn = table.GetFieldColumn(nameField);
    // The key order keeps each name's member rows in sequence.
    const BOOL ran = RunWithRetry(kSourceName, __LINE__,
                                  [&] {
                                      return CADFTableRows::SelectKeptColumns(set, nameColumn) &&
                                             set.SetFilter({table.GetFieldColumn(adf::kDictionaryField)},
                                                           {tcText}, TRUE) &&
                                             set.SetSortOrder({}, {}, TRUE) &&
                                             set.SetParameterValues({&dictionary});
                                  }) &&
                     set.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    if (!ran)
        return nullptr;
    auto rows = std::make_unique<CADFTableRows>();
    rows->Read(set, nameColumn);
    set.Close();
    // The slot is filled only once the set is read and closed, so rows of a broken read are not
    // kept. The returned pointer holds until Clear, whatever other tables are added.
    slot = std::move(rows);
    return slot.get();
}
