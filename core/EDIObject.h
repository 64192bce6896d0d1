// CEDIObject: one stored object of one object type (a header, the detail rows of a header, a comment). It
// binds itself to its type's object descriptor and, through a recordset, to the type's table; reads
// records into rows, validates them with one validator per field, holds child objects per relation and
// writes its rows back in the save sequence. Object kinds derive from it and override its virtual
// operations; the factory creates the right class for an object type.
#pragma once

#include "core/ExportContext.h"
#include "core/ObjectRegistry.h"
#include "core/RowBlockPool.h"
#include "core/StoredKeysRead.h"
#include "core/TypedValue.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class CCtrlString;
class CEDILogicalDB;
class IObjectManager;
class CEDIObRow;
class CEDIObSet;
class CEIFile;
class CExportRelatedRows;
class CQuery;
class CValidate;
struct PrinterSettings;

// The document and the system that the objects of one document share.
struct EDIObjectContext {
    IObjectManager* manager = nullptr;
    CEDILogicalDB* system = nullptr;
};

class CEDIObject : public CObject {
    DECLARE_DYNCREATE(CEDIObject)

public:
    // Object action codes as the object sets and tests them.
    enum Operation : int {
        opNone = 0,
        opNew = 1,
        opOpen = 2,
        opCopy = 3,
        opRename = 4,
        opDelete = 5,
        opUnlock = 6,
        opExport = 7,
        opImport = 8,
        opCompile = 14,
        opCreateStandard = 16,
        opBrowse = 51
    };
    // Existing-record policies of the root object while new rows are inserted.
    enum ExistingPolicy : int { policyRefuse = 0, policyAskOnce = 1, policyAskEach = 2, policyReplace = 3 };
    // The source name under which the object reports.
    static constexpr const char* kSourceName = "Ediobj";

    CEDIObject();
    ~CEDIObject() override;
    CEDIObject(const CEDIObject&) = delete;
    CEDIObject& operator=(const CEDIObject&) = delete;

    // ---- virtual operations, in their order ----
    virtual BOOL Init(int objectType);
    virtual BOOL Create(EDIObjectContext* context, int objectType, CEDIObRow* parentRow, CEDIObject* root,
                        BOOL lockable);
    // Arrays given as nullptr are "none"; the filter values of a later open with the same filter fields
    // only replace the parameter values (a nullptr value keeps the stored one).
    virtual BOOL Open(const std::vector<const void*>* values, const std::vector<int>* filterFields,
                      const std::vector<int>* filterTypes, const std::vector<int>* sortFields,
                      const std::vector<int>* sortDirections, const std::vector<int>* selectFields,
                      BOOL byFieldIndex, BOOL rebuild, BOOL freeRows, BOOL execute);
    virtual BOOL PrintDetail(const std::string* title, const PrinterSettings* printer,
                             const std::vector<int>& keyColumns, const std::vector<int>& keyTypes,
                             const std::vector<const void*>& keyValues);
    virtual BOOL Delete(BOOL notify, CEDIObRow* row);
    virtual BOOL DeleteDependents(CEDIObRow* row, BOOL withSelf, BOOL& keepRow);
    virtual BOOL LoadFromFile(const std::string& path, void* data, CEDIObRow* row);
    virtual BOOL Compile();
    virtual BOOL CreateStandard();
    virtual int GetListObjectType();
    virtual int GetStandardRelation();
    virtual BOOL CanImport();
    virtual BOOL HasExternalSource();
    virtual BOOL IsIdentifierField(int field);
    virtual BOOL CanCreateStandard();
    virtual BOOL CanCompile();
    virtual BOOL CanPrint();
    virtual BOOL CanShowUsages();
    // Appends the stored queries that list the usages of the current object; the caller owns them.
    virtual BOOL GetUsages(std::vector<std::unique_ptr<CQuery>>& queries);
    virtual std::string GetUsagesTitle();
    virtual int GetUsagesListKind();
    virtual BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row);
    // Appends the stored queries that list the EDI standard notes of the current object (as GetUsages).
    virtual BOOL GetStandardNotes(std::vector<std::unique_ptr<CQuery>>& queries);
    virtual std::string GetNotesTitle();
    virtual int GetNotesListKind();
    virtual int GetFieldLength(int field, CEDIObRow* row);
    virtual std::string GetRowFieldKeyword(int field, CEDIObRow* row);
    virtual std::string GetFieldKeyword(int field);
    // The first field of the export order whose keyword for the row is the text, -1 when none is. By
    // default every row has the kind's keywords, looked up in a table made once for the object: a kind that
    // overrides GetRowFieldKeyword overrides this too.
    virtual int FindRowFieldByKeyword(const std::string& keyword, CEDIObRow* row);
    virtual std::string GetTableName(BOOL qualified);
    virtual BOOL CreateNewRow(CEDIObRow*& row, BOOL markOwner);
    virtual BOOL ValidateAll();
    virtual BOOL ValidateRow(CEDIObRow* row);
    virtual BOOL ValidateFieldEdit(CEDIObRow* row, int field, std::string& text, int& key, int selectionStart,
                                   int selectionEnd);
    virtual BOOL ValidateModifiedFields();
    // The field's number check (CheckFieldNumber against its column), then its rules and save exit.
    virtual BOOL ValidateField(CEDIObRow* row, int field, int sourceType, const void* value);
    // Which bound a number is held to: the 32 bits of the field's own value, or its column's range (the
    // column's own type decides, as a field may keep as text the number its column holds).
    enum class NumberBound { fieldValue, column };
    // FALSE, after a message naming the field, the value as given, the range its column holds and the record,
    // when the whole number that the value (of sourceType) stores lies past the bound; TRUE for a value that
    // stores no number.
    BOOL CheckFieldNumber(CEDIObRow* row, int field, int sourceType, const void* value, NumberBound bound);
    // The text an outside file gives the field: FALSE, after the same message, when the field's column holds
    // whole numbers and the text is no whole number it holds. The store itself reads a text's leading digits,
    // which would keep a number the file never held.
    BOOL CheckFieldText(CEDIObRow* row, int field, const std::string& text);
    virtual BOOL CommitRows();
    virtual BOOL CheckChildSave(CEDIObRow* row);
    virtual void DetachRow(CEDIObRow* row);
    virtual BOOL Save(BOOL unlock);
    virtual BOOL GetLinkKeyValues(CEDIObRow* parentRow, std::vector<void*>& values, std::vector<int>& fields,
                                  std::vector<int>& types);
    // Whether the export walk into the open export file follows the relation of the row.
    virtual BOOL ShouldExportRelation(CEDIObRow* row, int relation, CEIFile* file);
    virtual BOOL AddExportKeys(CEDIObRow* row, int relation, std::vector<const void*>& values,
                               std::vector<int>& types);
    virtual BOOL ExportUsages(int kind, CEDIObRow* row, ExportOptions& options, ExportDonePairs& done,
                              ExportedKeys* exportedKeys, CEIFile* file);
    virtual BOOL ExportAllUsages(CEDIObRow* row, ExportOptions& options, ExportDonePairs& done,
                                 ExportedKeys* exportedKeys, CEIFile* file);
    virtual BOOL OnImportExisting(const std::string& path, void* data, CEDIObRow* row);
    virtual int AskAlternateNameLocked(void* data, CEDIObRow* row);
    virtual int AskReplaceExisting(void* data, CEDIObRow* row);
    virtual int GetCompileObjectType();
    virtual int OpenByKeyForExport(CEDIObRow* row);
    virtual int OpenByKeyForEdit(CEDIObRow* row);
    virtual BOOL EditNew();
    virtual BOOL GetCompiler(CCtrlString*& driver);
    virtual BOOL AfterCompile();
    virtual BOOL DeleteMemberRows(BOOL withSelf, BOOL& keepRow);
    virtual BOOL DoCreateStandard();
    virtual BOOL SetKeysFromParent();
    virtual BOOL PrepareSetForWrite();
    virtual BOOL InsertNewRows(BOOL unlock, BOOL checkExisting);
    virtual BOOL UpdateModifiedRows(BOOL unlock);
    virtual BOOL DeleteMarkedRows(BOOL unlock);
    virtual BOOL DeleteRecord();
    virtual BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow);
    virtual BOOL CopyRecord(CEDIObRow* oldRow, CEDIObRow* newRow);
    virtual int AskRenameName(CEDIObRow* newRow);
    virtual int AskCopyName(CEDIObRow* newRow);
    virtual BOOL GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                                    std::string& keyText, std::string& title, int& condition);
    virtual int OpenByKey(CEDIObRow* row);
    virtual BOOL FindExistingRecord(BOOL& exists);
    virtual BOOL FetchRowValues(CEDIObRow* row);
    virtual BOOL StoreRowValues(CEDIObRow* row, BOOL all);
    // Rebuilds the fields an import file does not carry from those it does (the receive usage's routing
    // key); the base has none to rebuild.
    virtual BOOL BuildRoutingKey(CEDIObRow* row);

    // ---- reading ----
    BOOL Reset();
    BOOL ReadFirstRow(CEDIObRow*& row, BOOL lock, BOOL reset);
    BOOL ReadNextRow(CEDIObRow*& row, BOOL lock, BOOL reset);
    BOOL ReadRow(CEDIObRow*& row, BOOL lock, BOOL reset);
    BOOL ReadAllRows(std::vector<CEDIObRow*>& rows);
    // Whether ReadFieldTexts serves the fields: the open set fetches them and reading its rows would not lock
    // them.
    BOOL CanReadFieldTexts(const std::vector<int>& fields) const;
    // Hands `onRecord` the texts of the fields of every record of the open set, from the first on, as rows
    // read with ReadFirstRow and ReadNextRow show them, without making a row per record; the texts are
    // the caller's to take. FALSE when a value does not convert or `onRecord` answers FALSE.
    BOOL ReadFieldTexts(const std::vector<int>& fields,
                        const std::function<BOOL(std::vector<std::string>&)>& onRecord);
    BOOL LoadRow(CEDIObRow* row);
    BOOL MoveNext();
    BOOL IsEOF() const;
    BOOL HasRecords() const { return m_bHasRecords; }
    void CloseSet();
    void SetSetFlag(BOOL flag);

    // ---- rows and the save ----
    CEDIObRow* NewRow();
    void FreeRows();
    // Where this object's rows take their value blocks; they give them back before they go.
    CRowBlockPool& GetRowBlocks() { return m_rowBlocks; }
    // Deletes the rows read from this object that the caller owns and empties the array, in one pass over the
    // list of rows (one at a time, each would look itself up in it and close the gap it leaves).
    void DeleteReadRows(std::vector<CEDIObRow*>& rows);
    BOOL SaveChildObjects(BOOL unlock, BOOL skipGone);
    BOOL SeekRow(CEDIObRow* row, BOOL requery);
    BOOL WriteRow(CEDIObRow* row, BOOL unlock);
    void MarkRowsRemoved(BOOL mark);
    void CloseChildSets();
    BOOL SetKeysFromLink(CEDIObRow* row);
    // ---- the lock ----
    // Locks the record the recordset stands on (the row was just read from it). TRUE unless the lock write
    // failed; a record held by anyone opens read-only and names the holder.
    BOOL LockRow(CEDIObRow* row);
    // Releases every lock this client holds in the object tree (rows locked by me, then their children).
    BOOL UnlockHeldRows();
    BOOL UnlockRow(CEDIObRow* row);
    // Reads the record the row was locked on again into the set and the row, keeping the lock mark: a read
    // taken before the lock may hold a version another client saved over before letting go of it. FALSE
    // when the read failed (reported) or the record is no longer stored (not reported: `gone` says so).
    BOOL RereadLockedRow(CEDIObRow* row, BOOL& gone);
    // Tells the open windows that the row's record was locked (TRUE) or unlocked.
    void NotifyLockChange(BOOL locked, CEDIObRow* row);
    // The holder of the root record that this object could not lock.
    std::string GetLockOwner() const { return m_strLockOwner; }

    // ---- object actions on one current row ----
    BOOL New(const std::vector<const void*>* keyValues, const std::vector<int>* keyFields,
             const std::vector<int>* keyTypes, BOOL byFieldIndex);
    BOOL OpenForEdit();
    // Rename and Copy answer 2 when the user cancelled the name dialog.
    int Rename();
    int Copy();
    BOOL Unlock();
    // The same for every remaining record of the recordset (object kinds call them on child objects).
    BOOL DeleteAllRows();
    BOOL RenameAllRows(CEDIObRow* oldRow, CEDIObRow* newRow);
    BOOL CopyAllRows(CEDIObRow* oldRow, CEDIObRow* newRow);

    // ---- export ----
    BOOL Export(int rootType, ExportOptions& options, ExportDonePairs& done, ExportedKeys* exportedKeys,
                CEIFile* file, BOOL skipDependents, BOOL dependentsFirst);
    // The export worker: writes the records of the opened recordset, each with its dependents and the objects
    // it refers to; a header already written in this run is skipped.
    BOOL ExportRows(int rootType, ExportOptions& options, ExportDonePairs& done, ExportedKeys* exportedKeys,
                    CEIFile* file, BOOL skipDependents, BOOL dependentsFirst, BOOL relatedAnyway);
    BOOL ExportRelatedOfRows(int rootType, ExportOptions& options, ExportDonePairs& done,
                             ExportedKeys* exportedKeys, CEIFile* file);
    // ExportRelatedOfRows for records of this object read before.
    BOOL ExportRelatedOf(const std::vector<CEDIObRow*>& rows, int rootType, ExportOptions& options,
                         ExportDonePairs& done, ExportedKeys* exportedKeys, CEIFile* file);
    // `written`: an export of these records of this object would write none, each being a header already
    // written in this run (or there being none).
    BOOL AllWrittenBefore(const std::vector<CEDIObRow*>& rows, const ExportedKeys* exportedKeys,
                          BOOL& written);
    // The related records of the export walk over this object's records in progress; null outside one.
    CExportRelatedRows* GetExportRelatedRows() const { return m_pExportRelatedRows; }
    BOOL AddExportType(int flag, int objectType, ExportOptions& options);
    int GetExportRelation() const;
    int GetNextChildExportRelation(int after) const;
    int GetFirstExportRelation() const { return GetNextChildExportRelation(-1); }
    BOOL SaveRelatedManagers();

    // ---- queries ----
    std::string GetTypeName();
    std::string GetKeyText(CEDIObRow* row);
    std::string FormatKeyValues(const std::vector<const void*>& values, const std::vector<int>& types) const;
    std::string GetFieldCaption(int field) const;
    BOOL IsKeyField(int field) const;
    int FindField(int column) const;
    int GetFieldType(int field) const { return m_fieldTypes[field]; }
    int GetFieldColumn(int field) const { return m_fields[field].column; }
    BOOL GetKeyFields(std::vector<int>& fields) const;
    // The type codes of the key fields, in the order of GetKeyFields.
    BOOL GetKeyColumnIds(std::vector<int>& types) const;
    BOOL IsEditable() const;
    BOOL IsModified() const { return m_bModified; }
    void SetModified(BOOL modified);
    BOOL AnyChildModified();
    int GetCommentField() const;
    // The column form of a field value, which the caller frees (with the column's type, or code 4 for a
    // field without column).
    BOOL ConvertForColumn(int column, int sourceType, const void* value, void*& converted, std::string* text);
    int GetFieldColumnType(int field) const;
    std::string GetLockText(int objectType) const;
    BOOL IsLockedByOther();

    // ---- accessors ----
    int GetObjectType() const { return m_nObjectType; }
    EDIObjectContext* GetContext() const { return m_pContext; }
    CEDILogicalDB* GetLogicalDB() const { return m_pContext ? m_pContext->system : nullptr; }
    IObjectManager* GetManager() const { return m_pManager; }
    CEDIObSet* GetObSet() const { return m_pSet; }
    int GetAction() const { return m_nOperation; }
    void SetOperation(int operation) { m_nOperation = operation; }
    CEDIObRow* GetCurrentRow() const { return m_pCurrentRow; }
    // The current row, or else the stored row read into `loaded` (nullptr when it cannot be read).
    CEDIObRow* CurrentOrStoredRow(std::unique_ptr<CEDIObRow>& loaded);
    void SetCurrentRow(CEDIObRow* row) { m_pCurrentRow = row; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CEDIObRow* GetRow(int index) const { return m_rows[index]; }
    const RelationDesc& GetRelation(int index) const { return m_relations[index]; }
    int GetRelationCount() const { return m_nRelationCount; }
    int GetExportFieldCount() const { return m_nExportFieldCount; }
    int GetExportField(int position) const { return m_pDesc->exportOrder[position]; }
    BOOL GetKeepLock() const { return m_bKeepLock; }
    void SetKeepLock(BOOL keep) { m_bKeepLock = keep; }
    BOOL GetReportExisting() const { return m_bReportExisting; }
    void SetReportExisting(BOOL report) { m_bReportExisting = report; }
    // A release migration imports whole tables: each row arrives as it was stored, and the rows that other
    // rows would otherwise be updated from arrive in their own tables.
    BOOL GetImportsWholeTable() const { return m_bImportsWholeTable; }
    void SetImportsWholeTable(BOOL whole) { m_bImportsWholeTable = whole; }
    BOOL IsInsertRefused() const { return m_bInsertRefused; }
    int GetExistingPolicy() const { return m_nExistingPolicy; }
    void SetExistingPolicy(int policy) { m_nExistingPolicy = policy; }
    BOOL IsHeaderType() const { return (m_pDesc->level & OBJECT_LEVEL_HEADER) != 0; }
    BOOL IsCommentType() const { return (m_pDesc->level & OBJECT_LEVEL_COMMENT) != 0; }
    std::string GetShortName() const { return m_pDesc->shortName ? m_pDesc->shortName : ""; }
    int GetDescriptorType() const { return m_nObjectType; }
    const ObjDesc* GetDescriptor() const { return m_pDesc; }
    CEDIObject* GetRoot() const { return m_pRoot; }
    CEDIObRow* GetParent() const { return m_pParentRow; }
    CEDIObject* GetParentObject() const { return m_pParentObject; }
    BOOL IsLockable() const { return m_bLockable; }
    // The next Open builds its query again, as a read that selected other fields than the usual ones needs.
    void RequireQueryRebuild() { m_bFilterBuilt = FALSE; }

    // ---- fields ----
    int GetFieldCount() const { return m_nFieldCount; }
    const std::vector<int>& GetFieldTypes() const { return m_fieldTypes; }
    BOOL IsFieldBound(int field) const { return m_boundFlags[field] != 0; }
    // The length a field's value is made and cleared with. A text grows as it is set: room for the field's
    // whole length up front (comments take 2,048) would cost every row kilobytes that most never use.
    int GetValueLength(int field);
    // Binds the listed fields and no others; nullptr binds every field. Rows made afterwards hold values
    // for the bound fields.
    void SetBoundFields(const std::vector<int>* fields);
    const FieldDesc& GetFieldDesc(int field) const { return m_fields[field].field; }
    int GetRequiredLength(int field) const { return m_fields[field].field.requiredLength; }
    const char* GetFieldDefault(int field) const { return m_fields[field].field.keyword.defaultText; }
    BOOL IsAlwaysValidated(int field) const;
    BOOL HasSetExit(int field) const { return m_fields[field].field.setExit != nullptr; }
    BOOL CallSetExit(int field, int fieldType, void* value, int sourceType, const void* source);
    CValidate* GetValidator(int field) const { return m_validators[field]; }
    // Makes the validator (owned from now on; nullptr for none) the field's, in place of the one its rules
    // built; a kind installs a rule of its own this way.
    void SetValidator(int field, CValidate* validator);

    // ---- filter ----
    int GetFilterCount() const { return static_cast<int>(m_filterValues.size()); }
    const void* GetFilterValue(int i) const { return m_filterValues[i]; }
    int GetFilterType(int i) const { return m_filterTypes[i]; }
    int GetFilterField(int i) const { return m_filterFields[i]; }

    // ---- the object tree ----
    void SetParentRow(CEDIObRow* row) { m_pParentRow = row; }
    void SetParentObject(CEDIObject* object);
    CEDIObject* GetChildObject(int relation) const;
    void SetChildObject(int relation, CEDIObject* object);
    int GetSelfRelation() const;
    void ForgetRelatedManager(const IObjectManager* manager);

    // ---- related objects and managers ----
    // A manager for the relation's child type selected by the relation's key map: per entry the caller's
    // value, else the constant, else the row's parent field. Kept managers stay attached to this object.
    IObjectManager* CreateRelatedManager(int relation, BOOL keep, CEDIObRow* row,
                                         const std::vector<const void*>* values,
                                         const std::vector<int>* types);
    IObjectManager* CreateManagerForType(CEDILogicalDB* system, int objectType, BOOL keep,
                                         const std::vector<const void*>* values,
                                         const std::vector<int>& fields, const std::vector<int>& types);
    BOOL NewRelatedObject(int relation, BOOL keep, const std::vector<const void*>& keyValues,
                          const std::vector<int>& keyFields, const std::vector<int>& keyTypes);
    BOOL OpenRelatedObject(int relation, BOOL keep, CEDIObRow* row, const std::vector<const void*>* values,
                           const std::vector<int>* types);
    BOOL CreateStandardForRelation(int relation, CEDIObRow* row, const std::vector<const void*>* values,
                                   const std::vector<int>* types);
    int GetRelatedManagerCount() const { return static_cast<int>(m_relatedManagers.size()); }

private:
    BOOL LookUpDescriptor(int objectType);
    BOOL BindFields(BOOL withValidators);
    void ClearBinding();
    BOOL RebuildQuery(const std::vector<int>* filterFields, const std::vector<int>* filterTypes,
                      const std::vector<int>* sortFields, const std::vector<int>* sortDirections,
                      const std::vector<int>* selectFields, BOOL byFieldIndex);
    BOOL StoreFilterValues(const std::vector<const void*>& values);
    void FreeFilterValues();
    BOOL TakesPart(const CEDIObRow* row) const;
    BOOL LockColumnSelected() const;
    BOOL InsertOneRow(CEDIObRow* row, BOOL unlock, BOOL checkExisting);
    void RememberStoredKeys();
    // The stored rows DeleteMarkedRows deletes.
    BOOL IsDeletedBySave(const CEDIObRow* row) const;
    BOOL DecideOnExisting(CEDIObRow* row);
    void ReportHeldByOther(int line, CEDIObRow* row);
    // The type of the value the field's column holds: the column's own when the field has one.
    int GetFieldStoredType(int field) const;
    void ReportNumberOutsideColumn(CEDIObRow* row, int field, const std::string& value,
                                   const WholeNumberRange& range);
    // Builds a manager of the type (kept when asked) with the fields as selection keys and, withEntry, one
    // selection entry whose value i `fill(i, type, value)` converts into place (FALSE: refused).
    template <class Fill>
    IObjectManager* BuildManager(CEDILogicalDB* system, int objectType, BOOL keep,
                                 const std::vector<int>& fields, BOOL withEntry, Fill&& fill);
    void Unkeep(const IObjectManager* manager);
    BOOL WriteAndRememberWalkRow(ExportedKeys* exportedKeys, CEIFile* file);
    // Rename and Copy: a current row read from the record and a second row for the new name.
    int RunNameAction(int operation);
    template <class Hook> BOOL ForAllRows(int operation, BOOL setOnlyWhenNone, BOOL close, Hook&& hook);
    int ReportObjectMessage(int line, UINT id, CEDIObRow* row);
    BOOL ReadComment(CEDIObRow* row, BOOL freeRows, BOOL markDeleted);

    // First of the members, so that it is the last to go.
    CRowBlockPool m_rowBlocks;
    int m_nObjectType = -1;
    std::string m_strTypeName;
    std::string m_strLockOwner;
    const ObjDesc* m_pDesc = nullptr;
    std::span<const FieldMapEntry> m_fields;
    std::span<const RelationDesc> m_relations;
    std::vector<int> m_fieldTypes;
    std::vector<int> m_boundFlags;
    // The export fields by keyword, and the kind they were made for.
    std::unordered_map<std::string, int> m_exportFieldsByKeyword;
    const ObjDesc* m_pKeywordsMadeFor = nullptr;
    int m_nFieldCount = 0;
    int m_nExportFieldCount = 0;
    int m_nRelationCount = 0;
    int m_nExistingPolicy = policyRefuse;
    std::vector<CEDIObRow*> m_rows; // owned
    CEDIObject* m_pRoot = nullptr;
    CEDIObject* m_pParentObject = nullptr;
    CEDIObRow* m_pParentRow = nullptr;
    std::vector<int> m_selectFields;
    std::vector<int> m_selectColumns;
    std::vector<int> m_sortColumns;
    std::vector<int> m_sortDirections;
    std::vector<CValidate*> m_validators; // owned
    std::vector<void*> m_filterValues;
    std::vector<int> m_filterColumns;
    std::vector<int> m_filterFields;
    std::vector<int> m_filterTypes;
    std::vector<int> m_keyFields;
    std::vector<int> m_keyTypes;
    CEDIObRow* m_pCurrentRow = nullptr;
    BOOL m_bFreeingRows = FALSE;
    std::vector<IObjectManager*> m_relatedManagers;
    std::vector<CEDIObject*> m_childObjects; // owned
    CEDIObSet* m_pSet = nullptr;
    BOOL m_bFilterBuilt = FALSE;
    BOOL m_bHasRecords = FALSE;
    // The recordset holds the result Open ran on the object's filter, and (on a forward-only set, where
    // only that tells) has not moved since: a read of all rows then reads every record under the filter.
    BOOL m_bSetHoldsOpenResult = FALSE;
    BOOL m_bSetMovedSinceOpen = FALSE;
    CStoredKeysRead m_storedKeysRead;
    BOOL m_bLockable = FALSE;
    IObjectManager* m_pManager = nullptr;
    EDIObjectContext* m_pContext = nullptr;
    CEDIObRow* m_pWalkRow = nullptr;
    std::string* m_pExportKey = nullptr; // owned
    CExportRelatedRows* m_pExportRelatedRows = nullptr;
    BOOL m_bKeepLock = TRUE;
    BOOL m_bInsertRefused = FALSE;
    BOOL m_bReportExisting = TRUE;
    BOOL m_bImportsWholeTable = FALSE;
    BOOL m_bImportPrepared = FALSE;
    BOOL m_bModified = FALSE;
    int m_nOperation = opNone;
};
