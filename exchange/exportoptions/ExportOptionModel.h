// CExportOptionModel: the state of one export-option dialog without its window: which boxes are checked,
// where each usage group stands, and what is enabled. Unchecking an owner clears and disables what it owns,
// all the way down; the usage groups going back to None do the same to the "Usages/Rules Referenced
// Types" group. From that state it yields the ordered list of related object types and the select flags.
#pragma once

#include "exchange/exportoptions/ExportOptionForm.h"

#include <string>
#include <vector>

class CExportOptionModel {
public:
    explicit CExportOptionModel(const ExportOptionForm& form);

    const ExportOptionForm& GetForm() const { return m_form; }

    // The open export file's format (1 fixed, 2 tagged, 3 comma-separated); a box offered for tagged files
    // only is disabled and unchecked for the others.
    void SetFileFormat(int fileFormat);
    // The exported dictionary's envelope type, which names the envelope profile type to export.
    void SetEnvelopeType(std::string envelopeType);

    // What a user's click does: a box toggles, a usage button is chosen, Select All and Deselect All act.
    // A disabled control does nothing.
    void Click(int controlId);
    // The box's new state as its window shows it; ignored while the box is disabled.
    void SetCheck(int boxId, BOOL checked);
    void SelectAll();
    void DeselectAll();

    // A box, or a usage group's button.
    BOOL IsChecked(int controlId) const;
    // A box, a usage group's button or a dependent group box; other controls are always enabled.
    BOOL IsEnabled(int controlId) const;

    // The members the dialog's data exchange moves to and from the controls: a box's check state and a
    // usage group's radio index (an ExportUsageChoice).
    int& CheckMember(int boxId);
    int& UsageMember(size_t group) { return m_usages.at(group); }

    // The related object types to export, in order, as the choices stand.
    std::vector<int> GetExportTypes() const;
    // The ExportSelectFlag bits of the usage groups that stand on Select.
    unsigned GetSelectFlags() const;

private:
    int BoxIndex(int boxId) const;
    int UsageGroupOf(int radioId) const;
    BOOL IsOn(int owner) const;
    BOOL IsOffered(const ExportOptionBox& box) const;
    BOOL AnyUsageActive(unsigned groups) const;
    void AppendEnvelopeProfile(std::vector<int>& types) const;
    // Clears the usage groups and boxes that their owners leave disabled.
    void Settle();

    const ExportOptionForm& m_form;
    std::vector<int> m_checks;
    std::vector<int> m_usages;
    bool m_taggedFile = false;
    std::string m_envelopeType;
};
