// The questions the send/receive map Details page asks before it qualifies a loop, segment or element: each a
// question template with its own texts and buttons answering 6 (Yes), 7 (No) or 2 (Cancel).
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

#include <array>

namespace {
// A table of questions is expanded at compile time into complete dialogs. Each row gives an id, a
// title, a text and two button captions; the Make functions turn the rows into control arrays,
// then templates, then pointers, and the span exports the result. The index stays the same through
// all stages, so row 2 (id 216) uses control array 2 and template 2. The stages are separate
// constants because each later one refers to the storage of the one before.
constexpr const char* kFont = "MS Sans Serif";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The yes and no fields are only captions; the answers stay IDYES and IDNO. In question 216,
// "Value" answers 6 and "Occurrence" answers 7.
struct Question {
    UINT id;
    const char* title;
    const char* question;
    const char* yes;
    const char* no;
};

// Titles repeat (200, 290 and 291 share one), so only the id identifies a question. A new row
// needs no other change here, as the count follows the table. An ampersand in a question text
// would have to be doubled, because static controls treat it as a mnemonic prefix.
constexpr Question kQuestions[] = {
    {199, "Qualified Element Support",
     "Veltrane has optional support for qualified elements.  Your choice applies to all of the mappings of "
     "this element; to choose again, delete all of its mappings first.",
     "&Normal", "&Qualified "},
    {200, "Qualify a Segment",
     "Do you want to create a new mapping qualification?\n\nOr do you want to open the existing mapping "
     "qualification?",
     "&New", "&Open"},
    {216, "Qualify a Loop",
     "Do you want to qualify this loop by a specific occurrence of this loop or by the value within an "
     "element?",
     "&Value", "&Occurrence"},
    {235, "Hierarchical Loop Support",
     "Special support for mapping hierarchical (HL) loops is optional.  Your choice applies to all of the "
     "mappings of this loop.",
     "&Special HL Support", "&Normal Loop Support"},
    {290, "Qualify a Segment",
     "Do you want to create a new mapping qualification?\n\nOr do you want to replace the existing mapping "
     "qualification?",
     "&New", "&Replace"},
    {291, "Qualify a Segment",
     "Do you want to qualify this segment by a specific occurrence of this segment or by the value within an "
     "element?",
     "&Value", "&Occurrence"},
    {418, "Qualify an Element",
     "Do you want to create a new mapping qualification?\n\nOr do you want to replace the existing mapping "
     "qualification?",
     "&New", "&Replace"},
};
constexpr std::size_t kCount = std::size(kQuestions);

// The yes button is the default, so Enter picks it unless another button has the focus.
constexpr std::array<DialogControl, 5> Controls(const Question& question) {
    return {{
        {ControlKind::Static, 2237, "", SS_ICON, 10, 10, 21, 20},
        {ControlKind::Static, 2236, question.question, SS_LEFT, 40, 10, 200, 40},
        {ControlKind::Button, IDYES, question.yes, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 16, 58, 76, 14},
        {ControlKind::Button, IDNO, question.no, BS_PUSHBUTTON | WS_TABSTOP, 98, 58, 76, 14},
        {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 180, 58, 60, 14},
    }};
}

constexpr auto MakeControls() {
    std::array<std::array<DialogControl, 5>, kCount> controls{};
    for (std::size_t i = 0; i < kCount; ++i)
        controls[i] = Controls(kQuestions[i]);
    return controls;
}
constexpr auto kControls = MakeControls();

// Each template views its control array, so the arrays must be the static kControls; arrays local
// to this function would be gone once it returned.
constexpr auto MakeTemplates() {
    std::array<DialogTemplate, kCount> templates{};
    for (std::size_t i = 0; i < kCount; ++i)
        templates[i] = {kQuestions[i].id, kQuestions[i].title, kStyle, 0, 0, 0, 250, 80, kFont, 8,
                        kControls[i]};
    return templates;
}
constexpr auto kTemplates = MakeTemplates();

constexpr auto MakePointers() {
    std::array<const DialogTemplate*, kCount> pointers{};
    for (std::size_t i = 0; i < kCount; ++i)
        pointers[i] = &kTemplates[i];
    return pointers;
}
constexpr auto kPointers = MakePointers();
} // namespace

const std::span<const DialogTemplate* const> kMapQualifyQuestionDialogs = kPointers;
