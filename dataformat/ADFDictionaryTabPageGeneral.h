// CADFDictionaryTabPageGeneral: the General page (dialog 263) of a data-format dictionary (kind 400): its
// name and description, the import of a COBOL copybook whose records, structures, fields and code lists are
// made when the dictionary is saved, shortcuts to new data formats and record-ID infos, and the "List Of"
// buttons that show the dictionary's members in a query window.
#pragma once

#include "dataformat/ADFCopybookImport.h"
#include "dataformat/ADFCopybookObjects.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlComboBox.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIEditTabPage.h"

#include <string>

class CObjectChange;

class CADFDictionaryTabPageGeneral : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CADFDictionaryTabPageGeneral)

public:
    static constexpr UINT kDialogId = 263;
    enum Control : int {
        kNameEdit = 1341,
        kDescriptionEdit = 1343,
        kImportButton = 1772,
        kCopybookEdit = 1771,
        kFormatCombo = 1364,
        kNewFormatButton = 1776,
        kRecordIdCombo = 1658,
        kNewRecordIdButton = 1774,
        kConvertCheck = 1753,
        kPrefixEdit = 1769,
        kStartingNumberEdit = 1770,
        kFormatsButton = 1705,
        kLoopsButton = 1707,
        kRecordsButton = 1709,
        kStructuresButton = 1711,
        kFieldsButton = 1713,
        kNameMarker = 1349,
        kRecordIdMarker = 1354,
    };

    CADFDictionaryTabPageGeneral();
    ~CADFDictionaryTabPageGeneral() override;

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    BOOL SavePage() override;
    void OnSaved(BOOL saved) override;
    BOOL ReleasePage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;
    void OnObjectNotify(const ObjectNotice* notice) override;

    // The command handlers.
    void OnImportCopybook();
    void OnDataFormatDropDown();
    void OnDataFormatSelected();
    void OnRecordIDInfoDropDown();
    void OnConvert88s();
    void OnNewDataFormat();
    void OnNewRecordIDInfo();
    void OnListOf(int buttonId);

    // Parses the copybook and keeps its items for the save; the import's messages go to the status window.
    BOOL ImportCopybook();
    // Turns the imported items into the dictionary's rows; FALSE stops the save.
    BOOL CreateCopybookObjects();

    void SetCopybookPath(const std::string& path) { m_copybookPath = path; }
    BOOL IsImported() const { return m_bImported; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void EnableCopybookControls(BOOL editable);
    void EnableListButtons(BOOL enable);
    void Enable(int controlId, BOOL enable);
    // Opens an editor of a new object of the kind, its key preset with the values of the key fields; FALSE
    // when it did not open.
    BOOL OpenNewEditor(int kind, const std::vector<std::string>& keyValues);
    // The record-ID info that "New..." made is stored: its name becomes the combo's choice.
    void SelectNewRecordIdInfo(const CObjectChange& change);
    BOOL OpenChildObjects();
    void CloseEditor();

    CCtlBoundEdit m_nameEdit;
    CCtlBoundEdit m_descriptionEdit;
    CCtlBoundEdit m_prefixEdit;
    CCtlBoundEdit m_startingNumberEdit;
    CCtlComboBox m_formatCombo;
    CCtlComboBox m_recordIdCombo;
    CCtlKeyMarker m_nameMarker;
    CCtlKeyMarker m_recordIdMarker;

    std::string m_dictionaryName;
    std::string m_formatName;
    std::string m_recordIdInfoName;
    std::string m_copybookPath;
    std::string m_prefix;
    std::string m_startingNumber;
    BOOL m_bImported = FALSE;
    int m_convert88s = 0;
    BOOL m_bRecordIdListLoaded = FALSE;
    // Set by "New..." beside the record-ID combo: the first record-ID info stored afterwards is the one made
    // there, and the combo takes its name.
    BOOL m_bAwaitingNewRecordId = FALSE;
    BOOL m_bFormatListLoaded = FALSE;
    BOOL m_bChildrenOpen = FALSE;

    CADFCopybookImport m_import;
    CADFCopybookObjects m_objects;
};
