/*
 * Supplies the parser with DTD text put together from database rows. TextOf first reads the rows
 * of the DTD being loaded, which also settles its own name and keeps its first row; other DTDs are
 * then looked up through that row. Finished texts go into a cache keyed by name.
 */
#include "standards/DTDEntityResolver.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "services/MessageLog.h"
#include "standards/DtdTextRows.h"
#include "standards/XmlDtdKinds.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {
constexpr const char* kModule = "DTDEntityResolver.cpp";
constexpr UINT kDtdNameNotFound = 15991;
constexpr std::string_view kLineEnd = "\n";
// The text row's relation to the text rows of another DTD of its dictionary, by name.
constexpr int kOtherDtdRelation = 0;

std::string Assembled(const std::vector<CEDIObRow*>& rows) {
    std::string text;
    for (const CEDIObRow* row : rows)
        dtdtext::AppendRow(text, CtlFieldText(row, dtdkind::kRowDataField),
                           CtlFieldText(row, dtdkind::kRowContField), kLineEnd);
    return text;
}

// Frees the rows from the given index on but empties the whole vector, so a row before that index
// must already have another owner.
void DeleteRows(std::vector<CEDIObRow*>& rows, std::size_t from) {
    for (std::size_t i = from; i < rows.size(); ++i)
        delete rows[i];
    rows.clear();
}
} // namespace

CDTDEntityResolver::CDTDEntityResolver(CEDIObRow* header) : m_pHeader(header) {}

CDTDEntityResolver::~CDTDEntityResolver() {
    // The first row belongs to the object the header holds: the row goes first.
    m_pFirstRow.reset();
    // Taking the object detaches it from the header, which outlives this resolver and must not
    // keep a deleted pointer.
    if (m_bOwnRowsOpen)
        delete m_pHeader->TakeChildObject(dtdkind::kDtdTextRelation);
}

std::string CDTDEntityResolver::DtdNameOf(const std::string& systemId) {
    std::string name = systemId;
    // The folder goes first, so that a dot in a folder name is not taken for the extension:
    // "v1.2/part" gives PART. Only the last extension is cut, so "part.a.dtd" gives PART.A.
    if (std::size_t separator = name.find_last_of("\\/:"); separator != std::string::npos)
        name.erase(0, separator + 1);
    if (std::size_t dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

std::optional<std::string> CDTDEntityResolver::TextOf(const std::string& systemId) {
    // The own rows are read on the first request. A failed read leaves the name unset, so a later
    // request tries again.
    if (!m_ownName && !ReadOwnRows())
        return std::nullopt;
    // The DTD being loaded is asked for by its own name, whatever that name holds.
    const std::string name = systemId == *m_ownName ? systemId : DtdNameOf(systemId);
    if (auto cached = m_cache.find(name); cached != m_cache.end())
        return cached->second;
    std::optional<std::string> text;
    // Other DTDs are reached through the first row, so without one no name can be looked up.
    if (m_pFirstRow) {
        text = ReadOtherDtd(name);
    } else {
        GetMessageLog().ReportMessage(kModule, __LINE__, kDtdNameNotFound, name);
        text = std::string();
    }
    // An empty text is cached too, so a name not found is reported once; a failed read is not
    // cached.
    if (text)
        m_cache.emplace(name, *text);
    return text;
}

BOOL CDTDEntityResolver::ReadOwnRows() {
    CEDIObject* textObject = nullptr;
    std::vector<CEDIObRow*> rows;
    const BOOL read = m_pHeader->ReadChildRows(dtdkind::kDtdTextRelation, textObject, rows, -1, FALSE, nullptr,
                                               nullptr);
    // Recorded before the result is checked, so the destructor also removes the object after a
    // failed read.
    m_bOwnRowsOpen = textObject != nullptr;
    if (!read) {
        DeleteRows(rows, 0);
        return FALSE;
    }
    m_ownName = CtlFieldText(m_pHeader, dtdkind::kDtdNameField);
    if (!rows.empty()) {
        m_cache.emplace(*m_ownName, Assembled(rows));
        m_pFirstRow.reset(rows.front());
    }
    DeleteRows(rows, 1);
    return TRUE;
}

std::optional<std::string> CDTDEntityResolver::ReadOtherDtd(const std::string& name) {
    const std::vector<const void*> values = {&name, nullptr};
    const std::vector<int> kinds = {tcText, 0};
    CEDIObject* textObject = nullptr;
    std::vector<CEDIObRow*> rows;
    const BOOL read =
        m_pFirstRow->ReadChildRows(kOtherDtdRelation, textObject, rows, -1, FALSE, &values, &kinds);
    std::optional<std::string> text;
    if (read) {
        text = Assembled(rows);
        if (rows.empty())
            GetMessageLog().ReportMessage(kModule, __LINE__, kDtdNameNotFound, name);
    }
    DeleteRows(rows, 0);
    // Removed after its rows, leaving the first row ready for the next name.
    delete m_pFirstRow->TakeChildObject(kOtherDtdRelation);
    return text;
}
