/*
 * Builds a tree for one document definition, of a class chosen by its type code, and adds it to
 * the pane under a caption prefix that the subclass supplies. A failure before the insertion
 * returns FALSE, and the local unique_ptr frees any tree already made. Drops are passed on to the
 * parent window.
 */
#include "mapedit/MapDocDefPane.h"

#include "dataformat/ADFHdrDocDetCtl.h"
#include "editor/DocDefMessages.h"
#include "editor/DocumentDetail.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"
#include "standards/StdTxDocDetCtl.h"

#include <memory>

IMPLEMENT_DYNCREATE(CMapDocDefPane, CDocDefPane)
IMPLEMENT_DYNCREATE(CMapDocDefPaneSource, CMapDocDefPane)
IMPLEMENT_DYNCREATE(CMapDocDefPaneTarget, CMapDocDefPane)

namespace {
constexpr const char* kModule = "MapDocDefPane";

// The prefix into the text, through the retry loop of a failed allocation.
BOOL SetPrefix(std::string& prefix, const char* text) {
    return RunWithRetry(kModule, __LINE__, [&] {
        prefix = text;
        return TRUE;
    });
}
} // namespace

CMapDocDefPane::CMapDocDefPane() {
    // The parent's answer goes back to the sender; with no parent the drop is answered FALSE.
    MapMessage(WM_DOCDEF_DROPPED, [this](WPARAM wParam, LPARAM lParam) {
        CWnd* parent = GetParent();
        return parent ? parent->SendMessage(WM_DOCDEF_DROPPED, wParam, lParam) : LRESULT(FALSE);
    });
}

BOOL CMapDocDefPane::LoadTrees(CDocumentDetail* detail) {
    if (detail == nullptr)
        return FALSE;
    const std::string& code = detail->GetTypeName();
    if (code != "F" && code != "E" && code != "X") {
        GetMessageLog().ReportMessage(kModule, __LINE__, kInvalidTypeMessage, detail->GetDictionaryName(),
                                      detail->GetDefinitionName(), code);
        return FALSE;
    }
    std::unique_ptr<CDocDefTreeCtl> tree;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            // The check above leaves only "E" and "X" for the other branch, so a newly accepted
            // code would also get a CStdTxDocDetCtl unless it is given its own case.
            if (code == "F")
                tree = std::make_unique<CADFHdrDocDetCtl>();
            else
                tree = std::make_unique<CStdTxDocDetCtl>();
            return TRUE;
        }))
        return FALSE;
    std::string prefix;
    // The order matters: Load runs last because it takes the prefix that GetCaptionPrefix fills,
    // and the first failure skips the rest.
    if (!tree->Create(this, GetOwnerView(), detail->GetDictionaryName(), detail->GetDefinitionName()) ||
        !GetCaptionPrefix(prefix) || !tree->Load(prefix, detail))
        return FALSE;
    return InsertTree(-1, detail->GetDocumentValue(), code, detail->GetDictionaryName(),
                      detail->GetDefinitionName(), std::move(tree));
}

// Without an override LoadTrees returns FALSE here, after Create but before Load.
BOOL CMapDocDefPane::GetCaptionPrefix(std::string&) {
    return FALSE;
}

int CMapDocDefPaneSource::GetKind() {
    return dkMapSource;
}

BOOL CMapDocDefPaneSource::GetCaptionPrefix(std::string& prefix) {
    return SetPrefix(prefix, "Source: ");
}

int CMapDocDefPaneTarget::GetKind() {
    return dkMapTarget;
}

BOOL CMapDocDefPaneTarget::GetCaptionPrefix(std::string& prefix) {
    return SetPrefix(prefix, "Target: ");
}
