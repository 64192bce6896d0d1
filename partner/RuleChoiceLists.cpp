/*
 * Supplies the choices for editing a rule: the maps it can name, the partner nicknames, and the
 * syntax, document and dictionary taken from a chosen map's base. CRuleMapList keeps the map rows
 * it has read, so a name picked in the combo box can be turned back into its row by Find after
 * Load. The partner lists keep only texts and let their child object go at once.
 */
#include "partner/RuleChoiceLists.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "editor/CtlComboBox.h"
#include "editor/CtlText.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapTableFields.h"
#include "partner/UsageKinds.h"

#include <algorithm>

namespace {
using namespace usage::rule;
constexpr int kNameColumn = 0;
// Work maps of the translator carry this mark; a rule never names one.
constexpr char kWorkMapMark = '$';

// Any value other than "F" or "E", an empty one included, yields "xml".
const char* SyntaxOfBase(const std::string& baseSyntax) {
    if (baseSyntax == "F")
        return "adf";
    if (baseSyntax == "E")
        return "edi";
    return "xml";
}

BOOL StoreText(CEDIObRow* rule, int field, const std::string& text) {
    return rule->SetValue(field, tcText, &text, TRUE, TRUE);
}

// Reads every row of the relation into rows; the child object is handed to the caller.
BOOL ReadRelation(CEDIObRow* rule, int relation, std::unique_ptr<CEDIObject>& owner,
                  std::vector<CEDIObRow*>& rows, ListOrder order) {
    CEDIObject* child = nullptr;
    const BOOL read = rule->ReadChildRows(relation, child, rows, -1, FALSE, nullptr, nullptr, order);
    if (child != nullptr) {
        // The child is taken from the rule even when the read failed. Clearing its parent row
        // keeps it from pointing at a rule that may be gone before the list is.
        owner.reset(rule->TakeChildObject(relation));
        if (owner)
            owner->SetParentRow(nullptr);
    }
    return read;
}
} // namespace

CRuleMapList::CRuleMapList(WorkMaps workMaps) : m_workMaps(workMaps) {}

CRuleMapList::~CRuleMapList() {
    Release();
}

void CRuleMapList::Release() {
    // The index and the row pointers go before the object they were read through, so neither is
    // left pointing at released rows.
    m_byName.clear();
    m_rows.clear();
    m_pMaps.reset();
}

BOOL CRuleMapList::Load(CEDIObRow* rule, CCtlComboBox& combo) {
    // Comes before the null check, so a load that fails leaves an empty list and not the previous
    // rule's maps.
    Release();
    if (rule == nullptr)
        return FALSE;
    CCaptureWaitCursor wait;
    if (!ReadRelation(rule, kMapRelation, m_pMaps, m_rows, ReadOrderFor(combo))) {
        Release();
        return FALSE;
    }
    if (m_workMaps == WorkMaps::Offered)
        return combo.FillFromArray(m_rows, kNameColumn, TRUE);
    // Moves the work maps to the end and keeps the read order of the rest: "$A", "B", "$C", "D"
    // becomes "B", "D" followed by the two marked rows. A map without a name is kept, and the
    // empty test guards front().
    const auto work = std::stable_partition(m_rows.begin(), m_rows.end(), [](const CEDIObRow* map) {
        const std::string name = CtlFieldText(map, kNameColumn);
        return name.empty() || name.front() != kWorkMapMark;
    });
    for (auto it = work; it != m_rows.end(); ++it)
        delete *it;
    m_rows.erase(work, m_rows.end());
    return combo.FillFromArray(m_rows, kNameColumn, TRUE);
}

CEDIObRow* CRuleMapList::Find(const std::string& name) const {
    // The index is built at the first search after a load. With duplicate names try_emplace keeps
    // the first row. A returned row is valid only until the next Load or Release.
    if (m_byName.empty()) {
        m_byName.reserve(m_rows.size());
        for (CEDIObRow* map : m_rows)
            m_byName.try_emplace(CtlFieldText(map, kNameColumn), map);
    }
    const auto found = m_byName.find(name);
    return found != m_byName.end() ? found->second : nullptr;
}

MapBaseFill FillRuleFromMapBase(CEDIObRow* map, CEDIObRow* rule) {
    CEDIObRow* base = nullptr;
    if (map == nullptr || rule == nullptr || !CMapHeaderObject::GetBaseSyntaxRow(map, base, TRUE))
        return MapBaseFill::Failed;
    if (base == nullptr)
        return MapBaseFill::NoBase;
    // The fields are stored in turn and the first refusal stops the rest, so Failed does not mean
    // that the rule is unchanged.
    const BOOL stored = StoreText(rule, kSyntax, SyntaxOfBase(CtlFieldText(base, mapfield::syntaxSyntax))) &&
                        StoreText(rule, kDocument, CtlFieldText(base, mapfield::syntaxDocName)) &&
                        StoreText(rule, kDictionary, CtlFieldText(base, mapfield::syntaxDictionaryName));
    return stored ? MapBaseFill::Filled : MapBaseFill::Failed;
}

BOOL FillRulePartnerLists(CEDIObRow* rule, CCtlComboBox& receiving, CCtlComboBox& sending) {
    if (rule == nullptr)
        return FALSE;
    // Only the nicknames are listed: they are read as texts, without a row per partner.
    std::vector<std::string> names;
    CCaptureWaitCursor wait;
    // One read serves both combo boxes, so it may be unordered only if both accept that; a single
    // box that needs the relation's order decides for the two.
    const ListOrder order = ReadOrderFor(receiving) == ListOrder::any && ReadOrderFor(sending) == ListOrder::any
                                ? ListOrder::any
                                : ListOrder::relation;
    const BOOL read =
        rule->GetChildColumnValues(kPartnerRelation, names, kNameColumn, -1, FALSE, nullptr, nullptr, order);
    // The names are already copied as texts, so the child object can go, whether or not the read
    // succeeded.
    delete rule->TakeChildObject(kPartnerRelation);
    return read && receiving.FillFromTexts(names, TRUE) && sending.FillFromTexts(names, TRUE);
}
