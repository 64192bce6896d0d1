// CEDIObManager: the document behind an object editor window and behind every operation that a list or
// tree window runs over its selected rows. It owns the stored object of one object type of one system,
// the list of selected objects (each known by its key values) and the bookkeeping of one object action at
// a time. An editor's manager loads, locks, shows and saves the object in its own editor frame; a batch
// manager runs one operation over the selection and is deleted by its caller.
#pragma once

#include "core/EDIObject.h"
#include "core/ObjectManager.h"
#include "core/StoredRowIndex.h"
#include "platform/base/Types.h"
#include "platform/ui/Document.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CEDILogicalDB;
class CEDIObSet;
class CEIFile;
class IEditorPages;
class IImportDecider;
class IExportFiles;
class IImportRecordReader;
class SelectionEntry;
struct BatchOperation;
struct BatchSteps;
struct ExportRun;
enum BatchOperationIndex : int;

class CEDIObManager : public CDocument, public IObjectManager {
    DECLARE_DYNCREATE(CEDIObManager)

public:
    // Object action codes.
    enum Action : int {
        actionNone = 0,
        actionNew = 1,
        actionOpen = 2,
        actionCopy = 3,
        actionRename = 4,
        actionDelete = 5,
        actionUnlock = 6,
        actionExport = 7,
        actionImport = 8,
        actionPrint = 9,
        actionPrintPreview = 10,
        actionUsages = 13,
        actionCompile = 14,
        actionCreateStandard = 16,
        actionStandardNotes = 17
    };
    // Asked when a selected object cannot be found; the id after it is the variant without a question.
    static constexpr UINT kNotAvailableMessage = 11511;
    // What ExportToFile writes into: a file the user chooses for the selection, a new temporary file for one
    // object copied into another system, or the caller's file for a whole table (release migration).
    enum ExportKind : int { exportChosenFile = 0, exportTemporaryFile = 1, exportWholeTable = 2 };
    // Kind under which the document registers as an open object.
    static constexpr int kRegistryKind = 4;
    static constexpr const char* kSourceName = "Ediobmgr";

    CEDIObManager();
    ~CEDIObManager() override;
    CEDIObManager(const CEDIObManager&) = delete;
    CEDIObManager& operator=(const CEDIObManager&) = delete;

    // ---- set-up and selection ----
    // Creates the managed object of the type through the factory, binds it to the system and registers
    // the document; a given parent object is attached. FALSE when a step fails.
    BOOL Init(CEDILogicalDB* system, int objectType, CEDIObject* parent) override;
    // Empties the selection and sets the key columns (fields of the object when byFieldIndex) and their
    // types (from the object or the table when none are given); no keys: the table's key columns.
    BOOL InitSelectionKeys(const std::vector<int>* keys, const std::vector<int>* types,
                           BOOL byFieldIndex) override;
    BOOL AddSelection(const std::vector<const void*>& keyValues) override;
    // Frees the current entry; returns the entry that took its place.
    SelectionEntry* RemoveCurrentSelection();
    SelectionEntry* GetCurrentSelection() const;
    SelectionEntry* SelectFirst();
    SelectionEntry* SelectLast();
    SelectionEntry* SelectNext();
    SelectionEntry* SelectPrevious();
    BOOL HasNextSelected() const;
    // More than one object is selected and the current one is not the first.
    BOOL HasPreviousSelected() const;
    void ClearSelections();
    int GetSelectionCount() const { return int(m_selections.size()); }
    const std::vector<int>& GetKeyColumns() const { return m_keyColumns; }
    const std::vector<int>& GetKeyTypes() const { return m_keyTypes; }

    // Restriction parameters of the list's query, kept for whoever asks.
    BOOL SetParameters(const std::vector<const void*>& values, const std::vector<int>& columns,
                       const std::vector<int>& types);
    BOOL AddParameter(const void* value, int column, int type);
    void ClearParameters();
    void GetParameterArrays(const std::vector<void*>*& values, const std::vector<int>*& columns,
                            const std::vector<int>*& types) const;

    BOOL AttachObject(CEDIObject* object);
    void DetachObject(CEDIObject* object) override;
    BOOL IsAttachedOnce() const override { return m_attachedObjects.size() < 2; }

    // ---- loading and editing ----
    // Opens the object on the entry's key values (nullptr: the whole table). With skipMissing a missing
    // object is asked about and skipped. FALSE when the open failed or a missing object ended the load.
    BOOL LoadSelection(const SelectionEntry* entry, BOOL skipMissing);
    BOOL LoadCurrent(BOOL skipMissing);
    BOOL LoadFirst(BOOL skipMissing);
    BOOL LoadLast(BOOL skipMissing);
    BOOL LoadNext(BOOL skipMissing);
    BOOL LoadPrevious(BOOL skipMissing);
    // The action New: a new object preset with the key values, in its editor window.
    BOOL OpenObject(const std::vector<const void*>* values, const std::vector<int>* fields,
                    const std::vector<int>* types, BOOL byFieldIndex) override;
    BOOL OnOpenDocument(const char* pathName) override;
    BOOL MoveFirst();
    BOOL MoveLast();
    BOOL MoveNext();
    BOOL MovePrevious();
    BOOL OpenEditorFrame();

    // ---- the save ----
    BOOL QuerySaveObject(BOOL finishing, BOOL allowDiscard) override;
    BOOL SaveObject(BOOL finishing, BOOL checkConnection) override;
    BOOL WriteObject(BOOL finishing);
    BOOL CommitObject(BOOL finishing);
    BOOL AfterSave(BOOL finishing);
    BOOL OnSaveDocument(const char* pathName) override;
    BOOL CanCloseFrame(CFrameWnd* frame) override;
    BOOL SaveModified() override;

    // ---- document ----
    // With a text, the title; nullptr builds "system - type - key text" ("<untitled>" for a new object).
    void SetTitle(const char* text);
    void SetTitle(const std::string& title) override;
    void SetModifiedFlag(BOOL modified = TRUE) override;
    void DeleteContents() override;

    // ---- queries ----
    CEDIObject* GetObject() const override { return m_pObject.get(); }
    EDIObjectContext* GetContext() { return &m_context; }
    CEDILogicalDB* GetSystem() const { return m_context.system; }
    BOOL IsEditable() const override { return m_bEditable; }
    void SetEditable(BOOL editable) override { m_bEditable = editable; }
    int GetAction() const { return m_nAction; }
    BOOL IsNewObject() const { return m_bNewObject; }
    // TRUE while the editor shows an object the user created in it, even once that object has been stored
    // (the Create a Map wizard stores the map before its editor opens): such an editor starts on its first
    // page.
    BOOL IsCreatedInEditor() const { return m_bCreatedInEditor; }
    int GetObjectType() const { return m_nObjectType; }
    BOOL IsOwnTransaction() const { return m_bOwnTransaction; }
    void SetOwnTransaction(BOOL own) { m_bOwnTransaction = own; }
    IEditorPages* GetEditorPages() const { return m_pEditView; }
    // TRUE while a save takes the pages' values and validates the object.
    BOOL IsSaving() const { return m_bSaving; }
    BOOL CanPrint() { return m_pObject && m_pObject->CanPrint(); }
    BOOL CanCompile() { return m_pObject && m_pObject->CanCompile(); }
    BOOL CanCreateStandard() { return m_pObject && m_pObject->CanCreateStandard(); }
    BOOL CanShowUsages() { return m_pObject && m_pObject->CanShowUsages(); }
    int GetPageKind() { return m_pObject ? m_pObject->GetListObjectType() : -1; }

    // ---- batch operations over the selection ----
    BOOL UnlockSelected();
    BOOL DeleteSelected();
    BOOL RenameSelected();
    BOOL CopySelected();
    BOOL CreateStandardFromADF() override;
    // notAvailableMessage -1 keeps the manager's own "not available" message.
    BOOL CompileSelected(BOOL currentOnly, int notAvailableMessage);
    BOOL PrintSelected(BOOL currentOnly, const std::string* previewTitle);
    BOOL PreviewSelected(BOOL currentOnly);
    BOOL ShowUsages(BOOL currentOnly);
    BOOL ShowStandardNotes(BOOL currentOnly);

    // ---- exports ----
    // Writes each selected object with everything that belongs to it, followed by a trailer, into the file
    // (nullptr: a file of the operation's own, opened as the kind says). Each root record is locked while it
    // is written; one held by another user ends the export with 11574. FALSE when a step failed.
    BOOL ExportToFile(int kind, CEIFile* file);
    // Copies the selected objects into the target (nullptr: the user chooses it) one by one through a
    // temporary file, which is always removed; the first failure or Cancel ends the run.
    BOOL ExportToSystem(CEDILogicalDB* target);

    // ---- imports ----
    // Stores one record of an export/import file as a row of the object, inside the importer's
    // transaction: a new row, the existing object written over in place, or, when the importer agrees,
    // the existing object replaced. TRUE also when the record was passed over (a kind never imported, a
    // replacement refused).
    BOOL ImportRecord(const std::string& record, CEIFile* file, IImportDecider* importer, BOOL updateInPlace);
    // Parses the record into the import row (handed back in row) and tells whether the system holds an
    // object of its key. Nothing is stored.
    BOOL ImportObject(const std::string& record, BOOL* exists, CEIFile* file, CEDIObRow** row);
    // Imports a whole file as one object of the manager's type in a transaction of its own; the object
    // kind takes its identity and contents from the file. 11513 on success.
    BOOL ImportObjectFile(CEIFile* file, const std::string& path);
    // Opens the row's object filtered by the row's key values; without `execute` the filter is set and no
    // statement runs (the object then has no records).
    BOOL OpenByRowKey(CEDIObRow* row, BOOL rebuild, BOOL resetRows, BOOL execute = TRUE);
    // Reads the keys of the stored rows of the object's table once, for an import of many records of the
    // kind: a record imported next is looked for in the database only when its key may be stored (read,
    // or imported before it). FALSE after a reported failure.
    BOOL IndexStoredKeys();
    // Whether the key of the record imported last was new to that index: no stored row and no record
    // imported before it had that key.
    BOOL ImportedNewKey() const { return m_bImportKeyNew; }

private:
    BOOL MoveTo(BOOL (CEDIObManager::*load)(BOOL));
    BOOL OpenWithEntry(const SelectionEntry* entry);
    int AskAboutObject(UINT id, const SelectionEntry* entry);
    std::string FormatEntry(const SelectionEntry* entry);
    std::string GetSystemName() const;
    BOOL RebuildSelectionFromRow();
    BOOL CheckConnection();
    // Begins the status output and writes the title; FALSE when there is no status window.
    BOOL BeginStatus(const BatchOperation& operation);
    BOOL RunSelectionLoop(const BatchOperation& operation, const BatchSteps& steps, BOOL currentOnly,
                          BOOL withStatus);
    BOOL RunOverSelection(BatchOperationIndex index, const std::function<BOOL()>& run);
    BOOL RenameOrCopy(int action);
    BOOL CompileOwnSelection(BOOL currentOnly);
    BOOL CompileThrough(int compileType, BOOL currentOnly);
    BOOL ShowList(int action, BOOL currentOnly);
    // Opens the file an export of that kind writes into; FALSE after a report or on Cancel.
    BOOL OpenExportFile(int kind, IExportFiles& files, CEIFile& file);
    // The export of the object the manager has loaded, its trailer after it; canceled tells a Cancel in the
    // status window from a failure.
    BOOL ExportLoadedObject(int kind, IExportFiles& files, CEIFile& file, ExportRun& run,
                            CEDIObRow*& exportRow, BOOL statusShown, BOOL& canceled);
    // One selected object through a temporary file into the target.
    BOOL CopyToSystem(const SelectionEntry& entry, IExportFiles& files, CEDILogicalDB& target);
    // Action 8 on an editable object, the selection freed.
    void BeginImportAction();
    // The import row (every field bound) and the existing row, made on first use and kept afterwards.
    BOOL PrepareImportRows();
    // The import row as a new record: defaults, except for the fields a record of this release carries.
    BOOL InitImportRow(CEIFile& file);
    // Whether the row still belongs to the object (a reset frees its rows).
    BOOL OwnsRow(const CEDIObRow* row) const;
    // TRUE when the manager has its record reader; else FALSE after a report.
    BOOL HasRecordReader();
    // The stored record of the import row's key: read into the existing row, found tells whether there is
    // one; FALSE after a report.
    BOOL ReadExistingRecord(BOOL& found, BOOL& locked);
    // Whether a record of the row's key may be stored: always without the key index; a key the index has
    // not met is added to it, as its record is about to be stored.
    BOOL KeyMayBeStored(CEDIObRow& row, BOOL& may);
    // Without a key index of the whole table: the keys of the stored rows that share the row's first key
    // value (its owner: a dictionary, a map) read into the index once, when the key has more fields than
    // that one. The records of one owner are then looked for in the database only where the index says
    // they may be stored, instead of a read per record that would also send the rows waiting in a batch.
    // FALSE after a reported failure.
    BOOL IndexOwnerKeys(CEDIObRow& row);
    void FreeImportChildren();

    BOOL m_bRegistered = FALSE;
    BOOL m_bEditable = TRUE;
    BOOL m_bNewObject = FALSE;
    BOOL m_bCreatedInEditor = FALSE;
    BOOL m_bKeysByFieldIndex = TRUE;
    BOOL m_bApplyKeyFilter = TRUE;
    BOOL m_bOwnTransaction = TRUE;
    BOOL m_bCloseAfterSave = FALSE;
    BOOL m_bSaving = FALSE;
    BOOL m_bImportKeyNew = FALSE;
    int m_nAction = actionNone;
    int m_nObjectType = -1;
    UINT m_nNotAvailableMsg = kNotAvailableMessage;
    std::unique_ptr<CEDIObject> m_pObject;
    std::unique_ptr<CEDIObSet> m_pKeySet;
    IEditorPages* m_pEditView = nullptr;
    CDocTemplate* m_pEditTemplate = nullptr;
    EDIObjectContext m_context;
    std::vector<CEDIObject*> m_attachedObjects;
    int m_nCurrent = -1;
    std::vector<std::unique_ptr<SelectionEntry>> m_selections;
    std::vector<int> m_keyColumns;
    std::vector<int> m_keyTypes;
    std::vector<int> m_paramColumns;
    std::vector<int> m_paramTypes;
    std::vector<void*> m_paramValues; // owned
    // Parses imported records; made by Init.
    std::unique_ptr<IImportRecordReader> m_pFormatter;
    // Rows of the object that imports use again for every record.
    CEDIObRow* m_pImportRow = nullptr;
    CEDIObRow* m_pExistingRow = nullptr;
    // A stored record was read into the existing row since the import rows were last prepared.
    BOOL m_bExistingRowRead = FALSE;
    // The keys of the stored rows, once IndexStoredKeys (the whole table) or IndexOwnerKeys (the rows of
    // one owner, whose value's text is kept) has read them.
    std::unique_ptr<CStoredRowIndex> m_pStoredKeys;
    std::optional<std::string> m_indexedOwner;
};
