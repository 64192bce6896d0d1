// CEDIObject: the answers through which an object kind describes itself to the editors, the commands,
// the export and import record formats and the usage lists. Object kinds override what differs.
#include "core/EDIObject.h"
#include "core/TypedValue.h"

// Supplies the neutral answers a kind starts from: most optional abilities are off, most hooks
// succeed without doing anything, and field facts come from the descriptor tables. The shared
// actions call these hooks and act on the result, so a default decides whether an action goes on,
// ends quietly or fails. Keyword lookup is the one part that keeps state, a map rebuilt when the
// descriptor changes.
int CEDIObject::GetListObjectType() {
    return m_nObjectType;
}

int CEDIObject::GetStandardRelation() {
    return -1;
}

BOOL CEDIObject::CanImport() {
    return (m_pDesc->level & OBJECT_LEVEL_NOT_IMPORTED) == 0;
}

BOOL CEDIObject::HasExternalSource() {
    return FALSE;
}

BOOL CEDIObject::IsIdentifierField(int field) {
    return (m_fields[field].field.flags & FIELD_IDENTIFIER) != 0;
}

BOOL CEDIObject::CanCreateStandard() {
    return FALSE;
}

BOOL CEDIObject::CanCompile() {
    return FALSE;
}

BOOL CEDIObject::CanPrint() {
    return TRUE;
}

BOOL CEDIObject::CanShowUsages() {
    return FALSE;
}

BOOL CEDIObject::GetUsages(std::vector<std::unique_ptr<CQuery>>&) {
    return FALSE;
}

std::string CEDIObject::GetUsagesTitle() {
    return {};
}

int CEDIObject::GetUsagesListKind() {
    return 0;
}

BOOL CEDIObject::GetExportOptions(ExportOptions&, CEIFile*, CEDIObRow*) {
    return TRUE;
}

BOOL CEDIObject::GetStandardNotes(std::vector<std::unique_ptr<CQuery>>&) {
    return FALSE;
}

std::string CEDIObject::GetNotesTitle() {
    return {};
}

int CEDIObject::GetNotesListKind() {
    return 0;
}

int CEDIObject::GetFieldLength(int field, CEDIObRow*) {
    return m_fields[field].field.keyword.width;
}

// Text values report 0 instead of a width. GetFieldLength is called without a row here, so an
// override must cope with a null one.
int CEDIObject::GetValueLength(int field) {
    return GetStorageClass(GetFieldType(field)) == tcText ? 0 : GetFieldLength(field, nullptr);
}

std::string CEDIObject::GetRowFieldKeyword(int field, CEDIObRow*) {
    return GetFieldKeyword(field);
}

std::string CEDIObject::GetFieldKeyword(int field) {
    const char* keyword = m_fields[field].field.keyword.keyword;
    return keyword ? keyword : "";
}

// Matches against GetFieldKeyword, not GetRowFieldKeyword, so a keyword that an override varies by
// row is not found here. Returns -1 for an unknown keyword.
int CEDIObject::FindRowFieldByKeyword(const std::string& keyword, CEDIObRow*) {
    // The export order is known once the fields are bound.
    if (GetExportFieldCount() == 0)
        return -1;
    if (m_pKeywordsMadeFor != m_pDesc) {
        m_exportFieldsByKeyword.clear();
        // A keyword two fields share names the first of them.
        for (int position = 0; position < GetExportFieldCount(); ++position)
            m_exportFieldsByKeyword.emplace(GetFieldKeyword(GetExportField(position)),
                                            GetExportField(position));
        // Set last, so a fill broken off by an exception is started afresh on the next call.
        m_pKeywordsMadeFor = m_pDesc;
    }
    const auto found = m_exportFieldsByKeyword.find(keyword);
    return found != m_exportFieldsByKeyword.end() ? found->second : -1;
}

BOOL CEDIObject::ShouldExportRelation(CEDIObRow*, int, CEIFile*) {
    return TRUE;
}

BOOL CEDIObject::AddExportKeys(CEDIObRow*, int, std::vector<const void*>&, std::vector<int>&) {
    return TRUE;
}

BOOL CEDIObject::BuildRoutingKey(CEDIObRow*) {
    return TRUE;
}

BOOL CEDIObject::OnImportExisting(const std::string&, void*, CEDIObRow*) {
    return FALSE;
}

BOOL CEDIObject::LoadFromFile(const std::string&, void*, CEDIObRow*) {
    return FALSE;
}

int CEDIObject::GetCompileObjectType() {
    return m_nObjectType;
}

// Returning FALSE from an override makes New delete the new row and fail.
BOOL CEDIObject::EditNew() {
    return TRUE;
}

// Success with a null driver still makes Compile fail, as it needs both; a driver handed out here
// is deleted by Compile.
BOOL CEDIObject::GetCompiler(CCtrlString*& driver) {
    driver = nullptr;
    return TRUE;
}

BOOL CEDIObject::AfterCompile() {
    return TRUE;
}

// Leaves the keep flag alone, so DeleteDependents reports the TRUE it set beforehand.
BOOL CEDIObject::DeleteMemberRows(BOOL, BOOL&) {
    return TRUE;
}

// TRUE lets CreateStandard go on to save the object.
BOOL CEDIObject::DoCreateStandard() {
    return TRUE;
}

// Disabled usages make ExportUsages return TRUE before it asks for a dialog.
BOOL CEDIObject::GetUsageExportInfo(int, BOOL& enabled, CEDIObRow*, std::string&, std::string&, std::string&,
                                    int&) {
    enabled = FALSE;
    return TRUE;
}
