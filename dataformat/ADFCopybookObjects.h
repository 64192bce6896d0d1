// CADFCopybookObjects: the items of an imported copybook turned into the rows of a data-format dictionary's
// child objects when the dictionary is saved: a record, structure or field row per item, the member rows
// that tie them together, the chosen format's record members and, on request, a code list per field that
// owns level-88 values. The rows an earlier import stored under the same names (member rows, code lists)
// are cleared by the dictionary's own save, inside its transaction, so a failed save keeps them.
#pragma once

#include "dataformat/ADFCopybookDeletes.h"
#include "platform/base/Types.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CEDIObject;
class CEDIObRow;
class CADFDictionaryObject;
struct CCopybookItem;

class CADFCopybookObjects {
public:
    // What the dictionary page holds for the save.
    struct Options {
        std::string dictionary;
        std::string format;       // none: the format's members are left alone
        std::string recordIdInfo; // required
        bool convert88s = false;
        std::string prefix;
        std::string startingNumber;
    };

    // Opens the dictionary row's child objects in import mode and hooks the clearing into the dictionary's
    // save; FALSE when one cannot be opened.
    BOOL Open(CADFDictionaryObject& dictionary, CEDIObRow* dictionaryRow);
    // Unhooks the clearing from the dictionary's save.
    void Close();
    // The items of a new import, none with a row yet; the rows of an earlier import are forgotten.
    void SetItems(const std::vector<const CCopybookItem*>& items);
    BOOL IsImported() const { return !m_items.empty(); }

    // Fills the rows of every item; FALSE stops the save (the message service has said why).
    BOOL CreateCopybookObjects(const Options& options);
    // Whether the last run's record-ID info was C&D records and some record could not be adjusted.
    BOOL AllCAndDRecordsAdjusted() const { return m_allAdjusted; }

    // Runs the clearing statements the last run collected; the dictionary's save calls it first thing.
    BOOL DeleteReplacedRows();

    // The child relations of a dictionary row, in the order of the objects kept here.
    enum Child : int {
        kFormats,
        kRecords,
        kStructures,
        kFields,
        kFormatMembers,
        kRecordMembers,
        kStructureMembers,
        kCodeLists,
        kCodeListEntries,
        kChildCount
    };

private:
    BOOL CreateHeaderMembers(const CCopybookItem& root);
    BOOL CreateRecordFromItem(const CCopybookItem& item, CEDIObRow* row);
    BOOL CreateStructureFromItem(const CCopybookItem& item, CEDIObRow* row);
    BOOL CreateFieldFromItem(const CCopybookItem& item, CEDIObRow* row);
    // The code list of a field's level-88 values; no list and a warning when it would not fit its table.
    BOOL CreateCodeList(const CCopybookItem& item, CEDIObRow* row);
    // The format's row when it is not stored yet, written by the same save as its members.
    BOOL CreateMissingFormat();
    BOOL ReadRecordIdInfo();

    // A new row of the child object, remembered so that the next run replaces it.
    CEDIObRow* NewRow(Child child, BOOL replacedEachRun);
    // The member rows of one owner, children in order; `sequenceOf` numbers them.
    BOOL AddMember(Child child, const std::string& owner, int sequence, const CCopybookItem& member);
    void ForgetRunRows();
    // Has the statement clear the rows of the name under the leading values (the dictionary, or none).
    void Clear(int statement, std::vector<std::string> leading, const std::string& name);

    CADFDictionaryObject* m_pDictionary = nullptr;
    std::array<CEDIObject*, kChildCount> m_children{};
    std::vector<std::pair<const CCopybookItem*, CEDIObRow*>> m_items; // each item and the row made for it
    std::vector<CEDIObRow*> m_runRows;                                // member and code-list rows of a run
    // Per statement, the names to clear under each set of leading values.
    std::array<std::map<std::vector<std::string>, std::vector<std::string>>, adf::kCopybookDeleteCount>
        m_clearing;
    Options m_options;
    BOOL m_candD = FALSE;
    BOOL m_allAdjusted = TRUE;
};
