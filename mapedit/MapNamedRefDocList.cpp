/*
 * Keeps a map's reference rows under two indexes: the base list holds them by key text, m_byId by
 * UNIQUEID. AddRow and the removals defined here change both. The keyed calls build their key in
 * the shared member m_strKey and pass that to the base, so each of them replaces the text
 * GetKeyText gives. Iteration goes the other way and splits the base's current name into path,
 * TYPE and PARENTID. Init must bind the list to its map row before Load.
 */
#include "mapedit/MapNamedRefDocList.h"

#include "core/EDIObRow.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "services/RetryLoop.h"

#include <charconv>

IMPLEMENT_DYNCREATE(CMapNamedRefDocList, CDocumentList)

using namespace mapfield;

namespace {
constexpr const char* kModule = "MapRefList";

bool IsVariableType(const std::string& type) {
    return type == "L" || type == "G" || type == "S";
}
} // namespace

BOOL CMapNamedRefDocList::Init(CWnd* progress, CEDIObRow* mapRow) {
    return CDocumentList::Init(progress, mapRow, kMapReferenceRelation, refPath);
}

BOOL CMapNamedRefDocList::Load() {
    // Emptied before the base load, not after it, so that ids filed by AddRow during the load
    // survive.
    m_byId.clear();
    return CDocumentList::Load();
}

BOOL CMapNamedRefDocList::RemoveAll() {
    const BOOL removed = CDocumentList::RemoveAll();
    m_nHighestId = -1;
    m_byId.clear();
    return removed;
}

BOOL CMapNamedRefDocList::AddRow(CEDIObRow* row) {
    if (!row)
        return FALSE;
    const int id = int(RowInteger(row, refUniqueId));
    // The highest id stays raised even if the row is refused below, which only leaves a gap in the
    // numbers NextId hands out.
    if (id > m_nHighestId)
        m_nHighestId = id;
    // The base files the row under the key Accept makes.
    if (!RunWithRetry(kModule, __LINE__, [&] {
            m_byId[id] = row;
            return TRUE;
        }))
        return FALSE;
    if (CDocumentList::AddRow(row))
        return TRUE;
    // Takes the id entry back, so that LookupById does not give a row the base refused.
    m_byId.erase(id);
    return FALSE;
}

BOOL CMapNamedRefDocList::Accept(std::string& name, CEDIObRow* row) {
    if (!MakeRowKey(RowText(row, refPath), row))
        return FALSE;
    name = m_strKey;
    return TRUE;
}

BOOL CMapNamedRefDocList::MakeRowKey(const std::string& path, CEDIObRow* row) {
    const std::string type = RowText(row, refType);
    // Paths are told apart by document: "ST" under PARENTID 3 becomes "3\ST", under PARENTID 4
    // "4\ST".
    return type == "P" ? MakeKey(path, int(RowInteger(row, refParentId))) : MakeKey(path, type);
}

BOOL CMapNamedRefDocList::MakeKey(const std::string& path, const std::string& type) {
    return RunWithRetry(kModule, __LINE__, [&] {
        m_strKey = type + "\\" + path;
        return TRUE;
    });
}

BOOL CMapNamedRefDocList::MakeKey(const std::string& path, int parentId) {
    return MakeKey(path, std::to_string(parentId));
}

BOOL CMapNamedRefDocList::SplitKey(std::string& path, std::string& type, int& parentId) {
    // Only the first backslash separates: "3\ST\BEG" gives the prefix "3" and the path "ST\BEG".
    // Without one the whole key is the prefix and the path is empty.
    const std::size_t slash = m_strKey.find('\\');
    m_strPrefix = m_strKey.substr(0, slash);
    path = slash == std::string::npos ? std::string() : m_strKey.substr(slash + 1);
    if (IsVariableType(m_strPrefix)) {
        type = m_strPrefix;
        parentId = 0;
        return TRUE;
    }
    type.assign(1, 'P');
    // std::from_chars leaves its target alone when it can't parse a number, so such a prefix gives
    // 0.
    parentId = 0;
    std::from_chars(m_strPrefix.data(), m_strPrefix.data() + m_strPrefix.size(), parentId);
    return TRUE;
}

BOOL CMapNamedRefDocList::Lookup(const std::string& path, const std::string& type, CEDIObRow*& row,
                                 BOOL& found) {
    return MakeKey(path, type) && CDocumentList::Lookup(m_strKey, row, found);
}

BOOL CMapNamedRefDocList::Lookup(const std::string& path, int parentId, CEDIObRow*& row, BOOL& found) {
    return MakeKey(path, parentId) && CDocumentList::Lookup(m_strKey, row, found);
}

BOOL CMapNamedRefDocList::Contains(const std::string& path, const std::string& type, BOOL& found) {
    return MakeKey(path, type) && CDocumentList::Contains(m_strKey, found);
}

BOOL CMapNamedRefDocList::Contains(const std::string& path, int parentId, BOOL& found) {
    return MakeKey(path, parentId) && CDocumentList::Contains(m_strKey, found);
}

BOOL CMapNamedRefDocList::LookupById(int id, CEDIObRow*& row, BOOL& found) const {
    const auto it = m_byId.find(id);
    // An unknown id is not a failure: the answer is still TRUE, and the caller must test found
    // before using row.
    found = it != m_byId.end();
    row = found ? it->second : nullptr;
    return TRUE;
}

BOOL CMapNamedRefDocList::LookupPathById(int id, std::string& path, BOOL& found) const {
    CEDIObRow* row = nullptr;
    LookupById(id, row, found);
    path = found ? RowText(row, refPath) : std::string();
    return TRUE;
}

BOOL CMapNamedRefDocList::RemoveKey() {
    CEDIObRow* row = nullptr;
    BOOL found = FALSE;
    CDocumentList::Lookup(m_strKey, row, found);
    if (!found)
        return TRUE;
    // The id is read from the row while the row is still filed; a key that isn't found counts as
    // removed.
    m_byId.erase(int(RowInteger(row, refUniqueId)));
    return CDocumentList::Remove(m_strKey);
}

BOOL CMapNamedRefDocList::Remove(const std::string& path, const std::string& type) {
    return MakeKey(path, type) && RemoveKey();
}

BOOL CMapNamedRefDocList::Remove(const std::string& path, int parentId) {
    return MakeKey(path, parentId) && RemoveKey();
}

BOOL CMapNamedRefDocList::RemoveById(int id) {
    CEDIObRow* row = nullptr;
    BOOL found = FALSE;
    LookupById(id, row, found);
    if (!found)
        return TRUE;
    // The key is rebuilt from the row's present fields, so PATH, TYPE and PARENTID must still be
    // those it was filed under.
    if (!MakeRowKey(RowText(row, refPath), row))
        return FALSE;
    m_byId.erase(id);
    return CDocumentList::Remove(m_strKey);
}

BOOL CMapNamedRefDocList::SplitCurrent(CEDIObRow* row, std::string& path, std::string& type, int& parentId) {
    // No row means the end of the iteration: the outputs and the key text keep their values.
    if (!row)
        return TRUE;
    m_strKey = GetCurrentName();
    return SplitKey(path, type, parentId);
}

BOOL CMapNamedRefDocList::GetFirst(CEDIObRow*& row, std::string& path, std::string& type, int& parentId) {
    return CDocumentList::GetFirst(row, nullptr) && SplitCurrent(row, path, type, parentId);
}

BOOL CMapNamedRefDocList::GetNext(CEDIObRow*& row, std::string& path, std::string& type, int& parentId) {
    return CDocumentList::GetNext(row, nullptr) && SplitCurrent(row, path, type, parentId);
}
