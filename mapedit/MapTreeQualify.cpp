// Qualification of repeating elements in the command tree (CMapTreeCtl): by occurrence number, by a
// condition the user writes, and the multi-occurrence "Default" that collects the other occurrences.
#include "compile/language/MapCmdTokenizer.h"
#include "mapedit/MapCmdRequests.h"
#include "mapedit/MapDlgQualOccur.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapTreeCtl.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <charconv>
#include <climits>

namespace {
constexpr const char* kMultiOccurrenceText = "Default";

bool Is(const CMapCmdToken& token, int category, int kind) {
    return token.GetCategory() == category && token.GetKind() == kind;
}

// Commands or comments anywhere below the node, deleted nodes left out.
bool HoldsCommands(const CMapNode& node) {
    for (int i = 0; i < node.GetChildCount(); ++i) {
        const CMapNode* child = node.GetChild(i);
        if (child->IsDeleted())
            continue;
        if (child->IsCommand() || child->IsComment() || HoldsCommands(*child))
            return true;
    }
    return false;
}
} // namespace

// Finds the element that a qualification command works on: the parent when the context item is a
// Qualify, otherwise the context item itself. The outputs are written even on failure, so the node
// may be nullptr.
BOOL CMapTreeCtl::GetQualifiedElement(HTREEITEM& item, CMapNode*& node) const {
    item = m_hContextItem;
    node = GetNode(item);
    if (node != nullptr && node->IsQualify()) {
        item = GetParentItem(item);
        node = GetNode(item);
    }
    return node != nullptr;
}

// Appends each occurrence number that the condition compares with, in the order of the text and
// with duplicates kept. "Qualify (Occurrence() EQ 3)" adds 3. A number written in front of
// Occurrence() is not found, because the pattern starts at the function.
void CMapTreeCtl::ReadOccurrences(const std::string& command, std::vector<DWORD>& numbers) {
    CMapCmdTokenizer tokenizer(command, 0, TRUE);
    CMapCmdToken token;
    if (!tokenizer.NextToken(token) || !Is(token, kCatCommand, kTokQualify) || !tokenizer.NextToken(token) ||
        !(token.GetCategory() == kCatPunctuation || token.GetKind() == kTokLeftParen))
        return;
    while (tokenizer.NextToken(token) && token.GetCategory() != kCatEndOfLine) {
        if (!Is(token, kCatFunction, kTokOccurrence))
            continue;
        // Occurrence ( ) = n: anything else is read again from where it broke the pattern.
        if (!tokenizer.NextToken(token) || !Is(token, kCatPunctuation, kTokLeftParen) ||
            !tokenizer.NextToken(token) || !Is(token, kCatPunctuation, kTokRightParen) ||
            !tokenizer.NextToken(token) || !Is(token, kCatOperator, kTokEqual) ||
            !tokenizer.NextToken(token) || !Is(token, kCatLiteral, kTokNumber)) {
            tokenizer.PushBack();
            continue;
        }
        const std::string& digits = token.GetText();
        // from_chars leaves the value alone when it cannot convert, as with too many digits; the 0
        // then fails the range test and the number is dropped.
        long long number = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (number > 0 && number <= INT_MAX)
            RunWithRetry(kModule, __LINE__, [&] {
                numbers.push_back(DWORD(number));
                return TRUE;
            });
    }
}

// Relies on the qualifications standing before all other children: the first child of another kind
// ends the search. A qualification that is no Qualify is passed over without adding a number.
void CMapTreeCtl::CollectOccurrences(HTREEITEM elementItem, std::vector<DWORD>& numbers) {
    for (HTREEITEM child = GetChildItem(elementItem); child != nullptr; child = GetNextSiblingItem(child)) {
        const CMapNode* node = GetNode(child);
        if (node == nullptr || !node->IsQualification())
            return;
        std::string command;
        if (node->IsQualify() && node->GetJoinedCommand(command))
            ReadOccurrences(command, numbers);
    }
}

// The "Default" goes behind all present children, in the list and in the tree alike. It comes back
// empty; the callers fill it.
CMapNode* CMapTreeCtl::AddMultiOccurrence(CMapNode* element) {
    CMapNode* node = CreateCommandNode(element, kMultiOccurrenceText, kMultiOccurrenceText, "C", "O", -1);
    if (node == nullptr || !InsertNodeAt(element, node, element->GetChildCount(), TVI_LAST))
        return nullptr;
    return node;
}

// Makes room for the first qualification. If the element already holds commands or comments, its
// children move under a new "Default", so they do not end up beside the qualification. It must run
// before the new node is inserted, which would otherwise be taken for an existing qualification.
// An element already qualified, or without commands, is left as it is.
BOOL CMapTreeCtl::PrepareQualifiedElement(HTREEITEM elementItem) {
    CMapNode* element = GetNode(elementItem);
    if (element == nullptr)
        return FALSE;
    const CMapNode* first = GetNode(GetChildItem(elementItem));
    if ((first != nullptr && first->IsQualification()) || !HoldsCommands(*element))
        return TRUE;
    CMapNode* multiOccurrence = AddMultiOccurrence(element);
    return multiOccurrence != nullptr && MoveChildrenUnder(elementItem, multiOccurrence->GetTreeItem());
}

// Gives a new qualification its content. If the element's first other child is a document node,
// the children move under the qualification; otherwise the content is copied from that first
// sibling. When a "Default" holding A and B is the only sibling, the new node gets copies of A and
// B and the "Default" keeps its own.
BOOL CMapTreeCtl::FillQualification(HTREEITEM elementItem, CMapNode* qualification) {
    const HTREEITEM own = qualification->GetTreeItem();
    HTREEITEM first = GetChildItem(elementItem);
    // The new node may itself be the first child and must not serve as its own source.
    if (first == own)
        first = GetNextSiblingItem(first);
    const CMapNode* firstNode = GetNode(first);
    if (firstNode == nullptr || firstNode->IsDocumentNode())
        return MoveChildrenUnder(elementItem, own);
    // The copies are not selected one by one: the tree would lay out all its items again for each of them.
    return CopyChildren(first, own, TRUE, FALSE, IsMapRowEditable());
}

CMapNode* CMapTreeCtl::PlaceQualification(HTREEITEM elementItem, const std::string& stored,
                                          const std::string& display, int index, HTREEITEM after) {
    CMapNode* element = GetNode(elementItem);
    if (element == nullptr || !PrepareQualifiedElement(elementItem))
        return nullptr;
    // The preparation may have moved the item to go after into the new "Default": then the new one is first.
    if (after != TVI_FIRST && after != TVI_LAST && GetParentItem(after) != elementItem) {
        index = 0;
        after = TVI_FIRST;
    }
    CMapNode* node = CreateCommandNode(element, stored, display, "C", "Q", -1);
    // The index was counted before the preparation, which can shorten the child list: an index of
    // 4 with one child left becomes 1.
    if (node == nullptr || !InsertNodeAt(element, node, std::min(index, element->GetChildCount()), after) ||
        !FillQualification(elementItem, node))
        return nullptr;
    return node;
}

// Places the node directly after the Qualify in the context, or first in the element when the
// context is the element itself.
CMapNode* CMapTreeCtl::InsertQualification(const std::string& stored, const std::string& display) {
    HTREEITEM elementItem = nullptr;
    CMapNode* element = nullptr;
    if (!GetQualifiedElement(elementItem, element))
        return nullptr;
    int index = 0;
    HTREEITEM after = TVI_FIRST;
    if (const CMapNode* context = GetNode(m_hContextItem);
        context != nullptr && context->IsQualify() && context->GetParent() == element) {
        index = element->IndexOfChild(context) + 1;
        after = m_hContextItem;
    }
    CMapNode* node = PlaceQualification(elementItem, stored, display, index, after);
    if (node == nullptr)
        return nullptr;
    // The new node becomes the context, so a further call goes on behind it: occurrences 1 and 2
    // inserted in turn stand in that order.
    m_hContextItem = node->GetTreeItem();
    SelectItem(m_hContextItem);
    SetFocus();
    return node;
}

// Hands the dialog the numbers already in use. The result tells whether the dialog opened, not
// whether a qualification was added.
BOOL CMapTreeCtl::OnQualifyByOccurrence() {
    HTREEITEM elementItem = nullptr;
    CMapNode* element = nullptr;
    if (!GetQualifiedElement(elementItem, element))
        return FALSE;
    std::vector<DWORD> numbers;
    CollectOccurrences(elementItem, numbers);
    CMapDlgQualOccur dialog(this);
    const BOOL opened = dialog.Open(element, &numbers);
    if (opened)
        dialog.DoModal();
    SetFocus();
    // Cleared after the dialog has closed, since InsertQualification finds its element through the
    // context item.
    m_hContextItem = nullptr;
    return opened;
}

BOOL CMapTreeCtl::OnQualifyOccurrence(int number) {
    // Stored and shown text are the same. ReadOccurrences looks for this form, so a change here
    // must be matched there.
    const std::string text = "Qualify (Occurrence() EQ " + std::to_string(number) + ")";
    return InsertQualification(text, text) != nullptr;
}

BOOL CMapTreeCtl::OnInsertQualify(MapCmdInsertRequest& request) {
    request.newNode = InsertQualification(request.storedText, request.displayText);
    return request.newNode != nullptr;
}

// Adds the "Default" without PrepareQualifiedElement, which could create one of its own. If
// filling fails, the new node is deleted again, together with its item.
BOOL CMapTreeCtl::OnMultiOccurrence() {
    HTREEITEM elementItem = nullptr;
    CMapNode* element = nullptr;
    BOOL done = GetQualifiedElement(elementItem, element);
    CMapNode* node = done ? AddMultiOccurrence(element) : nullptr;
    done = node != nullptr && FillQualification(elementItem, node);
    if (done) {
        SelectItem(node->GetTreeItem());
        SetFocus();
    } else if (node != nullptr) {
        DeleteNode(node->GetTreeItem(), FALSE, FALSE);
    }
    m_hContextItem = nullptr;
    return done;
}

// Carries over the condition and the shown text, but not what stands below the source: the new
// node is filled from its new element, as with a newly written qualification.
BOOL CMapTreeCtl::MoveQualification(CMapNode* source, CMapNode* newElement, int index, HTREEITEM after,
                                    BOOL deleteSource) {
    std::string command;
    if (source == nullptr || newElement == nullptr || !source->GetJoinedCommand(command))
        return FALSE;
    CMapNode* node = PlaceQualification(newElement->GetTreeItem(), command, source->GetText(), index, after);
    if (node == nullptr)
        return FALSE;
    // The source goes after the new node is in place, so a failed move leaves it untouched.
    if (deleteSource && source->GetTreeItem() != nullptr)
        DeleteNode(source->GetTreeItem(), FALSE, FALSE);
    SelectItem(node->GetTreeItem());
    SetFocus();
    return TRUE;
}
