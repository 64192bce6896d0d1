// The export-option dialogs' model without a screen: for each dialog, the user's clicks give the exact
// ordered type list and select flags; owners and usage groups clear and disable what depends on them; and
// each form agrees with its dialog template.
#include "exchange/exportoptions/ExportOptionModel.h"
#include "exchange/exportoptions/ExportAppDefsProfileDlg.h"
#include "exchange/exportoptions/ExportContRecvProfileDlg.h"
#include "exchange/exportoptions/ExportControlStringDlg.h"
#include "exchange/exportoptions/ExportMailboxDlg.h"
#include "exchange/exportoptions/ExportMapDlg.h"
#include "exchange/exportoptions/ExportNetSecProfileDlg.h"
#include "exchange/exportoptions/ExportNetworkProfileDlg.h"
#include "exchange/exportoptions/ExportOptionsDlg.h"
#include "exchange/exportoptions/ExportTPProfileDlg.h"
#include "exchange/exportoptions/StdExportOptionsDlg.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"
#include "resources/dialogs/ClientDialogs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kFixedFormat = 1;
// The default for a Case, so a row that names no format runs against a tagged file. Only the map
// dialog's rows switch to the fixed layout.
constexpr int kTaggedFormat = 2;

// One row of a table test: the clicks go to a fresh model in the order given, then both results
// are compared. The fields are filled by position, so a row that needs a later one must spell out
// those before it, as the dictionary rows write 0 and kTaggedFormat to reach the envelope type.
struct Case {
    const char* name;
    // Control ids, each sent as one click. A check box's id given twice turns it on and off again,
    // which is how the rows test unchecking.
    std::vector<int> clicks;
    std::vector<int> types;
    // Left at zero, this still asserts something: the row then expects that no usage group stands
    // on Select.
    unsigned flags = 0;
    int fileFormat = kTaggedFormat;
    const char* envelopeType = "";
};

// Each case gets its own model, so no click carries over to the next. The file format and envelope
// type are set before the clicks because a click on a disabled control is refused: the control
// string can be checked only if the format already allows it. Failures don't stop the loop, and
// the trace names the case they belong to.
void ExpectCases(const ExportOptionForm& form, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CExportOptionModel model(form);
        model.SetFileFormat(c.fileFormat);
        model.SetEnvelopeType(c.envelopeType);
        for (int click : c.clicks)
            model.Click(click);
        // Vector equality checks the order and any repeats as well as the members, so a type
        // exported too early fails just as a missing one does.
        EXPECT_EQ(model.GetExportTypes(), c.types);
        EXPECT_EQ(model.GetSelectFlags(), c.flags);
    }
}

// Concatenates type lists, to write a long expected list as the steps that make it.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const std::vector<int>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// In ascending order, as most full lists here expect them. The transaction form puts 116 first, so
// its row writes the numbers out instead of using this constant.
const std::vector<int> kEnvelopeProfiles{112, 113, 114, 115, 116};
// One check box stands for all four types: the single click in the 121 case below yields the whole
// list.
const std::vector<int> kSecurityExits{154, 155, 156, 157};

TEST(ExportOptionModel, MapDialogTypes) {
    using C = CExportMapDlg;
    // These go out whatever is clicked, so each expected list in this test starts with them, even
    // the one for no clicks at all.
    const std::vector<int> mapping{5501, 5502, 5503, 5531, 5532, 5533, 5505, 5506, 5507, 5508};
    const std::vector<int> definitions{400, 401, 402,  403,  404,  405, 406, 300, 301,
                                       303, 302, 5304, 5305, 5306, 462, 460, 461};
    // The order here belongs to the form, not to the user. In the owner chain below, the usages
    // are clicked first, yet their types 202, 203 and 222 close the list. The fixed-layout Select
    // All expects this same list less 702, 703, 706 and 707, the control string's types.
    const std::vector<int> everything =
        Join({mapping,
              definitions,
              {131, 304, 201, 205, 702, 703, 706, 707, 207, 508, 509, 152, 153, 151},
              kEnvelopeProfiles,
              {171, 181, 106},
              kSecurityExits,
              {204, 202, 203, 222}});
    ExpectCases(
        C::kForm,
        {
            {"nothing chosen: the mapping records alone", {}, mapping},
            {"Select All in a tagged file", {C::kSelectAll}, everything},
            {"Select All in a fixed-layout file leaves the control string out",
             {C::kSelectAll},
             Join({mapping,
                   definitions,
                   {131, 304, 201, 205, 207, 508, 509, 152, 153, 151},
                   kEnvelopeProfiles,
                   {171, 181, 106},
                   kSecurityExits,
                   {204, 202, 203, 222}}),
             0,
             kFixedFormat},
            {"a fixed-layout file refuses the control string", {C::kControlString}, mapping, 0, kFixedFormat},
            {"a tagged file takes the control string",
             {C::kControlString},
             Join({mapping, {702, 703, 706, 707}})},
            {"Trading Partner Profiles unchecked after Network Profile and Commands",
             {C::kUsagesAll, C::kTradingPartnerProfiles, C::kNetworkProfile, C::kNetworkCommands,
              C::kTradingPartnerProfiles},
             Join({mapping, {202, 203, 222}})},
            {"Usages/Rules back to None drops Translation Exits and Envelope Profiles",
             {C::kUsagesAll, C::kTranslationExits, C::kEnvelopeProfiles, C::kUsagesNone},
             mapping},
            {"Select adds no usages and sets the flag",
             {C::kUsagesSelect, C::kTranslationExits},
             Join({mapping, {152, 153}}),
             kSelectUsages},
            {"usage-referenced boxes refuse clicks while usages stand on None",
             {C::kTradingPartnerProfiles, C::kTranslationExits, C::kEnvelopeProfiles},
             mapping},
            {"Deselect All after Select All", {C::kSelectAll, C::kDeselectAll}, mapping},
            {"a chain of owners in order",
             {C::kUsagesAll, C::kTradingPartnerProfiles, C::kNetworkSecurityProfiles,
              C::kNetworkSecurityExits, C::kFieldExits},
             Join({mapping, {207, 151, 106}, kSecurityExits, {202, 203, 222}})},
        });
}

TEST(ExportOptionModel, ControlStringDialogTypes) {
    using C = CExportControlStringDlg;
    // The part of the list that stays when nothing is chosen. Here the control string's four types
    // are fixed content, whereas the map dialog adds them only for a checked box in a tagged file.
    const std::vector<int> own{702, 703, 706, 707, 500};
    ExpectCases(
        C::kForm,
        {
            {"nothing chosen: the control string and its map", {}, own},
            {"Select All",
             {C::kSelectAll},
             Join({own,
                   {304},
                   kEnvelopeProfiles,
                   {151, 131, 508, 509, 202, 203, 222, 152, 153, 207, 201, 205, 171, 181, 106, 204},
                   kSecurityExits})},
            {"None clears the trading partner profiles with everything below them",
             {C::kUsagesAll, C::kTradingPartnerProfiles, C::kNetworkProfile, C::kNetworkCommands,
              C::kNetworkSecurityProfiles, C::kNetworkSecurityExits, C::kUsagesNone},
             own},
            {"Select sets the flag", {C::kUsagesSelect, C::kCodeLists}, Join({own, {304}}), kSelectUsages},
        });
}

TEST(ExportOptionModel, TradingPartnerDialogTypes) {
    using C = CExportTPProfileDlg;
    // Three usage groups work side by side: All on send gives 202, on receive 203, on rules 222,
    // while Select gives a flag in place of the type. The Translation Exits box takes its types
    // from the groups that are off None: send brings 153, receive 152, rules both. So receive on
    // Select with the exits checked yields only 152 plus the receive flag.
    ExpectCases(
        C::kForm,
        {
            {"nothing chosen", {}, {}},
            {"Select All",
             {C::kSelectAll},
             Join({{205, 201, 106, 181},
                   kSecurityExits,
                   {171, 202, 203, 222},
                   kEnvelopeProfiles,
                   {152, 153, 204}})},
            {"Select on send usages adds no 202 and sets the flag", {C::kSendSelect}, {}, kSelectSendUsages},
            {"send usages take the send exits", {C::kSendAll, C::kTranslationExits}, {202, 153}},
            {"receive usages take the receive exits", {C::kReceiveAll, C::kTranslationExits}, {203, 152}},
            {"receive usages on Select take the receive exits",
             {C::kReceiveSelect, C::kTranslationExits},
             {152},
             kSelectReceiveUsages},
            {"rules take both exits", {C::kRulesSelect, C::kTranslationExits}, {152, 153}, kSelectRules},
            {"each group its own flag",
             {C::kSendSelect, C::kReceiveSelect, C::kRulesAll},
             {222},
             kSelectSendUsages | kSelectReceiveUsages},
            {"Network Commands waits for Network Profile", {C::kNetworkCommands}, {}},
            {"Network Profile unchecked after its commands",
             {C::kNetworkProfile, C::kNetworkCommands, C::kNetworkProfile},
             {}},
            {"the last usage group back to None clears Envelope Profiles",
             {C::kSendAll, C::kRulesAll, C::kEnvelopeProfiles, C::kSendNone, C::kRulesNone},
             {}},
        });
}

TEST(ExportOptionModel, ContinuousReceiveDialogTypes) {
    using C = CExportContRecvProfileDlg;
    // The trading partner and the mailbox each own a separate branch, with 171 and 181 for the
    // partner's network profile and commands, 172 and 182 for the mailbox's. Three clicks on the
    // trading partner leave it on, off, then on again. The list is then just 200 with no flags,
    // because switching it off put the usages back to None and cleared Envelope Profiles, and
    // switching it on restores neither.
    ExpectCases(C::kForm,
                {
                    {"nothing chosen", {}, {}},
                    {"the trading partner alone", {C::kTradingPartnerProfile}, {200}},
                    {"Select All",
                     {C::kSelectAll},
                     Join({{200, 171, 106},
                           kSecurityExits,
                           {109, 101, 172, 158, 181, 182, 201, 205, 202, 203, 222},
                           kEnvelopeProfiles,
                           {152, 153, 204}})},
                    {"Network Security Profile unchecked after its exits",
                     {C::kTradingPartnerProfile, C::kNetworkSecurityProfile, C::kNetworkSecurityExits,
                      C::kNetworkSecurityProfile},
                     {200}},
                    {"usage groups wait for the trading partner", {C::kSendAll, C::kRulesSelect}, {}},
                    {"unchecking the trading partner puts the usages back to None",
                     {C::kTradingPartnerProfile, C::kSendAll, C::kRulesSelect, C::kEnvelopeProfiles,
                      C::kTradingPartnerProfile, C::kTradingPartnerProfile},
                     {200}},
                    {"receive usages on Select",
                     {C::kTradingPartnerProfile, C::kReceiveSelect},
                     {200},
                     kSelectReceiveUsages},
                    {"the mailbox and its own profiles",
                     {C::kMailboxProfile, C::kMailboxNetworkProfile, C::kMailboxNetworkCommands,
                      C::kRemoteStatusProgram},
                     {101, 172, 158, 182}},
                    {"the two network profiles and their commands apart",
                     {C::kTradingPartnerProfile, C::kNetworkProfile, C::kNetworkCommands, C::kMailboxProfile,
                      C::kMailboxNetworkProfile},
                     {200, 171, 101, 172, 181}},
                    {"Control Numbers adds the partner's control numbers",
                     {C::kTradingPartnerProfile, C::kControlNumbers},
                     {200, 204}},
                });
}

TEST(ExportOptionModel, ProfileDialogTypes) {
    // Monitor Exits is clicked first, yet 109 comes before 159: the order is that of the form.
    ExpectCases(CExportAppDefsProfileDlg::kForm,
                {
                    {"118 nothing", {}, {}},
                    {"118 both: activity log first",
                     {CExportAppDefsProfileDlg::kMonitorExits, CExportAppDefsProfileDlg::kActivityLogProfile},
                     {109, 159}},
                });
    using M = CExportMailboxDlg;
    // The same three choices give 172, 182, 158 here but 172, 158, 182 in the continuous receive
    // dialog, so each form keeps its own order and one can't be copied from the other.
    ExpectCases(
        M::kForm,
        {
            {"120 all", {M::kRemoteStatusProgram, M::kNetworkProfile, M::kNetworkCommands}, {172, 182, 158}},
            {"120 commands wait for the profile", {M::kNetworkCommands}, {}},
            {"120 profile unchecked after its commands",
             {M::kNetworkProfile, M::kNetworkCommands, M::kNetworkProfile},
             {}},
        });
    ExpectCases(CExportNetSecProfileDlg::kForm,
                {{"121 exits", {CExportNetSecProfileDlg::kNetworkSecurityExits}, kSecurityExits}});
    ExpectCases(CExportNetworkProfileDlg::kForm,
                {{"210 commands", {CExportNetworkProfileDlg::kNetworkCommands}, {107}}});
}

TEST(ExportOptionModel, StandardDictionaryTypesFollowTheEnvelopeType) {
    using C = CStdExportOptionsDlg;
    // Both forms get the same three clicks, so the differences between their expected lists come
    // from the form and the envelope type alone.
    const std::vector<int> all{C::kEnvelopeStandard, C::kCodeLists, C::kEnvelopeProfile};
    // With the profile box checked, the envelope type picks a single profile type, for instance X
    // gives 116 and E gives 112. F, L and a blank type have none, so the checked box adds nothing
    // and the list ends at 304. The last row shows that X by itself doesn't bring in 116; the box
    // must be checked too.
    ExpectCases(C::kDictionaryForm, {
                                        {"X", all, {305, 304, 116}, 0, kTaggedFormat, "X"},
                                        {"E", all, {305, 304, 112}, 0, kTaggedFormat, "E"},
                                        {"I", all, {305, 304, 113}, 0, kTaggedFormat, "I"},
                                        {"T", all, {305, 304, 114}, 0, kTaggedFormat, "T"},
                                        {"U", all, {305, 304, 115}, 0, kTaggedFormat, "U"},
                                        {"F", all, {305, 304}, 0, kTaggedFormat, "F"},
                                        {"L", all, {305, 304}, 0, kTaggedFormat, "L"},
                                        {"blank", all, {305, 304}, 0, kTaggedFormat, ""},
                                        {"profile unchecked", {C::kCodeLists}, {304}, 0, kTaggedFormat, "X"},
                                    });
    // No envelope type is set here, and the one profile box yields all five types, ahead of the
    // others. The four definitions at the end need no click.
    ExpectCases(C::kTransactionForm,
                {
                    {"346 nothing: the dictionary's definitions still go", {}, {300, 301, 303, 302}},
                    {"346 all", all, {116, 112, 113, 114, 115, 305, 304, 300, 301, 303, 302}},
                });
}

TEST(ExportOptionModel, CodeListDialogTypes) {
    using C = CExportOptionsDlg;
    // The form's own types stay at the front, and the code list box appends 304.
    ExpectCases(C::kDataFormatDictionaryForm,
                {{"347 nothing", {}, {401}}, {"347", {C::kCodeLists}, {401, 304}}});
    ExpectCases(C::kDataFormatForm, {{"348 nothing", {}, {401, 403, 404, 405, 406}},
                                     {"348", {C::kCodeLists}, {401, 403, 404, 405, 406, 304}}});
    // This form has no types of its own, so with its box unchecked the list is empty.
    ExpectCases(C::kEnvelopeStandardForm, {{"279 nothing", {}, {}}, {"279", {C::kCodeLists}, {304}}});
}

TEST(ExportOptionModel, OwnersEnableTheirGroupsAllTheWayDown) {
    using C = CExportMapDlg;
    CExportOptionModel model(C::kForm);
    // The fixed layout keeps the control string disabled through all the rows below, whatever the
    // usages do, until the format changes near the end.
    model.SetFileFormat(kFixedFormat);
    // Captures the model by reference, so each call reads the state after the latest clicks. A
    // whole row is compared at once, which also catches a control that was enabled too early.
    const auto enabled = [&](std::initializer_list<int> ids) {
        std::vector<bool> states;
        for (int id : ids)
            states.push_back(model.IsEnabled(id));
        return states;
    };
    // After the control string, the ids run from the outermost group to the innermost box, so each
    // row of flags shows how far down the chain the enabling has come.
    const std::initializer_list<int> watched = {C::kControlString,          C::kUsageReferencedGroup,
                                                C::kTradingPartnerProfiles, C::kPartnerReferencedGroup,
                                                C::kNetworkProfileGroup,    C::kNetworkCommands};
    EXPECT_EQ(enabled(watched), (std::vector<bool>{false, false, false, false, false, false}));
    model.Click(C::kUsagesSelect);
    // Select opens the usage-referenced group just as All would. The partner's own group stays
    // shut because the trading partner box is enabled but not yet checked.
    EXPECT_EQ(enabled(watched), (std::vector<bool>{false, true, true, false, false, false}));
    model.Click(C::kTradingPartnerProfiles);
    model.Click(C::kNetworkProfile);
    EXPECT_EQ(enabled(watched), (std::vector<bool>{false, true, true, true, true, true}));
    model.Click(C::kUsagesNone);
    EXPECT_EQ(enabled(watched), (std::vector<bool>{false, false, false, false, false, false}));
    // Disabling alone would not do: a box left checked underneath could come back with its types
    // once its owner was chosen again.
    EXPECT_FALSE(model.IsChecked(C::kTradingPartnerProfiles));
    EXPECT_FALSE(model.IsChecked(C::kNetworkProfile));
    // A tagged file offers the control string; Select All then checks it.
    model.SetFileFormat(kTaggedFormat);
    EXPECT_TRUE(model.IsEnabled(C::kControlString));
    // Select All moves the usages from None to All as well as checking the boxes, and so opens the
    // groups that depend on them.
    model.SelectAll();
    EXPECT_TRUE(model.IsChecked(C::kControlString));
    EXPECT_TRUE(model.IsChecked(C::kUsagesAll));
}

TEST(ExportOptionModel, ContinuousReceiveUsageGroupsWaitForTheTradingPartner) {
    using C = CExportContRecvProfileDlg;
    CExportOptionModel model(C::kForm);
    EXPECT_FALSE(model.IsEnabled(C::kSendAll));
    EXPECT_FALSE(model.IsEnabled(C::kRulesGroup));
    // None is the chosen button from the start, even while its group is disabled.
    EXPECT_TRUE(model.IsChecked(C::kSendNone));
    model.Click(C::kTradingPartnerProfile);
    EXPECT_TRUE(model.IsEnabled(C::kSendAll));
    EXPECT_TRUE(model.IsEnabled(C::kRulesGroup));
    // The trading partner only opens the usage groups. What hangs on the usages needs a second
    // step, one of those groups moving off None.
    EXPECT_FALSE(model.IsEnabled(C::kUsageReferencedGroup));
    model.Click(C::kReceiveAll);
    EXPECT_TRUE(model.IsEnabled(C::kUsageReferencedGroup));
    model.Click(C::kTradingPartnerProfile);
    // The choice itself goes back to None, so checking the trading partner again would start from
    // no usages.
    EXPECT_TRUE(model.IsChecked(C::kReceiveNone));
    EXPECT_FALSE(model.IsEnabled(C::kReceiveAll));
    EXPECT_FALSE(model.IsEnabled(C::kUsageReferencedGroup));
}

// Every form against its template: the boxes are its check boxes (all of them), the dependent groups are
// group boxes, each usage group is None, All and Select in a row with None starting the group, and the
// select buttons are push buttons.
std::vector<const ExportOptionForm*> AllForms() {
    // A form added to a dialog must be added here too, or its ids are not compared with the
    // template. The pointers refer to the classes' static forms, so nothing has to be freed.
    return {&CExportMapDlg::kForm,
            &CExportControlStringDlg::kForm,
            &CExportTPProfileDlg::kForm,
            &CExportAppDefsProfileDlg::kForm,
            &CExportContRecvProfileDlg::kForm,
            &CExportMailboxDlg::kForm,
            &CExportNetSecProfileDlg::kForm,
            &CExportNetworkProfileDlg::kForm,
            &CStdExportOptionsDlg::kDictionaryForm,
            &CStdExportOptionsDlg::kTransactionForm,
            &CExportOptionsDlg::kDataFormatDictionaryForm,
            &CExportOptionsDlg::kDataFormatForm,
            &CExportOptionsDlg::kEnvelopeStandardForm};
}

TEST(ExportOptionModel, FormsAgreeWithTheirTemplates) {
    // Comes before the first lookup, since the loop finds each template by its id.
    InstallClientDialogs();
    for (const ExportOptionForm* form : AllForms()) {
        SCOPED_TRACE(form->dialogId);
        const DialogTemplate* dialog = DialogTemplates::Find(form->dialogId);
        // Fatal, because the helpers below read through this pointer. A missing template therefore
        // ends the test and the forms after it are not checked.
        ASSERT_NE(dialog, nullptr);
        // Returns a pointer into the template's own control array, not a copy. The usage group
        // checks rely on this when they step from one control to the next.
        const auto find = [&](int id) -> const DialogControl* {
            for (const DialogControl& control : dialog->controls)
                if (control.id == id)
                    return &control;
            return nullptr;
        };
        // Gives all bits set for an id that is absent or not a button. No masked style can equal
        // that, so the comparison fails without a separate null check.
        const auto buttonType = [&](int id) {
            const DialogControl* control = find(id);
            return control && control->kind == ControlKind::Button ? control->style & BS_TYPEMASK
                                                                   : DWORD(~0u);
        };
        // Comparing the two sets works both ways: it finds a box in the form that the template
        // lacks and a check box in the template that the form doesn't know. Order plays no part.
        std::set<int> boxes, checkBoxes;
        for (const ExportOptionBox& box : form->boxes) {
            boxes.insert(box.id);
            // An owner of zero or below isn't looked up as a control; a positive one must be the
            // id of a control in this same template.
            EXPECT_TRUE(box.owner <= 0 || find(box.owner)) << box.id;
        }
        for (const DialogControl& control : dialog->controls)
            if (control.kind == ControlKind::Button && (control.style & BS_TYPEMASK) == BS_AUTOCHECKBOX)
                checkBoxes.insert(control.id);
        EXPECT_EQ(boxes, checkBoxes);
        for (const ExportOptionFrame& frame : form->frames) {
            const DialogControl* control = find(frame.id);
            EXPECT_TRUE(control && control->kind == ControlKind::GroupBox) << frame.id;
        }
        for (const ExportUsageGroup& group : form->usageGroups) {
            const DialogControl* none = find(group.none);
            // Fatal, since the style and the neighbouring controls are read through this pointer
            // next.
            ASSERT_NE(none, nullptr);
            // Windows clears the other automatic radio buttons only within one group, and this
            // style marks where a group starts. Without it, these buttons would join the group
            // before them, and choosing a usage could clear a choice there.
            EXPECT_TRUE(none->style & WS_GROUP);
            EXPECT_EQ(buttonType(group.none), DWORD(BS_AUTORADIOBUTTON));
            // The template must list the three buttons one after another: All directly after None,
            // then Select. A control placed between them fails here even if the ids are right.
            EXPECT_EQ(find(group.all), none + 1) << group.all;
            EXPECT_EQ(find(group.select), none + 2) << group.select;
            EXPECT_EQ(buttonType(group.select), DWORD(BS_AUTORADIOBUTTON));
        }
        for (const int button : {form->selectAll, form->deselectAll}) {
            // Zero means the form has no such button, so there is nothing to look up.
            if (button != 0) {
                EXPECT_EQ(buttonType(button), DWORD(BS_PUSHBUTTON)) << button;
            }
        }
        EXPECT_EQ(buttonType(IDOK), DWORD(BS_DEFPUSHBUTTON));
        EXPECT_EQ(buttonType(IDCANCEL), DWORD(BS_PUSHBUTTON));
    }
}

} // namespace
