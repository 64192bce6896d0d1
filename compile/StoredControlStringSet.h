// CStoredControlStringSet: the stored rows of one control string (MAPID and CSTYPE) in the detail table of
// its kind, as the generators' record store writes them. Rows added and rows marked deleted stay in the
// object until its owner saves it; Save writes the deletes before the new rows, so a string compiled again
// replaces its old rows under the same keys.
#pragma once

#include "compile/generator/CtrlString.h"
#include "core/EDIObject.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

class CEDILogicalDB;

class CStoredControlStringSet : public csgen::CControlStringSet {
public:
    CStoredControlStringSet();
    ~CStoredControlStringSet() override;

    // Opens the rows of the kind (702, 703, 705, 706 or 707) that have the MAPID and CSTYPE; nothing is read
    // until the rows are marked deleted. FALSE for another kind or when the object cannot be made.
    BOOL Open(CEDILogicalDB& system, int kind, const std::string& mapId, const std::string& csType);

    // A new row with the record's values, set unvalidated.
    bool AddRow(const csgen::ControlStringRow& row) override;
    // Reads the stored rows and marks each deleted.
    bool MarkAllRowsDeleted() override;

    // The first row added since the set was opened (its columns without the data), or null.
    const csgen::ControlStringRow* FirstAddedRow() const;

    // Writes the deletes and the new rows in the transaction the caller holds.
    BOOL Save();
    // Writes the sets' deletes and new rows in one transaction of the system, rolled back on a failure;
    // `header`, when given, is saved in the same transaction first.
    static BOOL SaveAll(CEDILogicalDB& system, std::span<CStoredControlStringSet* const> sets,
                        CEDIObject* header = nullptr);

private:
    BOOL OpenRows(BOOL execute);

    EDIObjectContext m_context;
    std::string m_mapId;
    std::string m_csType;
    std::unique_ptr<CEDIObject> m_object;
    std::optional<csgen::ControlStringRow> m_firstAdded;
};
