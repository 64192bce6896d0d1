/*
 * Runs a modeless editor for one command, comment or group of a map. A command has two forms: the
 * display text with names, and the stored text in which each name is a numbered reference token;
 * m_referenceMap leads from the upper-cased name to the token. Prepare fills that map from an
 * existing node, and drops and name lookups add to it. Apply composes the display text, validates
 * and converts it, and sends the owner a change or insert request. Closing goes through a posted
 * message, because Close deletes the object.
 */
#include "mapedit/MapDlgCmdEdit.h"

#include "compile/language/MapCmdProcessor.h"
#include "compile/language/MapCmdTokenizer.h"
#include "editor/AppDragState.h"
#include "editor/DocumentItem.h"
#include "editor/DocumentItemDrags.h"
#include "editor/DragEventInfo.h"
#include "mapedit/MapCmdRequests.h"
#include "mapedit/MapNode.h"
#include "platform/base/Seams.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

#include <algorithm>
#include <array>

IMPLEMENT_DYNAMIC(CMapDlgCmdEdit, CEDIDialog)

namespace {
constexpr UINT kCannotExtract = 15931;
constexpr UINT kFormsDiffer = 15932;
constexpr UINT kCommandExpected = 15933;
constexpr UINT kTwoReferences = 15934;
constexpr UINT kInvalidCommand = 15935;
constexpr UINT kVariableNotUnique = 15936;
constexpr UINT kVariableNotFound = 15938;
constexpr UINT kPathInTwoDefinitions = 15940;
constexpr UINT kBlockKeyword = 15941;

// The block keywords that only the tree's own insertions may put first, with the word the user is told.
struct BlockKeyword {
    int kind;
    const char* word;
};
constexpr std::array<BlockKeyword, 6> kBlockKeywords = {{{kTokIf, "If"},
                                                         {kTokElseIf, "ElseIf"},
                                                         {kTokElse, "Else"},
                                                         {kTokEndIf, "EndIf"},
                                                         {kTokQualify, "Qualify"},
                                                         {kTokDefault, "Default"}}};

bool IsIfInsertion(UINT message) {
    // Relies on the If insertion messages being numbered without a gap from the first to the last
    // one named here.
    return message >= WM_MAPCMD_INSERTIFWITHIN && message <= WM_MAPCMD_INSERTIFBEFORE;
}

bool IsQualifyInsertion(UINT message) {
    return message == WM_MAPCMD_INSERTQUALIFY || message == WM_MAPCMD_INSERTQUALIFYAFTER;
}

std::string ReferenceToken(int id) {
    // Id 12 becomes a backslash, 12 and two backslashes.
    return "\\" + std::to_string(id) + "\\\\";
}

// The byte offset of the character at `index` of UTF-8 text (the edit control counts characters).
std::size_t ByteOffset(const std::string& text, int index) {
    std::size_t at = 0;
    // Each round steps over one lead byte and its continuation bytes. In "aéb" index 2 gives
    // offset 3, because "é" takes two bytes. An index past the end gives the size of the text.
    for (int seen = 0; at < text.size() && seen < index; ++seen) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
    }
    return at;
}

int CharacterCount(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx and are left out, so the result is in the units
    // the edit control uses for its selection.
    return int(std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

UINT ClipboardFormat() {
    IAppDragState* state = GetAppDragState();
    return state ? state->GetClipboardFormat() : 0;
}

DragEventInfo* InfoOf(LPARAM lParam) {
    return PointerOf<DragEventInfo>(std::uintptr_t(lParam));
}

// What a drop puts into the text: an element's path by its names, a variable's name.
std::string DroppedText(const CDocumentItem& item) {
    // RegisterDroppedItem files the reference under this same text in upper case. If the two
    // differed, ConvertToStoredForm would not find the entry for what was inserted.
    const int kind = item.GetKind();
    const bool variable = kind == CMapDlgCmdEdit::kGlobalVariable || kind == CMapDlgCmdEdit::kLocalVariable ||
                          kind == CMapDlgCmdEdit::kSpecialVariable;
    return variable ? item.GetLabelPath() : item.GetNamePath();
}
} // namespace

CMapDlgCmdEdit::CMapDlgCmdEdit(UINT templateId, CWnd* owner, const MapCmdEditVariant& variant)
    : CEDIDialog(templateId, owner), m_pOwner(owner), m_strRegistrationKey(variant.registrationKey),
      m_nPositionMessage(WM_MAPCMD_CHANGE), m_bSplit(variant.keywordLabelId != 0), m_variant(variant) {
    // With id 0 ShowMessageLine does nothing, which is how the comment template goes without a
    // message line.
    m_nMessageControlId = templateId == variant.commentTemplateId ? 0 : variant.messageLineId;
    // Close ends in "delete this", so it gets a message of its own: the handler that posted it has
    // returned by the time the object goes.
    MapMessage(kCloseLater, [this](WPARAM, LPARAM) {
        Close();
        return 0;
    });
    // Entering offers no effect yet; the item is first examined in OnDragOver.
    MapMessage(WM_DRAG_ENTER, [](WPARAM, LPARAM lParam) {
        if (DragEventInfo* info = InfoOf(lParam))
            info->dropEffect = DROPEFFECT_NONE;
        return LRESULT(1);
    });
    MapMessage(WM_DRAG_OVER, [this](WPARAM, LPARAM lParam) {
        if (DragEventInfo* info = InfoOf(lParam))
            OnDragOver(info);
        return LRESULT(1);
    });
    MapMessage(WM_DRAG_DROP, [this](WPARAM, LPARAM lParam) { return LRESULT(OnDrop(InfoOf(lParam))); });
    // Ends the drag image only when no effect was chosen; OnDrop ends it itself.
    MapMessage(WM_DRAG_DROPEX, [](WPARAM, LPARAM lParam) {
        if (DragEventInfo* info = InfoOf(lParam); info != nullptr && info->dropEffect == DROPEFFECT_NONE)
            CImageList::EndDrag();
        return LRESULT(1);
    });
    MapMessage(WM_DRAG_LEAVE, [](WPARAM, LPARAM) { return LRESULT(1); });
}

CMapDlgCmdEdit::~CMapDlgCmdEdit() {
    // Close clears this flag after revoking, so the target is not revoked a second time here.
    if (m_bDropTargetRegistered)
        m_dropTarget.Revoke();
}

// ---- opening ----

BOOL CMapDlgCmdEdit::Prepare(CView* editorView, CMapNode* node, BOOL editable, UINT positionMessage,
                             CMapNode* target, const char* keyword, const char* initialText, BOOL isCommand,
                             BOOL isGroup) {
    m_pEditorView = editorView;
    m_pNode = node;
    m_bEditable = editable;
    m_nPositionMessage = positionMessage;
    m_pTargetNode = target;
    // An existing node decides what it is; the two arguments count only when a new node is to be
    // made.
    m_bIsCommand = node != nullptr ? node->IsCommand() : isCommand;
    m_bIsGroup = node != nullptr ? node->IsGroup() : isGroup;
    m_strTypeCode = m_bIsCommand ? "C" : "T";
    if (keyword != nullptr)
        m_strKeyword = keyword;
    // Apply puts this keyword into the editor after a successful insertion: an If is followed by
    // ElseIf, anything else by the same keyword again.
    m_strNextKeyword = IsIfInsertion(positionMessage) ? std::string("ElseIf") : m_strKeyword;
    // The initial text is kept apart from the edited one, so that Apply can bring it back for the
    // next insertion.
    if (initialText != nullptr)
        m_strInitialParameterText = m_strParameterText = initialText;
    if (node == nullptr)
        return TRUE;
    // Groups are tested first because a command group is also flagged as a command, yet its text
    // is a free description that must not be split into tokens.
    if (m_bIsGroup) {
        m_strParameterText = node->GetText();
    } else if (m_bIsCommand) {
        if (!SplitCommand() || !BuildReferenceMap())
            return FALSE;
    } else if (!node->GetJoinedComment(m_strParameterText)) {
        return FALSE;
    }
    m_strMessageText = node->GetErrorText();
    return TRUE;
}

BOOL CMapDlgCmdEdit::Open(CView* editorView, CMapNode* node, BOOL editable, UINT positionMessage,
                          CMapNode* target, const char* keyword, const char* initialText, BOOL isCommand,
                          BOOL isGroup) {
    // Preparation comes before registration and window creation, so a node that cannot be read
    // leaves nothing to release.
    if (!Prepare(editorView, node, editable, positionMessage, target, keyword, initialText, isCommand,
                 isGroup))
        return FALSE;
    if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
        if (!registry->RegisterObject(this, kStateKind, m_strRegistrationKey))
            return FALSE;
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    if (!Create(m_nTemplateId, m_pOwner)) {
        ReleaseState(FALSE);
        return FALSE;
    }
    PlaceWindow();
    // The owner receives the editor's address here and the same address again in Close, just
    // before the object is deleted.
    if (m_pOwner != nullptr)
        m_pOwner->SendMessage(WM_MAPCMD_EDITOROPENED, m_nTemplateId, reinterpret_cast<LPARAM>(this));
    return TRUE;
}

void CMapDlgCmdEdit::KeepLastMessage() {
    // Takes whatever was logged last, so it must follow directly on the report it is meant to
    // show.
    m_strMessageText = GetMessageLog().GetLastMessage();
}

void CMapDlgCmdEdit::ReportTokenizerFailure(const std::string& tokenizerMessage) {
    GetMessageLog().ReportMessage(kModule, __LINE__, kCannotExtract, tokenizerMessage);
    KeepLastMessage();
}

// Fetches both forms of the node's command and, in variants with a keyword label, divides the
// display text into keyword, separator and parameters. With two blanks after the keyword, the
// separator holds two blanks and ComposeDisplayText puts them back.
BOOL CMapDlgCmdEdit::SplitCommand() {
    m_strDisplayText = m_pNode->GetText();
    if (!m_pNode->GetJoinedCommand(m_strStoredText))
        return FALSE;
    if (!m_bSplit) {
        m_strParameterText = m_strDisplayText;
        return TRUE;
    }
    CMapCmdTokenizer tokenizer(m_strDisplayText, 0, TRUE);
    CMapCmdToken token;
    if (!tokenizer.NextToken(token)) {
        ReportTokenizerFailure(tokenizer.GetMessage());
        return FALSE;
    }
    if (token.GetCategory() != kCatCommand) {
        // The editor still opens, with nothing in it, so that the user can write the command anew.
        GetMessageLog().ReportMessage(kModule, __LINE__, kCommandExpected);
        m_strKeyword.clear();
        m_strParameterText.clear();
        return TRUE;
    }
    m_strKeyword = token.GetText();
    const std::string rest = m_strDisplayText.substr(std::size_t(tokenizer.GetPosition()));
    m_strParameterText = str::TrimLeft(rest);
    // Failing to read a second token is no error: the separator stays empty and ComposeDisplayText
    // uses a single blank.
    if (tokenizer.NextToken(token))
        m_strSeparator = token.GetLeadingText();
    return TRUE;
}

BOOL CMapDlgCmdEdit::BuildReferenceMap() {
    CMapCmdTokenizer display(m_strDisplayText, 0, TRUE);
    CMapCmdTokenizer stored(m_strStoredText, 0, TRUE);
    for (;;) {
        CMapCmdToken storedToken;
        CMapCmdToken displayToken;
        if (!stored.NextToken(storedToken)) {
            ReportTokenizerFailure(stored.GetMessage());
            return FALSE;
        }
        if (!display.NextToken(displayToken)) {
            ReportTokenizerFailure(display.GetMessage());
            return FALSE;
        }
        if (storedToken.GetCategory() == kCatEndOfLine)
            return TRUE;
        if (storedToken.GetCategory() == kCatReference) {
            // A reference may be shown either as a path or as a plain name, so both categories are
            // accepted.
            if (displayToken.GetCategory() != kCatReference && displayToken.GetCategory() != kCatName) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kFormsDiffer);
                return FALSE;
            }
            const std::string key = str::Upper(displayToken.GetText());
            const auto found = m_referenceMap.find(key);
            // One name cannot lead to two references, since the way back to the stored form starts
            // from the name alone. A repeated name with the same reference is fine, and emplace
            // then changes nothing.
            if (found != m_referenceMap.end() && found->second != storedToken.GetText()) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kTwoReferences);
                return FALSE;
            }
            m_referenceMap.emplace(key, storedToken.GetText());
            continue;
        }
        // Outside references the two forms must agree exactly, because ConvertToStoredForm copies
        // such tokens from the display text.
        if (storedToken.GetCategory() != displayToken.GetCategory() ||
            storedToken.GetKind() != displayToken.GetKind() ||
            storedToken.GetText() != displayToken.GetText()) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kFormsDiffer);
            return FALSE;
        }
    }
}

// ---- the dialog ----

BOOL CMapDlgCmdEdit::OnInitDialog() {
    m_edit.Attach(m_variant.editId, this, 0);
    CEDIDialog::OnInitDialog();
    m_nEditControlId = m_variant.editId;
    // Only group descriptions are limited in length here.
    if (m_bIsGroup)
        m_edit.LimitText(kGroupTextLimit);
    if (!m_bEditable) {
        m_edit.SetReadOnly(TRUE);
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(FALSE);
    }
    // The result is remembered so that only a successful registration is revoked later.
    m_bDropTargetRegistered = m_dropTarget.Register(this);
    SetLabelsAndCaption();
    ShowMessageLine();
    return TRUE;
}

void CMapDlgCmdEdit::SetLabelsAndCaption() {
    if (m_bSplit) {
        SetDlgItemText(int(m_variant.labelId), "Enter the parameters of the command:");
        SetDlgItemText(int(m_variant.keywordLabelId), m_strKeyword);
        return;
    }
    const char* label = m_bIsGroup     ? "Enter a brief Description:"
                        : m_bIsCommand ? "Enter a command:"
                                       : "Enter a comment:";
    SetDlgItemText(int(m_variant.labelId), label);
    // A plain command editor keeps the caption of its template; the other kinds share templates'
    // text and set their own.
    if (m_bIsGroup)
        SetWindowText(m_bIsCommand ? "Command Group Editor" : "Comment Group Editor");
    else if (!m_bIsCommand)
        SetWindowText("Comment Editor");
}

void CMapDlgCmdEdit::ShowMessageLine() {
    if (m_nMessageControlId != 0 && IsWindow())
        SetDlgItemText(int(m_nMessageControlId), m_strMessageText);
}

void CMapDlgCmdEdit::DoDataExchange(CDataExchange* exchange) {
    CEDIDialog::DoDataExchange(exchange);
    DDX_Text(exchange, int(m_variant.editId), m_strParameterText);
    // Apply may change the keyword after an insertion, and such variants show the new one with the
    // next UpdateData(FALSE).
    if (m_variant.keywordEveryExchange && !exchange->m_bSaveAndValidate)
        SetDlgItemText(int(m_variant.keywordLabelId), m_strKeyword);
}

BOOL CMapDlgCmdEdit::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    // The selection is saved as focus leaves the edit, for instance when the user turns to a tree
    // to start a drag. OnDragOver restores it, so the drop lands where the caret was.
    if (id == m_variant.editId && code == EN_KILLFOCUS && m_edit.IsWindow()) {
        m_edit.GetSel(m_nSelStart, m_nSelEnd);
        return TRUE;
    }
    // A repeat id of 0 means the variant has no such button, so it must not match a control with
    // id 0.
    if (code == BN_CLICKED && m_variant.repeatId != 0 && id == m_variant.repeatId) {
        OnRepeat();
        return TRUE;
    }
    if (code == BN_CLICKED && id == kCloseCommand) {
        PostMessage(kCloseLater);
        return TRUE;
    }
    return CEDIDialog::OnCommand(wParam, lParam);
}

// ---- Apply ----

std::string CMapDlgCmdEdit::ComposeDisplayText() const {
    // Without a keyword the text is used as it stands, with no blank put in front.
    if (m_strKeyword.empty())
        return m_strParameterText;
    return m_strKeyword + (m_strSeparator.empty() ? std::string(" ") : m_strSeparator) + m_strParameterText;
}

// Sets the sub type for block insertions and refuses the block keywords elsewhere. The insertion
// message alone decides: Qualify gives "Q", If gives "C" and ElseIf "D", whatever the first token
// is. For other messages the first token is looked up in kBlockKeywords, unless an existing block
// node is being changed.
BOOL CMapDlgCmdEdit::CheckFirstKeyword() {
    CMapCmdTokenizer tokenizer(m_strDisplayText, 0, TRUE);
    CMapCmdToken token;
    if (!tokenizer.NextToken(token)) {
        m_strMessageText = tokenizer.GetMessage();
        GetMessageLog().ReportMessage(kModule, __LINE__, kCannotExtract, m_strMessageText);
        return FALSE;
    }
    if (IsQualifyInsertion(m_nPositionMessage)) {
        m_strSubTypeCode = "Q";
        return TRUE;
    }
    if (IsIfInsertion(m_nPositionMessage)) {
        m_strSubTypeCode = "C";
        return TRUE;
    }
    if (m_nPositionMessage == WM_MAPCMD_INSERTELSEIF) {
        m_strSubTypeCode = "D";
        return TRUE;
    }
    // A block node being changed keeps the keyword it was made with.
    if (m_nPositionMessage == WM_MAPCMD_CHANGE && m_pNode != nullptr &&
        (m_pNode->IsQualify() || m_pNode->IsIf() || m_pNode->IsElseIfOrElse() || m_pNode->IsEndIf()))
        return TRUE;
    if (token.GetCategory() != kCatCommand)
        return TRUE;
    const auto* block = std::find_if(kBlockKeywords.begin(), kBlockKeywords.end(),
                                     [&](const BlockKeyword& row) { return row.kind == token.GetKind(); });
    if (block == kBlockKeywords.end())
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, kBlockKeyword, block->word);
    KeepLastMessage();
    return FALSE;
}

// Rebuilds the command with names replaced by reference tokens, keeping the text in front of each
// token so the spacing survives. With ORDER mapped to \12\\, "(Order" becomes "(\12\\". The result
// is collected in a local string, so a failure leaves m_strStoredText as it was.
BOOL CMapDlgCmdEdit::ConvertToStoredForm() {
    CMapCmdTokenizer tokenizer(m_strDisplayText, 0, TRUE);
    std::string stored;
    for (;;) {
        CMapCmdToken token;
        if (!tokenizer.NextToken(token)) {
            ReportTokenizerFailure(tokenizer.GetMessage());
            return FALSE;
        }
        const int category = token.GetCategory();
        if (category == kCatEndOfLine)
            break;
        if (category != kCatReference && category != kCatName) {
            stored += token.GetLeadingText() + token.GetText();
            continue;
        }
        stored += token.GetLeadingText();
        const std::string key = str::Upper(token.GetText());
        // Known names are settled first, whether path or variable, so the owner is asked at most
        // once for a name that it resolves.
        if (const auto found = m_referenceMap.find(key); found != m_referenceMap.end()) {
            stored += found->second;
            continue;
        }
        if (category == kCatReference) {
            // A path is only known by the drop that brought it; a typed one could name the wrong element.
            AfxMessageBox(kDragElementsText, MB_OK);
            m_strMessageText = kDragElementsText;
            return FALSE;
        }
        // What is left is a plain name that no drop or earlier lookup has explained; the owner is
        // asked for it in upper case.
        MapRefLookupRequest request;
        request.name = key;
        const LRESULT answer = m_pOwner != nullptr ? m_pOwner->SendMessage(WM_MAPCMD_REFERENCENAME, 0,
                                                                           reinterpret_cast<LPARAM>(&request))
                                                   : 0;
        // The variable attached to the answer belongs to this caller. It is deleted before the
        // result is judged, so that no early return leaks it.
        delete request.variable;
        if (answer == 0)
            return FALSE;
        if (request.error) {
            KeepLastMessage();
            return FALSE;
        }
        if (request.ambiguous || !request.found) {
            GetMessageLog().ReportMessage(kModule, __LINE__,
                                          request.ambiguous ? kVariableNotUnique : kVariableNotFound,
                                          token.GetText());
            KeepLastMessage();
            return FALSE;
        }
        const std::string reference = ReferenceToken(request.referenceId);
        // Remembered, so further uses of the name in this text need no new request.
        m_referenceMap.emplace(key, reference);
        stored += reference;
    }
    m_strStoredText = std::move(stored);
    return TRUE;
}

BOOL CMapDlgCmdEdit::Apply() {
    // Without a window the members are used as they are; with one, the edit's text is fetched
    // first.
    if (IsWindow() && !UpdateData(TRUE))
        return FALSE;
    m_strDisplayText = ComposeDisplayText();
    BOOL done = TRUE;
    // Comments and groups hold no references, so both of their forms are the same text.
    if (!m_bIsCommand || m_bIsGroup) {
        m_strStoredText = m_strDisplayText;
    } else {
        CMapCmdProcessor processor(nullptr, TRUE);
        // The syntax is judged before the keyword and the references, so text the processor
        // refuses does not lead to requests to the owner.
        if (!processor.ValidateCommandText(m_strDisplayText)) {
            m_strMessageText = processor.GetMessage();
            GetMessageLog().ReportMessage(kModule, __LINE__, kInvalidCommand, m_strMessageText);
            done = FALSE;
        } else {
            // A refused keyword skips the conversion, so its message is not replaced by a later
            // one.
            done = CheckFirstKeyword() && ConvertToStoredForm();
        }
    }
    if (done && m_nPositionMessage == WM_MAPCMD_CHANGE) {
        // The request lives on the stack, which is enough because SendMessage returns only after
        // the owner has handled it. An answer of 0 means the change was not made.
        MapCmdEditRequest request{m_pNode, m_strStoredText, m_strDisplayText, m_nVersion};
        done = m_pOwner != nullptr && m_pOwner->SendMessage(m_nPositionMessage, m_nTemplateId,
                                                            reinterpret_cast<LPARAM>(&request)) != 0;
    } else if (done) {
        // Group text skips CheckFirstKeyword, so its sub type is set here.
        if (m_bIsGroup)
            m_strSubTypeCode = "G";
        MapCmdInsertRequest request{m_pTargetNode, nullptr,          m_strStoredText, m_strDisplayText,
                                    m_strTypeCode, m_strSubTypeCode, m_nVersion};
        // A nonzero answer is not enough: the new node is needed as the target of the next
        // insertion.
        done = m_pOwner != nullptr &&
               m_pOwner->SendMessage(m_nPositionMessage, m_nTemplateId, reinterpret_cast<LPARAM>(&request)) !=
                   0 &&
               request.newNode != nullptr;
        if (done) {
            CMapNode* made = request.newNode;
            m_pTargetNode = made;
            // The next node goes after this one, or continues its chain.
            if (made->IsQualify())
                m_nPositionMessage = WM_MAPCMD_INSERTQUALIFYAFTER;
            else if (made->IsIf() || (made->IsCommand() && made->GetSubType() == "D"))
                m_nPositionMessage = WM_MAPCMD_INSERTELSEIF;
            else
                m_nPositionMessage = WM_MAPCMD_INSERTAFTER;
            // Prepares the next insertion. The sub type has to be emptied because
            // CheckFirstKeyword sets it only for block insertions and would otherwise leave the
            // previous code standing. The type code stays, as the editor goes on making the same
            // kind of node.
            m_strStoredText.clear();
            m_strSubTypeCode.clear();
            m_strSeparator.clear();
            m_strKeyword = m_strNextKeyword;
            m_strParameterText = m_strInitialParameterText;
            m_strMessageText.clear();
        }
    }
    // Runs after success and failure alike: it shows the refusal or clears an earlier one.
    ShowMessageLine();
    return done;
}

void CMapDlgCmdEdit::OnOK() {
    // The close is only posted, so a second OK could arrive before it. The flag keeps that from
    // applying the text twice, which would insert a second node. When Apply fails the flag stays
    // clear and the editor remains open.
    if (!m_bClosing && Apply()) {
        m_bClosing = TRUE;
        PostMessage(kCloseLater);
    }
}

void CMapDlgCmdEdit::OnCancel() {
    if (!m_bClosing) {
        m_bClosing = TRUE;
        PostMessage(kCloseLater);
    }
}

void CMapDlgCmdEdit::OnClose() {
    Close();
}

void CMapDlgCmdEdit::OnRepeat() {
    if (!Apply())
        return;
    // The next command starts without known names and gathers its references from new drops and
    // lookups.
    m_referenceMap.clear();
    const std::array<UINT, 5> controls = {m_variant.labelId, m_variant.editId, UINT(IDOK), m_variant.repeatId,
                                          UINT(IDCANCEL)};
    for (UINT id : controls)
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(SW_HIDE);
    // Apply has already reset the members, so this writes the next keyword and the initial text
    // over what was typed.
    UpdateData(FALSE);
    for (UINT id : controls)
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(SW_SHOW);
    m_edit.SetFocus();
}

// The order matters. The drop target is revoked while the window still exists, the owner is told
// while the object is still valid, and the deletion comes last. The editor must therefore have
// been created with new, and a caller must not touch it afterwards.
void CMapDlgCmdEdit::Close() {
    ReleaseState(TRUE);
    if (m_bDropTargetRegistered) {
        m_dropTarget.Revoke();
        m_bDropTargetRegistered = FALSE;
    }
    DestroyWindow();
    if (m_pOwner != nullptr)
        m_pOwner->SendMessage(WM_MAPCMD_EDITORCLOSING, m_nTemplateId, reinterpret_cast<LPARAM>(this));
    delete this;
}

// ---- drops ----

BOOL CMapDlgCmdEdit::AcceptsItem(const CDocumentItem& item, const CView* editorView) {
    const bool fromThisEditor = item.GetSourceOwner() == editorView;
    const int type = item.GetItemType();
    // Global and special variables are accepted from any editor. Definitions, command tree items
    // and local variables count only when the drag began in this editor's own view, and the first
    // two are further limited by item type.
    switch (item.GetKind()) {
    case kSourceDefinition:
    case kTargetDefinition:
        return fromThisEditor && type != 1;
    case kCommandTree:
        return fromThisEditor && ((type >= 2 && type <= 6) || (type >= 14 && type <= 19));
    case kGlobalVariable:
    case kSpecialVariable:
        return TRUE;
    case kLocalVariable:
        return fromThisEditor;
    default:
        return FALSE;
    }
}

void CMapDlgCmdEdit::CanAcceptDrop(DragEventInfo& info) {
    // The result is null when the data object carries no document item, and the effect is then
    // none.
    const CDocumentItem* item = DocumentItemDrags::Find(info.pDataObject, ClipboardFormat());
    info.dropEffect =
        item != nullptr && AcceptsItem(*item, m_pEditorView) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

void CMapDlgCmdEdit::OnDragOver(DragEventInfo* info) {
    // Happens only while the focus is elsewhere, not on every move. The drag image is hidden
    // meanwhile because the focus change repaints windows beneath it.
    if (m_edit.IsWindow() && CWnd::GetFocus() != &m_edit) {
        CImageList::DragShowNolock(FALSE);
        SetFocus();
        m_edit.SetSel(m_nSelStart, m_nSelEnd);
        CImageList::DragShowNolock(TRUE);
    }
    CanAcceptDrop(*info);
}

// Asks the owner for the reference of a dropped item and records it under the text the drop will
// insert. Variables are looked up by name with the letter of their list; other kinds go as paths
// through a message of their own. FALSE stops the drop before the text is changed.
BOOL CMapDlgCmdEdit::RegisterDroppedItem(const CDocumentItem& item) {
    MapRefLookupRequest request;
    UINT message = WM_MAPCMD_REFERENCENAME;
    switch (item.GetKind()) {
    case kLocalVariable:
        request.listLetter = "L";
        break;
    case kGlobalVariable:
        request.listLetter = "G";
        break;
    case kSpecialVariable:
        request.listLetter = "S";
        break;
    default:
        request.listLetter = "P";
        message = WM_MAPCMD_REFERENCEITEM;
        break;
    }
    const bool path = message == WM_MAPCMD_REFERENCEITEM;
    // Only a path carries a document; variables send -1.
    request.documentId = path ? item.GetDocumentValue() : -1;
    request.syntax = item.GetTypeCode();
    request.dictionaryName = item.GetDictionaryName();
    request.documentName = item.GetDefinitionName();
    // A path is stored with the element kinds in it and shown by its names alone (as the page shows it when
    // the map is opened again); a variable goes by its name, as a typed one does.
    request.name = path ? item.GetLabelPath() : str::Upper(item.GetLabelPath());
    const LRESULT answer =
        m_pOwner != nullptr ? m_pOwner->SendMessage(message, 0, reinterpret_cast<LPARAM>(&request)) : 0;
    // As in ConvertToStoredForm, the attached variable is this caller's to delete, and that comes
    // before the first return.
    delete request.variable;
    if (answer == 0)
        return FALSE;
    // An answer with the error flag leaves the path in the text without an entry: OK then refuses it.
    if (request.error || !request.found)
        return TRUE;
    const std::string key = str::Upper(DroppedText(item));
    const std::string reference = ReferenceToken(request.referenceId);
    const auto found = m_referenceMap.find(key);
    if (found != m_referenceMap.end() && found->second != reference) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kPathInTwoDefinitions, DroppedText(item));
        KeepLastMessage();
        return FALSE;
    }
    m_referenceMap.emplace(key, reference);
    return TRUE;
}

BOOL CMapDlgCmdEdit::OnDrop(DragEventInfo* info) {
    // Comes first, so the drag image is gone on the refusing paths too and before a message is
    // reported.
    CImageList::EndDrag();
    const CDocumentItem* item =
        info != nullptr ? DocumentItemDrags::Find(info->pDataObject, ClipboardFormat()) : nullptr;
    // Registration precedes insertion, so a refused item leaves the text untouched.
    if (item == nullptr || !RegisterDroppedItem(*item))
        return FALSE;
    InsertPath(DroppedText(*item));
    return TRUE;
}

void CMapDlgCmdEdit::InsertPath(const std::string& path) {
    if (!m_edit.IsWindow())
        return;
    // The drag put the saved selection back into the edit when it came over the dialog.
    int selStart = 0;
    int selEnd = 0;
    m_edit.GetSel(selStart, selEnd);
    const std::string text = m_edit.GetWindowText();
    // The selection counts characters while the string is cut in bytes. With "é" selected in
    // "aéb", the offsets are 1 and 3; dropping X gives "aXb" and the caret goes to 2.
    const std::size_t start = ByteOffset(text, std::min(selStart, selEnd));
    const std::size_t end = ByteOffset(text, std::max(selStart, selEnd));
    m_edit.SetWindowText(text.substr(0, start) + path + text.substr(end));
    const int caret = CharacterCount(text.substr(0, start) + path);
    m_edit.SetSel(caret, caret);
    // The saved selection moves along, so another drop follows the inserted text even if the edit
    // has not had the focus since.
    m_nSelStart = m_nSelEnd = caret;
}
