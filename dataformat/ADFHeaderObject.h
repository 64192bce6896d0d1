// CADFHeaderObject: the stored object of a data format (kind 402). Besides what it shares with the other
// owners of member rows, its name must be free (format names over every dictionary, and the dictionary's
// own name space), its special records and fields should belong to it and the records of a raw-data format
// should have distinct identifiers (both warned about after the save), a new name reaches the send usages,
// rule usages and map rows that name it, and its export asks which related kinds travel with it (348).
#pragma once

#include "dataformat/ADFOwnerObject.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CADFHeaderOvrRow;
class CADFOverviewRow;
struct ADFStandardRun;
struct ADFTreeNodeInfo;

class CADFHeaderObject : public CADFOwnerObject {
    DECLARE_DYNCREATE(CADFHeaderObject)

public:
    CADFHeaderObject();
    ~CADFHeaderObject() override;

    // Relation 17, the format itself: how Create Standard from Data Format reaches it.
    int GetStandardRelation() override;
    BOOL CanCreateStandard() override;
    // Prepares the rows of a fixed standard made from the format (the standard, its transaction
    // "FFFFFFFF", a segment per record and structure, an element per field, the loops carried into the
    // transaction's detail rows), held in the child objects for the manager's save. FALSE when the user
    // declined to replace the standard, a value is missing, the format is past the standard tables' ranges
    // or a step failed.
    BOOL DoCreateStandard() override;
    // Cancel fails the export; OK adds record-ID infos, loops, records, structures, fields and, when asked,
    // code lists.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    // The base check, then, unless a replace-existing mode is set, the name check of a changed dictionary or
    // name (an import included).
    BOOL ValidateRow(CEDIObRow* row) override;
    // The raw-data check (its warnings do not stop anything) on the saved row, then the base.
    BOOL CommitRows() override;
    // The stored "Detail Format" layout; the format report's layout runs over the data file written for the
    // format of the key values (dictionary, name) first, any other layout prints as every object's does.
    BOOL PrintDetail(const std::string* title, const PrinterSettings* printer, const std::vector<int>& keyColumns,
                     const std::vector<int>& keyTypes, const std::vector<const void*>& keyValues) override;

    // TRUE when the row's name is free; otherwise 16300 or 16301 has been reported, or a count failed.
    BOOL IsNameInUse(CEDIObRow* row);
    // TRUE when the special records and fields belong to the format and no two of its records share an
    // identifier (raw data only); a failure has been reported as a warning, or the check could not read.
    BOOL CheckRawDataFields();
    // Whether stored records of the kind have the fields equal to the values; FALSE when the count could
    // not run (reported by the recordset).
    BOOL CountRows(int kind, const std::vector<int>& fields, const std::vector<std::string>& values,
                   BOOL& found);

private:
    // Names of the format's elements of one member type and their overview rows, in the order met.
    struct NameMap {
        std::vector<std::string> order;
        std::unordered_map<std::string, const CADFOverviewRow*> rows;
        void Add(const std::string& name, const CADFOverviewRow* row);
        BOOL Contains(const std::string& name) const { return rows.count(name) != 0; }
        void Clear();
    };

    void CollectNames(const CADFOverviewRow& row);

    // The steps of create standard over the format's tree (ADFHeaderCreateStandard.cpp).
    BOOL GenerateStandard(CADFHeaderOvrRow& overview);
    void GenerateNodes(const ADFTreeNodeInfo* node);
    BOOL AddSegment(const ADFTreeNodeInfo& node);
    BOOL AddElement(const ADFTreeNodeInfo& node);
    static BOOL HasOnlyFieldChildren(const ADFTreeNodeInfo& node);
    // Walks the tree with the counters alone and reports the first record past the tables' ranges.
    BOOL CheckStandardRanges(const ADFTreeNodeInfo& root);
    std::unique_ptr<ADFStandardRun> m_pStandardRun;
    BOOL CheckSpecialRecordsAndFields(CEDIObRow* row);
    BOOL CheckRecordIds(CEDIObRow* row);

    std::unique_ptr<CADFHeaderOvrRow> m_pOverview;
    NameMap m_records;
    NameMap m_fields;
};
