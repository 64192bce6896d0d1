// CMapHeaderObject: the stored object of a map header (kind 500): send, receive and data transformation
// maps. Beside the generic behaviour it sets MAPBASE and checks the document definitions of a header row,
// carries a changed data format or transaction into the map's usages and a changed base document into its
// rules when saved, stamps the "G" system record, takes the usages, rules and control string (its header
// row among them, in the same transaction) along on delete and rename, lists the usages, prints the map's
// detail report and hands out the compile driver.
#pragma once

#include "editor/MemberOwnerObject.h"

#include <functional>
#include <memory>

class CMapHeaderObject : public CMemberOwnerObject {
    DECLARE_DYNCREATE(CMapHeaderObject)

public:
    // Relations of the map header row.
    static constexpr int kControlStringRelation = 0;
    static constexpr int kSourceSyntaxRelation = 19;
    static constexpr int kTargetSyntaxRelation = 20;
    static constexpr int kSegmentRelation = 23;
    static constexpr int kCommandRelation = 32;
    // The usages and rules of the map with every column, the lock among them: a record another user holds
    // is seen before it is changed.
    static constexpr int kReceiveUsageRelation = 37;
    static constexpr int kSendUsageRelation = 39;
    static constexpr int kRuleRelation = 41;
    static constexpr int kSystemRecordRelation = 44;
    // The map's own detail rows, one relation per table, all of them keyed by the map name: application
    // control, segment and element mappings, document definitions, local variables, references, nodes and
    // commands.
    static constexpr int kDetailRelations[] = {21, 22, 24, 15, 25, 27, 29, 31};
    // Where the "G" record's SYSDATA keeps its two stamps.
    static constexpr std::size_t kCompileStampPosition = 0;
    static constexpr std::size_t kSaveStampPosition = 42;

    BOOL PrintDetail(const std::string* title, const PrinterSettings* printer,
                     const std::vector<int>& keyColumns, const std::vector<int>& keyTypes,
                     const std::vector<const void*>& keyValues) override;
    BOOL Compile() override;
    // 5551 (the data transformation map's pages) for MAPTYPE 2, else 500.
    int GetListObjectType() override;
    BOOL CanCompile() override;
    BOOL CanShowUsages() override;
    BOOL GetUsages(std::vector<std::unique_ptr<CQuery>>& queries) override;
    // The Control String choice is offered for a tagged export file only. Cancel fails the export.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    BOOL ValidateRow(CEDIObRow* row) override;
    BOOL Save(BOOL unlock) override;
    // A new map is made through the Create a Map wizard: TRUE once it stored the map.
    BOOL EditNew() override;
    BOOL GetCompiler(CCtrlString*& driver) override;
    BOOL AfterCompile() override;
    BOOL DeleteRecord() override;
    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override;
    // The new name comes from the Copy Map dialog, which may also take the map's usages (or rules) along.
    int AskCopyName(CEDIObRow* newRow) override;
    // A send map offers its send usages, a receive map its receive usages, a data transformation map its
    // map rules, each keyed by the map's name; never another kind.
    BOOL GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                            std::string& keyText, std::string& title, int& keyIndex) override;

    // The usages (or rules) of a map of this type, with every column: a delete or rename takes them along
    // and a copy may carry them over.
    static int GetUsageRelation(LONG mapType);

    // The EDIMAPSYNTAX row of the map's base document definition (the target rows when MAPBASE is set,
    // else the source rows), from the given map row only: read from the database, or the first row of the
    // child already attached to the map row. syntaxRow stays nullptr when there is none.
    static BOOL GetBaseSyntaxRow(CEDIObRow* mapRow, CEDIObRow*& syntaxRow, BOOL fromDatabase);
    // Carries the base document of an edited data transformation map into DICTID and DOCID of its rules.
    BOOL UpdateRuleUsages();

protected:
    // The control string's header row (kind 701), which no relation of the map reaches. An import that
    // replaces the map keeps its control string and takes its detail rows instead.
    CMemberRows Members() override;

private:
    BOOL UpdateUsages();
    BOOL ForMapDependents(CEDIObRow* row, int operation, const std::function<BOOL(CEDIObject&)>& action);
    BOOL StampSystemRecord(std::unique_ptr<CEDIObject>& systemRecord);

    // The ExportSelectFlag bits of the last export-options question.
    unsigned m_selectFlags = 0;
    // The compile driver, held only while the compile that asked for it runs (its save writes the
    // control-string objects in the map header's transaction); the compile operation owns and deletes it.
    CCtrlString* m_pCompileDriver = nullptr;
};
