// CStoredControlStringSet: the stored rows of one control string (MAPID and CSTYPE) in the detail table of
// its kind, as the generators' record store writes them. Rows added stay in the object until its owner
// saves it; the stored rows a generator replaces are read only then, inside the save's transaction and
// after any other save of the same string has ended, so that a string two compiles store at the same
// moment ends as the later one's rows. Save writes the deletes before the new rows.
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
    // The rows stored when the set is saved are deleted by the save.
    bool MarkAllRowsDeleted() override;

    // The first row added since the set was opened (its columns without the data), or null.
    const csgen::ControlStringRow* FirstAddedRow() const;

    // Writes the sets' deletes and new rows, in their order, in the transaction the caller holds. Each
    // string waits first until no other transaction is writing it; the waits are taken all at once, in one
    // order of strings for every client, so two saves that share two strings never wait on each other
    // crosswise.
    static BOOL SaveSets(std::span<CStoredControlStringSet* const> sets);
    // SaveSets in a transaction of the system of its own, rolled back on a failure; `header`, when given,
    // is saved in the same transaction first.
    static BOOL SaveAll(CEDILogicalDB& system, std::span<CStoredControlStringSet* const> sets,
                        CEDIObject* header = nullptr);

private:
    BOOL OpenRows(BOOL execute);
    // The string's name among the writers' turns: its table, MAPID and CSTYPE.
    std::string TurnName() const;
    // Reads the rows stored now when they are to be replaced, marks them deleted and writes the set.
    BOOL Save();

    EDIObjectContext m_context;
    std::string m_mapId;
    std::string m_csType;
    std::unique_ptr<CEDIObject> m_object;
    std::optional<csgen::ControlStringRow> m_firstAdded;
    bool m_replaceStored = false;
};
