// What an export-option dialog offers, written down as data: its check boxes and the groups they own, its
// usage groups, and the ordered steps that turn the user's choices into the related object types to export.
// The dialogs and the option model read these forms; nothing here needs a screen.
#pragma once

#include "platform/base/Types.h"

#include <initializer_list>
#include <span>

// Owners of boxes, group boxes and usage groups: none (enabled on its own), the usage groups together (the
// "Usages/Rules Referenced Types" group, enabled while a usage group stands on All or Select), or the id of
// the check box that owns it.
inline constexpr int kNoOwner = 0;
inline constexpr int kUsageOwner = -1;

// The flags a usage group standing on Select sets on the exporting object; the usage export that follows
// lets the user pick the usages of those groups.
enum ExportSelectFlag : unsigned {
    kSelectUsages = 1,
    kSelectSendUsages = 2,
    kSelectReceiveUsages = 4,
    kSelectRules = 8,
};

// A usage group's choice; the order of its radio buttons in the template (None, All, Select).
enum ExportUsageChoice : int { kUsageNone = 0, kUsageAll = 1, kUsageSelect = 2 };

struct ExportOptionBox {
    int id;
    int owner;
    // Offered only when the export file is tagged (format 2); otherwise disabled and never checked.
    bool taggedFileOnly = false;
};

// A group box that is enabled and disabled with its owner.
struct ExportOptionFrame {
    int id;
    int owner;
};

struct ExportUsageGroup {
    int none;
    int all;
    int select;
    int owner;
    unsigned selectFlag;
};

enum class ExportStepKind {
    Always,           // the types, whatever the user chose
    Checked,          // when the control (a box, or a usage group's All button) is checked
    CheckedWithUsage, // when the box is checked and a usage group of `usageGroups` stands on All or Select
    EnvelopeProfile,  // when the box is checked: the envelope profile type of the envelope type given
};

struct ExportTypeStep {
    ExportStepKind kind;
    int control;
    unsigned usageGroups; // bit n: the form's usage group n (CheckedWithUsage only)
    std::initializer_list<int> types;
};

struct ExportOptionForm {
    UINT dialogId;
    std::span<const ExportOptionBox> boxes;
    std::span<const ExportOptionFrame> frames;
    std::span<const ExportUsageGroup> usageGroups;
    std::span<const ExportTypeStep> steps;
    int selectAll;   // the Select All button, 0 when the dialog has none
    int deselectAll; // the Deselect All button, 0 when the dialog has none
    int firstFocus;  // the control that has the focus when the dialog opens, 0 for the template's first
    bool centred;    // centred over the main window when it opens
};
