// The "VL Options" pages of the send usage (dialog 182), the receive usage (dialog 300) and the map rule
// (dialog 434): how strictly the translator validates the usage's data. One family: level combos "0" to "2"
// (a new usage starts at "0"), validation-table lists read at their first drop-down with the fixed entry of
// their kind, and the checking switches. Send and receive usages keep their validation level in the packed
// validation byte, which the level combo marks changed; the receive page adds its pre-translation exit, read
// again after an exit profile of the same system was written.
#pragma once

#include "partner/ProfTabPageGeneral.h"

#include <span>

// The validation-table lists of a page: one combo, or an inbound and outbound pair filled from one read.
struct ValidationTableList {
    int inbound;
    int outbound; // 0: a single list
    const char* fixedEntry;
};

struct UsageVLOptionsForm {
    int levelControl;  // the packed level's combo; 0: none
    int levelField;    // the level unpacked from the validation byte
    int tableRelation; // the usage's validation tables
    std::span<const ValidationTableList> tables;
    std::span<const int> zeroDefaults; // text fields a new usage starts at "0"
    std::span<const int> onDefaults;   // switches a new usage starts with on
};

class CUsageVLOptionsPage : public CProfTabPageGeneral {
    DECLARE_DYNAMIC(CUsageVLOptionsPage)

protected:
    CUsageVLOptionsPage(const ProfPageForm& form, const UsageVLOptionsForm& options);

    void DoDataExchange(CDataExchange* exchange) override;
    void BindPage() override;
    BOOL FillOwnList(int controlId) override;

private:
    const UsageVLOptionsForm& m_options;
    std::string m_levelText;
};

#define VL_DECLARE_VL_OPTIONS_PAGE(class_name, dialog)                                                       \
    class class_name : public CUsageVLOptionsPage {                                                          \
        DECLARE_DYNCREATE(class_name)                                                                        \
                                                                                                             \
    public:                                                                                                  \
        static constexpr UINT kDialogId = dialog;                                                            \
        static const ProfPageForm kForm;                                                                     \
        static const UsageVLOptionsForm kOptions;                                                            \
        class_name() : CUsageVLOptionsPage(kForm, kOptions) {}                                               \
    };

VL_DECLARE_VL_OPTIONS_PAGE(CTPSendUsgTabPageVLOpt, 182)
VL_DECLARE_VL_OPTIONS_PAGE(CTPRecUsgTabPageVLOpt, 300)
VL_DECLARE_VL_OPTIONS_PAGE(CTPRuleUsgTabPageVLOpt, 434)
