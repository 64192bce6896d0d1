/*
 * Holds the choices of one export-option form and derives everything else from them. Checks and
 * usage positions are the stored state; enabled states are computed on demand by following owners
 * through IsOn and IsEnabled. Changes made through SetCheck, Click and SetFileFormat end in
 * Settle, which clears what has become disabled. GetExportTypes and GetSelectFlags then read the
 * stored choices without testing enabled states again, so they rely on that settling.
 */
#include "exchange/exportoptions/ExportOptionModel.h"

#include "exchange/exportoptions/EnvelopeProfileTypes.h"

#include <stdexcept>
#include <string>

namespace {
constexpr int kTaggedFormat = 2;
constexpr unsigned kAllUsageGroups = ~0u;
} // namespace

// Only a reference to the form is kept, so the form must outlive the model. The two vectors run
// parallel to the form's boxes and usage groups and are never resized, which keeps the references
// given out by CheckMember and UsageMember valid.
CExportOptionModel::CExportOptionModel(const ExportOptionForm& form)
    : m_form(form), m_checks(form.boxes.size(), 0), m_usages(form.usageGroups.size(), kUsageNone) {}

// Moving away from the tagged format clears the boxes offered only there; moving back enables them
// again but does not restore their checks.
void CExportOptionModel::SetFileFormat(int fileFormat) {
    m_taggedFile = fileFormat == kTaggedFormat;
    Settle();
}

void CExportOptionModel::SetEnvelopeType(std::string envelopeType) {
    m_envelopeType = std::move(envelopeType);
}

int CExportOptionModel::BoxIndex(int boxId) const {
    for (size_t i = 0; i < m_form.boxes.size(); ++i)
        if (m_form.boxes[i].id == boxId)
            return int(i);
    return -1;
}

int CExportOptionModel::UsageGroupOf(int radioId) const {
    for (size_t g = 0; g < m_form.usageGroups.size(); ++g) {
        const ExportUsageGroup& group = m_form.usageGroups[g];
        if (radioId == group.none || radioId == group.all || radioId == group.select)
            return int(g);
    }
    return -1;
}

BOOL CExportOptionModel::IsOffered(const ExportOptionBox& box) const {
    return !box.taggedFileOnly || m_taggedFile;
}

// Bit n stands for usage group n, and one active group among those asked for is enough. A mask of
// 6 tests groups 1 and 2 and ignores group 0.
BOOL CExportOptionModel::AnyUsageActive(unsigned groups) const {
    for (size_t g = 0; g < m_usages.size(); ++g)
        if ((groups & (1u << g)) && m_usages[g] != kUsageNone)
            return TRUE;
    return FALSE;
}

// Whether what that owner owns is enabled: the owner box checked and itself enabled, recursively.
BOOL CExportOptionModel::IsOn(int owner) const {
    if (owner == kNoOwner)
        return TRUE;
    if (owner == kUsageOwner)
        return AnyUsageActive(kAllUsageGroups);
    // IsOn and IsEnabled call each other up the owner chain, which must end at kNoOwner or
    // kUsageOwner; a form whose boxes owned each other in a circle would recurse without end. An
    // owner id that is no box of the form counts as off.
    const int index = BoxIndex(owner);
    return index >= 0 && m_checks[size_t(index)] && IsEnabled(owner);
}

BOOL CExportOptionModel::IsEnabled(int controlId) const {
    if (const int index = BoxIndex(controlId); index >= 0) {
        const ExportOptionBox& box = m_form.boxes[size_t(index)];
        return IsOffered(box) && IsOn(box.owner);
    }
    if (const int group = UsageGroupOf(controlId); group >= 0)
        return IsOn(m_form.usageGroups[size_t(group)].owner);
    for (const ExportOptionFrame& frame : m_form.frames)
        if (frame.id == controlId)
            return IsOn(frame.owner);
    // Select All and Deselect All arrive here, which is how they pass the enabled test in Click.
    return TRUE;
}

BOOL CExportOptionModel::IsChecked(int controlId) const {
    if (const int index = BoxIndex(controlId); index >= 0)
        return m_checks[size_t(index)] != 0;
    if (const int g = UsageGroupOf(controlId); g >= 0) {
        const ExportUsageGroup& group = m_form.usageGroups[size_t(g)];
        const int choice = m_usages[size_t(g)];
        return (controlId == group.none && choice == kUsageNone) ||
               (controlId == group.all && choice == kUsageAll) ||
               (controlId == group.select && choice == kUsageSelect);
    }
    return FALSE;
}

// An unknown id throws because there is no member to refer to. Writing through the reference does
// not settle the model.
int& CExportOptionModel::CheckMember(int boxId) {
    const int index = BoxIndex(boxId);
    if (index < 0)
        throw std::out_of_range("export option box " + std::to_string(boxId));
    return m_checks[size_t(index)];
}

// Unknown and disabled boxes are left alone. Settling afterwards lets the unchecking of an owner
// clear its dependents at once.
void CExportOptionModel::SetCheck(int boxId, BOOL checked) {
    const int index = BoxIndex(boxId);
    if (index < 0 || !IsEnabled(boxId))
        return;
    m_checks[size_t(index)] = checked ? 1 : 0;
    Settle();
}

void CExportOptionModel::Click(int controlId) {
    if (!IsEnabled(controlId))
        return;
    // A form without these buttons stores 0 for them, so the test against 0 keeps a control id of
    // 0 from acting as Select All.
    if (controlId == m_form.selectAll && controlId != 0) {
        SelectAll();
    } else if (controlId == m_form.deselectAll && controlId != 0) {
        DeselectAll();
    } else if (const int index = BoxIndex(controlId); index >= 0) {
        SetCheck(controlId, !m_checks[size_t(index)]);
    } else if (const int g = UsageGroupOf(controlId); g >= 0) {
        const ExportUsageGroup& group = m_form.usageGroups[size_t(g)];
        m_usages[size_t(g)] = controlId == group.all      ? kUsageAll
                              : controlId == group.select ? kUsageSelect
                                                          : kUsageNone;
        Settle();
    }
}

// Writes the checks directly because SetCheck would refuse a box whose owner is not checked yet.
// With all owners and usage groups set together, the order of the boxes does not matter; boxes not
// offered for the file format stay unchecked.
void CExportOptionModel::SelectAll() {
    for (size_t i = 0; i < m_checks.size(); ++i)
        m_checks[i] = IsOffered(m_form.boxes[i]) ? 1 : 0;
    for (int& usage : m_usages)
        usage = kUsageAll;
    Settle();
}

// No settling is needed, as nothing is left checked or active that an owner could clear.
void CExportOptionModel::DeselectAll() {
    for (int& check : m_checks)
        check = 0;
    for (int& usage : m_usages)
        usage = kUsageNone;
}

void CExportOptionModel::Settle() {
    // Usage groups first: the "Usages/Rules Referenced Types" boxes depend on where they stand. Enabled
    // states are taken before any box is cleared, as a disabled owner already disables all below it.
    for (size_t g = 0; g < m_usages.size(); ++g)
        if (!IsOn(m_form.usageGroups[g].owner))
            m_usages[g] = kUsageNone;
    // In the map form, after a click on None, partner profiles, network profile and network
    // commands are all found disabled while their checks are still 1, so a single pass clears the
    // whole chain whatever the row order.
    std::vector<bool> enabled(m_checks.size());
    for (size_t i = 0; i < m_checks.size(); ++i)
        enabled[i] = IsEnabled(m_form.boxes[i].id);
    for (size_t i = 0; i < m_checks.size(); ++i)
        if (!enabled[i])
            m_checks[i] = 0;
}

// Each table row with the exported envelope type adds its object type; a type without a row adds
// nothing.
void CExportOptionModel::AppendEnvelopeProfile(std::vector<int>& types) const {
    for (const EnvelopeProfileType& profile : kEnvelopeProfileTypes)
        if (profile.envelopeType == m_envelopeType)
            types.push_back(profile.objectType);
}

// Types are appended in step order and repeats are not removed. In the trading partner form, with
// Send on All, Receive and Rules on None and only translation exits checked, the result is 202,
// 153: the step for 152 needs Receive or Rules to be active.
std::vector<int> CExportOptionModel::GetExportTypes() const {
    std::vector<int> types;
    for (const ExportTypeStep& step : m_form.steps) {
        switch (step.kind) {
        case ExportStepKind::Always:
            types.insert(types.end(), step.types);
            break;
        case ExportStepKind::Checked:
            if (IsChecked(step.control))
                types.insert(types.end(), step.types);
            break;
        case ExportStepKind::CheckedWithUsage:
            if (IsChecked(step.control) && AnyUsageActive(step.usageGroups))
                types.insert(types.end(), step.types);
            break;
        case ExportStepKind::EnvelopeProfile:
            if (IsChecked(step.control))
                AppendEnvelopeProfile(types);
            break;
        }
    }
    return types;
}

// Groups on All or None add no bits. Send and Rules both on Select give 2 | 8 = 10.
unsigned CExportOptionModel::GetSelectFlags() const {
    unsigned flags = 0;
    for (size_t g = 0; g < m_usages.size(); ++g)
        if (m_usages[g] == kUsageSelect)
            flags |= m_form.usageGroups[g].selectFlag;
    return flags;
}
