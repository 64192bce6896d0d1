// CQuery::BuildWhere: the record selection of a query's filter conditions. Every operator is checked to be
// one of the operator table, and every value to be a literal of its column's type, before it joins the
// text, whether it was stored or typed at the prompt.
#include "core/EDIObSet.h"
#include "objmgr/FilterLiteral.h"
#include "objmgr/Query.h"
#include "objmgr/QueryMessages.h"
#include "objmgr/QueryOperators.h"
#include "objmgr/QueryServices.h"
#include "services/MessageLog.h"

namespace {
constexpr const char* kModule = "query";
constexpr const char* kBetween = " BETWEEN ";
constexpr const char* kIsNull = " IS NULL ";
constexpr const char* kIsNotNull = " IS NOT NULL ";
constexpr const char* kBoundSeparator = ",,";
constexpr const char* kPromptMark = "?";

bool IsNullTest(const std::string& sqlOperator) {
    return sqlOperator == kIsNull || sqlOperator == kIsNotNull;
}
} // namespace

// One condition on its way to text. A BETWEEN takes two neighbouring entries, the second with no
// reference and no operator, so each bound is prompted and checked by itself.
struct CQuery::WhereEntry {
    std::string reference;
    std::string sqlOperator;
    std::string value;
    int type = 0;
    std::string prompt;
    std::string label;  // the column's label, for a refused value
    bool bound = false; // the value goes to a parameter marker
};

BOOL CQuery::BuildWhere(std::string& where, CEDIObSet* set) {
    // Emptied before any exit, so a query without conditions does not keep the values of an
    // earlier build.
    m_whereValues.clear();
    if (m_filterColumns.empty())
        return TRUE;
    const std::size_t count = m_filterColumns.size();
    // The four lists are read by one index, condition i being entry i of each; unequal lengths
    // would read past an end.
    if (m_filterOperators.size() != count || m_filterValues.size() != count ||
        m_filterPrompts.size() != count)
        return FALSE;
    try {
        std::vector<WhereEntry> entries;
        if (!ExpandConditions(set, entries) || !AskPrompts(entries))
            return FALSE;
        // Composed on a copy, so a refused value leaves the caller's text as it was. Text already
        // in it is kept and joined with AND.
        std::string composed = where;
        if (!ComposeWhere(entries, composed))
            return FALSE;
        where = std::move(composed);
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

BOOL CQuery::ExpandConditions(CEDIObSet* set, std::vector<WhereEntry>& entries) const {
    const std::string table = set->GetTableName(TRUE);
    for (std::size_t i = 0; i < m_filterColumns.size(); ++i) {
        const int column = m_filterColumns[i];
        if (!IsColumnNumber(column))
            return FALSE;
        // Operators come from TQuery rows and import files: only those of the operator table are run.
        if (!IsQueryOperatorSql(m_filterOperators[i])) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kQueryOperatorRefused, m_filterOperators[i],
                                          m_columnLabels[column], m_strName);
            return FALSE;
        }
        WhereEntry entry{table + "." + m_columnNames[column],
                         m_filterOperators[i],
                         m_filterValues[i],
                         m_columnTypes[column],
                         m_filterPrompts[i],
                         m_columnLabels[column]};
        // Bound values are found by the condition's index. They skip the splitting and the prompt,
        // so a bound value that happens to be "?" is taken literally.
        if (const auto bound = m_boundFilterValues.find(int(i)); bound != m_boundFilterValues.end()) {
            entry.value = bound->second;
            entry.bound = true;
            entries.push_back(std::move(entry));
            continue;
        }
        if (entry.sqlOperator != kBetween) {
            // ComposeWhere drops conditions with an empty value, so the marker is also what keeps
            // the null test in the text.
            if (IsNullTest(entry.sqlOperator))
                entry.value = kIsNull; // a marker: never written, never prompted
            entries.push_back(std::move(entry));
            continue;
        }
        // "10,,20" gives the bounds 10 and 20. Without the separator both bounds get the whole
        // value, so a lone "?" is asked twice, once for each bound.
        std::string to = entry.value;
        if (const std::size_t separator = entry.value.find(kBoundSeparator); separator != std::string::npos) {
            to = entry.value.substr(separator + 2);
            entry.value.erase(separator);
        }
        WhereEntry upper{{}, {}, to, entry.type, entry.prompt + " [To Value]", entry.label};
        entry.prompt += " [From Value]";
        entries.push_back(std::move(entry));
        entries.push_back(std::move(upper));
    }
    return TRUE;
}

BOOL CQuery::AskPrompts(std::vector<WhereEntry>& entries) {
    // These pointers reach into the entries, so the vector must not grow or shrink until the
    // answers are stored.
    std::vector<WhereEntry*> asked;
    std::vector<std::string> prompts;
    std::vector<int> types;
    for (WhereEntry& entry : entries) {
        if (entry.bound || entry.value != kPromptMark)
            continue;
        asked.push_back(&entry);
        prompts.push_back(entry.prompt);
        types.push_back(entry.type);
    }
    if (asked.empty())
        return TRUE;
    IQueryServices* services = GetQueryServices();
    std::vector<std::string> answers(asked.size());
    // No services, a cancelled dialog or a wrong number of answers fails the build before any
    // entry is changed.
    if (services == nullptr || !services->AskPromptValues(*this, prompts, types, answers) ||
        answers.size() != asked.size())
        return FALSE;
    for (std::size_t i = 0; i < asked.size(); ++i)
        asked[i]->value = std::move(answers[i]);
    return TRUE;
}

BOOL CQuery::ComposeWhere(std::vector<WhereEntry>& entries, std::string& where) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        WhereEntry& entry = entries[i];
        if (entry.bound) {
            if (!where.empty())
                where += " AND ";
            where += entry.reference + entry.sqlOperator + "?";
            // Stored in the order the markers are written, so the first "?" belongs to the first
            // value.
            m_whereValues.push_back(entry.value);
            continue;
        }
        if (entry.sqlOperator == kBetween) {
            if (i + 1 == entries.size())
                return FALSE;
            WhereEntry& upper = entries[i + 1];
            // With both bounds empty the condition is dropped, and the extra step of i passes over
            // the upper entry too. With one empty it takes the other's value: nothing and 20
            // become 20 and 20.
            if (entry.value.empty() && upper.value.empty()) {
                ++i;
                continue;
            }
            if (entry.value.empty())
                entry.value = upper.value;
            if (upper.value.empty())
                upper.value = entry.value;
        }
        if (entry.value.empty())
            continue;
        // This also writes the AND inside a BETWEEN: the upper entry comes next with an empty
        // reference and operator, so it adds only " AND " and its literal. The two entries must
        // therefore stay neighbours.
        if (!where.empty())
            where += " AND ";
        where += entry.reference;
        where += entry.sqlOperator;
        if (IsNullTest(entry.sqlOperator))
            continue;
        std::string literal;
        // The check runs after the prompts, so typed answers pass through it like stored values. A
        // refusal is reported with the column's label and fails the whole selection.
        if (!NormalizeFilterLiteral(entry.value, entry.type, entry.sqlOperator, literal)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kQueryValueRefused, entry.value, entry.label,
                                          m_strName);
            return FALSE;
        }
        where += literal;
    }
    return TRUE;
}
