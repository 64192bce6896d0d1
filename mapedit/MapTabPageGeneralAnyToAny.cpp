/*
 * Reads the syntax rows of both sides of a map and sets up the page from the first row of each.
 * The rows are kept until ForgetSides, so the page setup and later callers of the getters share
 * one read. A side that cannot be read, or has no rows, is left empty and ends in FailEditor.
 */
#include "mapedit/MapTabPageGeneralAnyToAny.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

IMPLEMENT_DYNCREATE(CMapTabPageGeneralAnyToAny, CMapDocumentsPage)

namespace {
constexpr const char* kModule = "mapgeneraldt";
} // namespace

BOOL CMapTabPageGeneralAnyToAny::LoadSyntaxRows(int relation, UINT missingMessage,
                                                std::vector<CEDIObRow*>& rows) {
    // A filled list counts as loaded; since a failure clears the list, the next call after one
    // reads again.
    if (!rows.empty())
        return TRUE;
    CEDIObRow* mapRow =
        m_pRow != nullptr ? m_pRow : (m_pObject != nullptr ? m_pObject->GetCurrentRow() : nullptr);
    CEDIObject* child = mapRow != nullptr
                            ? mapRow->OpenChild(relation, CEDIObject::opOpen, FALSE, nullptr, nullptr, TRUE)
                            : nullptr;
    BOOL read = child != nullptr && RunWithRetry(kModule, __LINE__, [&] {
                    // Each attempt starts from an empty list, so rows left by an attempt that
                    // failed halfway are not joined by a second set.
                    rows.clear();
                    return child->ReadAllRows(rows);
                });
    if (child != nullptr)
        child->CloseSet();
    if (read && rows.empty()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, missingMessage);
        read = FALSE;
    }
    if (!read) {
        rows.clear();
        return FailEditor();
    }
    return TRUE;
}

BOOL CMapTabPageGeneralAnyToAny::LoadSourceSyntaxRows() {
    return LoadSyntaxRows(CMapHeaderObject::kSourceSyntaxRelation, kNoSourceDocument, m_sourceRows);
}

BOOL CMapTabPageGeneralAnyToAny::LoadTargetSyntaxRows() {
    return LoadSyntaxRows(CMapHeaderObject::kTargetSyntaxRelation, kNoTargetDocument, m_targetRows);
}

// The load result is dropped here: a caller learns of a failure only from an empty vector.
const std::vector<CEDIObRow*>& CMapTabPageGeneralAnyToAny::GetSourceSyntaxRows() {
    LoadSourceSyntaxRows();
    return m_sourceRows;
}

const std::vector<CEDIObRow*>& CMapTabPageGeneralAnyToAny::GetTargetSyntaxRows() {
    LoadTargetSyntaxRows();
    return m_targetRows;
}

BOOL CMapTabPageGeneralAnyToAny::SetUpSides() {
    // Both lists must be filled before this point is passed, because front() below has no meaning
    // on an empty vector.
    if (!LoadSourceSyntaxRows() || !LoadTargetSyntaxRows())
        return FALSE;
    const std::vector<CEDIObRow*>* rows[] = {&m_sourceRows, &m_targetRows};
    for (Side side : {kSource, kTarget}) {
        MapDocumentSide& data = SideOf(side);
        data.row = rows[side]->front();
        const std::string syntax = RowText(data.row, mapfield::syntaxSyntax);
        data.syntax = syntax.empty() ? ' ' : syntax.front();
        data.numbers = &SyntaxRowSideNumbers(data.syntax);
    }
    SetHelpID(kHelpId);
    return TRUE;
}

void CMapTabPageGeneralAnyToAny::ForgetSides() {
    m_sourceRows.clear();
    m_targetRows.clear();
}
