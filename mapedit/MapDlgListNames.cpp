/*
 * Runs a modeless list window from opening to its own deletion. Open keeps the row and relation,
 * registers the per-user state and creates the window; set-up then adds the columns, restores the
 * layout and lets the data exchange fill the list. Cancel and the close box only post a message,
 * and its handler calls Close, which stores the state, tells the parent and frees the object.
 */
#include "mapedit/MapDlgListNames.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "mapedit/MapCreateMessageIds.h"
#include "mapedit/MapListNamesPlacement.h"
#include "mapedit/MapTableFields.h"
#include "platform/base/Archive.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CMapDlgListNames, CEDIDialog)

namespace {
constexpr const char* kModule = "MapDlgListNames.cpp";
constexpr int kDescriptionField = mapfield::headDescription;
constexpr UINT kNameColumnHelp = 2170;
constexpr UINT kDescriptionColumnHelp = 2171;
constexpr int kDefaultWidth = -1;
} // namespace

CMapDlgListNames::CMapDlgListNames(CWnd* parent) : CEDIDialog(kTemplateId, parent) {
    // Close deletes this object, so the handler returns a constant and touches no member
    // afterwards.
    MapMessage(kCloseLater, [this](WPARAM, LPARAM) {
        Close();
        return 0;
    });
}

BOOL CMapDlgListNames::Open(CEDIObRow* row, int relation) {
    // Set before Create, because OnInitDialog runs inside it and reads the captions and the
    // records through this row.
    m_pRow = row;
    m_nRelation = relation;
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    if (registry != nullptr) {
        if (!registry->RegisterObject(this, kStateKind, kStateName))
            return FALSE;
        // OnInitDialog restores a stored layout only when this is set; with no registry the list
        // still opens, with its default columns and place.
        m_bRegistered = TRUE;
    }
    if (!Create(kTemplateId, m_pParentWnd)) {
        // Gives up the registration without saving, as there is no window whose place could be
        // stored.
        ReleaseState(FALSE);
        return FALSE;
    }
    PlaceWindow();
    if (m_pParentWnd != nullptr)
        m_pParentWnd->SendMessage(mapcreate::kListOpened, kTemplateId, reinterpret_cast<LPARAM>(this));
    return TRUE;
}

void CMapDlgListNames::Close() {
    // Comes before DestroyWindow because storing reads the window's rectangle. The parent is told
    // next, while the pointer it receives is still valid; it must not use that pointer once the
    // message returns.
    ReleaseState(TRUE);
    if (m_pParentWnd != nullptr)
        m_pParentWnd->SendMessage(mapcreate::kListClosed, kTemplateId, reinterpret_cast<LPARAM>(this));
    DestroyWindow();
    delete this;
}

void CMapDlgListNames::OnCancel() {
    PostMessage(kCloseLater);
}

void CMapDlgListNames::OnClose() {
    PostMessage(kCloseLater);
}

BOOL CMapDlgListNames::AddColumns() {
    return m_list.AddColumn(mapfield::headMapId, m_pRow->GetFieldCaption(mapfield::headMapId), tcText, 0,
                            kNameColumnHelp, kDefaultWidth, -1, FALSE) &&
           m_list.AddColumn(kDescriptionField, m_pRow->GetFieldCaption(kDescriptionField), tcText, 0,
                            kDescriptionColumnHelp, kDefaultWidth, -1, FALSE);
}

BOOL CMapDlgListNames::OnInitDialog() {
    BOOL ok = m_list.SubclassDlgItem(kList, this);
    if (!ok)
        GetMessageLog().ReportMessage(kModule, __LINE__, mapcreate::kListNamesFailed);
    // The columns must exist before the stored layout is applied to them. After a failure the
    // later steps are skipped, but the base class still finishes its own set-up.
    ok = ok && AddColumns();
    if (ok && m_bRegistered) {
        if (IObjectStateRegistry* registry = GetObjectStateRegistry())
            registry->RestoreObjectState(this);
    }
    ok = ok && m_list.Initialize();
    CEDIDialog::OnInitDialog();
    // Posted, not closed at once: Create is still running and Open goes on using the object after
    // it, so deleting it here would leave Open with a dead pointer.
    if (!ok)
        PostMessage(WM_CLOSE);
    return TRUE;
}

void CMapDlgListNames::DoDataExchange(CDataExchange* exchange) {
    CEDIDialog::DoDataExchange(exchange);
    // Rows are loaded only on the way to the screen, and only if the list control was attached.
    if (!exchange->m_bSaveAndValidate && m_list.IsWindow() && !LoadRows())
        PostMessage(WM_CLOSE);
}

BOOL CMapDlgListNames::LoadRows() {
    if (m_pRow == nullptr)
        return FALSE;
    CCaptureWaitCursor wait(this);
    // Only the texts of the two listed fields are read: a map header has a dozen columns, and on a server
    // each one of thousands of rows travels.
    CEDIObject* maps = nullptr;
    std::vector<std::vector<std::string>> records;
    const BOOL read = m_pRow->GetChildColumnTexts(m_nRelation, maps, {mapfield::headMapId, kDescriptionField},
                                                  records, -1, FALSE, nullptr, nullptr);
    // The child object is taken from the row and freed before the result is tested, so a failed
    // read releases it too; the texts stay in records.
    delete m_pRow->TakeChildObject(m_nRelation);
    if (!read)
        return FALSE;
    // Same order as the fields asked for above: the first text of a record belongs to headMapId,
    // the second to the description.
    const std::vector<UINT> columns = {UINT(mapfield::headMapId), UINT(kDescriptionField)};
    for (const std::vector<std::string>& texts : records)
        if (m_list.AddItemEx(texts, &columns, nullptr, nullptr, 0) < 0)
            return FALSE;
    return TRUE;
}

void CMapDlgListNames::PlaceWindow() {
    // The left edge alone decides: m_nNoPosition there means that no place was restored.
    if (m_nStoredLeft != m_nNoPosition || m_pParentWnd == nullptr) {
        CEDIDialog::PlaceWindow();
        return;
    }
    CRect parent;
    m_pParentWnd->GetWindowRect(&parent);
    CRect own;
    GetWindowRect(&own);
    const CPoint at = PlaceBesideParent(parent, {own.Width(), own.Height()},
                                        {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    MoveWindow(at.x, at.y, own.Width(), own.Height(), FALSE);
    ShowWindow(SW_SHOW);
}

void CMapDlgListNames::Serialize(CArchive& ar) {
    CEDIDialog::Serialize(ar);
    if (ar.IsStoring()) {
        CRect rect;
        GetWindowRect(&rect);
        ar << kStateVersion << LONG(rect.left) << LONG(rect.top);
        m_list.Serialize(ar);
        return;
    }
    try {
        LONG version = 0;
        LONG left = 0;
        LONG top = 0;
        ar >> version >> left >> top;
        // The position is taken over before the list reads its part, so a record that breaks off
        // there has already changed it. The handler below resets both, which puts the window
        // beside its parent again, and passes the exception on.
        m_nStoredLeft = left;
        m_nStoredTop = top;
        m_list.Serialize(ar);
    } catch (...) {
        m_nStoredLeft = m_nNoPosition;
        m_nStoredTop = m_nNoPosition;
        throw;
    }
}
