// CMapDlgCmdEdit: the modeless editor in which the user writes or changes one node of the command tree (a
// command, a comment, or a group's description). The node keeps its command in stored form (reference
// tokens); the editor shows the display form (paths and variable names), turns it back on Apply through the
// reference map it keeps, checks the syntax, takes dragged items and variables, and hands the result to the
// tree as a change or an insertion request. Its variants (MapDlgCmdEditVariants.h) only choose the template,
// the control ids, whether the keyword stands apart from its parameters, and the Repeat button.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "editor/DocDefDropTarget.h"
#include "editor/EDIDialog.h"

#include <map>
#include <string>

class CDocumentItem;
class CMapNode;
class CView;
struct DragEventInfo;

// What tells the variants apart.
struct MapCmdEditVariant {
    const char* registrationKey;
    UINT labelId;
    UINT editId;
    UINT keywordLabelId;    // 0: the keyword is part of the edited text
    UINT messageLineId;     // 0: none
    UINT commentTemplateId; // the variant's comment template has no message line; 0 when it has none
    UINT repeatId;          // 0: no Repeat button
    BOOL keywordEveryExchange;
};

class CMapDlgCmdEdit : public CEDIDialog {
    DECLARE_DYNAMIC(CMapDlgCmdEdit)

public:
    static constexpr const char* kModule = "MapDlgCmdEdit.cpp";
    static constexpr int kGroupTextLimit = 2048;
    // Drag origins (the source pane's kind).
    static constexpr int kSourceDefinition = 4;
    static constexpr int kTargetDefinition = 5;
    static constexpr int kCommandTree = 7;
    static constexpr int kGlobalVariable = 8;
    static constexpr int kLocalVariable = 9;
    static constexpr int kSpecialVariable = 10;
    // The text shown when a typed element path was never dropped.
    static constexpr const char* kDragElementsText =
        "Elements must be dragged to the command editor for now.  Please re-enter the element path by "
        "dragging it and dropping it on the command wizard.";

    CMapDlgCmdEdit(UINT templateId, CWnd* owner, const MapCmdEditVariant& variant);
    ~CMapDlgCmdEdit() override;

    // Takes the node (or the insertion position), reads its texts, registers, creates the modeless window
    // and tells the owner. On FALSE the caller deletes the editor.
    virtual BOOL Open(CView* editorView, CMapNode* node, BOOL editable, UINT positionMessage,
                      CMapNode* target, const char* keyword, const char* initialText, BOOL isCommand,
                      BOOL isGroup);
    // Sets the drag record's effect: 1 when the dragged item may be dropped here, else 0.
    virtual void CanAcceptDrop(DragEventInfo& info);

    // The steps of Open before the window exists: the node's texts split and mapped; FALSE after a report.
    BOOL Prepare(CView* editorView, CMapNode* node, BOOL editable, UINT positionMessage, CMapNode* target,
                 const char* keyword, const char* initialText, BOOL isCommand, BOOL isGroup);
    // Keyword, separator (a blank when none) and parameters; the parameters alone without a keyword.
    std::string ComposeDisplayText() const;
    // The display text checked and turned into the request to the owner; the dialog stays open on FALSE.
    BOOL Apply();
    // The whole display text in stored form through the reference map and the owner; FALSE after a report
    // (the message text then holds what was reported) or, without a report, when the owner did not answer.
    BOOL ConvertToStoredForm();
    // A block keyword typed as the first word where only a plain command may stand is refused (15941).
    BOOL CheckFirstKeyword();
    // The dragged item's reference made known to the owner and entered in the map.
    BOOL RegisterDroppedItem(const CDocumentItem& item);
    // Whether the item may be dropped on an editor opened from `editorView`.
    static BOOL AcceptsItem(const CDocumentItem& item, const CView* editorView);

    void SetParameterText(const std::string& text) { m_strParameterText = text; }
    void SetDisplayText(const std::string& text) { m_strDisplayText = text; }
    const std::string& GetKeyword() const { return m_strKeyword; }
    const std::string& GetParameterText() const { return m_strParameterText; }
    const std::string& GetSeparator() const { return m_strSeparator; }
    const std::string& GetStoredText() const { return m_strStoredText; }
    const std::string& GetMessageText() const { return m_strMessageText; }
    const std::map<std::string, std::string>& GetReferenceMap() const { return m_referenceMap; }
    UINT GetPositionMessage() const { return m_nPositionMessage; }
    CMapNode* GetTargetNode() const { return m_pTargetNode; }
    BOOL IsEditable() const { return m_bEditable; }
    const MapCmdEditVariant& GetVariant() const { return m_variant; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The owner closes its open editor with WM_CLOSE: at once, the owner still being there.
    void OnClose() override;

private:
    static constexpr UINT kCloseLater = WM_USER + 23;
    static constexpr UINT kCloseCommand = 1023;

    BOOL SplitCommand();
    BOOL BuildReferenceMap();
    // Reports a tokenizer failure (15931) and keeps the reported text.
    void ReportTokenizerFailure(const std::string& tokenizerMessage);
    void KeepLastMessage();
    void SetLabelsAndCaption();
    void OnRepeat();
    BOOL OnDrop(DragEventInfo* info);
    void OnDragOver(DragEventInfo* info);
    void InsertPath(const std::string& path);
    void ShowMessageLine();
    // Saves the state, tells the owner, destroys the window and deletes the editor.
    void Close();

    int m_nSelStart = 0;
    int m_nSelEnd = 0;
    CWnd* m_pOwner;
    CView* m_pEditorView = nullptr;
    CMapNode* m_pNode = nullptr;
    CMapNode* m_pTargetNode = nullptr;
    BOOL m_bEditable = FALSE;
    BOOL m_bIsCommand = TRUE;
    BOOL m_bIsGroup = FALSE;
    std::string m_strRegistrationKey;
    std::string m_strTypeCode;
    std::string m_strSubTypeCode;
    UINT m_nMessageControlId = 0;
    UINT m_nEditControlId = 0;
    UINT m_nPositionMessage;
    int m_nVersion = -1;
    BOOL m_bSplit;
    std::string m_strDisplayText;
    std::string m_strStoredText;
    std::string m_strMessageText;
    std::string m_strKeyword;
    std::string m_strParameterText;
    std::string m_strNextKeyword;
    std::string m_strInitialParameterText;
    std::string m_strSeparator;
    std::map<std::string, std::string> m_referenceMap;
    CCtlBoundEdit m_edit;
    BOOL m_bDropTargetRegistered = FALSE;
    CDocDefDropTarget m_dropTarget;
    MapCmdEditVariant m_variant;
    BOOL m_bClosing = FALSE;
};
