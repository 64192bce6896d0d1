/*
 * Compares the records of one object group with the group's root by the field pairs registered for
 * the root's type. ReadRoot has to run before Visit, which takes the root's values from
 * m_rootValues; a field not loaded there would compare as empty. A mismatch is reported through
 * the GroupRefusal, while a FALSE return means only that a record could not be read.
 */
#include "exchange/KeyTieCheck.h"

#include "core/ObjectRegistry.h"
#include "platform/base/StrUtil.h"

#include <algorithm>

KeyTieCheck::KeyTieCheck(GroupValueReader read, int rootType, std::string rootLine, bool furtherRoots)
    : m_read(std::move(read)), m_nRootType(rootType), m_rootLine(std::move(rootLine)),
      m_bFurtherRoots(furtherRoots), m_ties(KeyTiesOfRoot(rootType)) {}

BOOL KeyTieCheck::ReadRoot() {
    std::vector<int> fields;
    // Several ties may share a root field, so each field is collected once; values[i] then belongs
    // to fields[i].
    for (const auto& [type, alternatives] : m_ties)
        for (const std::vector<KeyTie>& alternative : alternatives)
            for (const KeyTie& tie : alternative)
                if (std::find(fields.begin(), fields.end(), tie.rootField) == fields.end())
                    fields.push_back(tie.rootField);
    if (fields.empty())
        return TRUE;
    std::vector<std::string> values;
    if (!m_read(m_rootLine, fields, values))
        return FALSE;
    for (std::size_t i = 0; i < fields.size(); ++i)
        m_rootValues[fields[i]] = values[i];
    return TRUE;
}

BOOL KeyTieCheck::Visit(int type, const std::string& line, GroupRefusal& refusal) {
    // Where further roots are allowed they pass before the tie lookup, even if their type has ties
    // of its own.
    if (type == m_nRootType && m_bFurtherRoots)
        return TRUE;
    const auto found = m_ties.find(type);
    if (found == m_ties.end()) {
        // No export writes another object of the root's kind with it: the group runs into the next object.
        if (type == m_nRootType)
            refusal.Refuse(line, "another object of its kind begins before its trailer");
        return TRUE;
    }
    const KeyTieAlternatives& alternatives = found->second;
    std::vector<int> fields;
    for (const std::vector<KeyTie>& alternative : alternatives)
        for (const KeyTie& tie : alternative)
            if (std::find(fields.begin(), fields.end(), tie.recordField) == fields.end())
                fields.push_back(tie.recordField);
    std::vector<std::string> values;
    if (!fields.empty() && !m_read(line, fields, values))
        return FALSE;
    auto value = [&](const KeyTie& tie) -> const std::string& {
        return values[std::size_t(std::find(fields.begin(), fields.end(), tie.recordField) - fields.begin())];
    };
    auto held = [&](const KeyTie& tie) { return value(tie) == m_rootValues[tie.rootField]; };
    // One alternative is enough, but every tie within it must hold: with alternatives {A, B} and
    // {C}, a record matching only C passes, one matching only A does not.
    if (std::any_of(alternatives.begin(), alternatives.end(), [&](const std::vector<KeyTie>& alternative) {
            return std::all_of(alternative.begin(), alternative.end(), held);
        }))
        return TRUE;
    // Each alternative has failed by now, so the first one surely contains a broken tie to name in
    // the message.
    const std::vector<KeyTie>& first = alternatives.front();
    const KeyTie& broken = *std::find_if_not(first.begin(), first.end(), held);
    refusal.Refuse(
        line, str::Format("its %s (%s) is %s, not %s of the %s whose group holds it", broken.column,
                          broken.keyword, value(broken).empty() ? "empty" : value(broken).c_str(),
                          m_rootValues[broken.rootField].c_str(), GetObjectDisplayName(m_nRootType).c_str()));
    return TRUE;
}
