// CImportUsagesOptionsDlg: dialog 205 "Import Usages Options", which asks how imported usages or map rules
// that collide with existing active ones are settled: kept inactive, replacing the active one when
// active, or forced active. It opens on "do not replace"; for map rules it speaks of map rules.
#pragma once

#include "exchange/ImportUsageOptionTable.h"
#include "platform/ui/Dialog.h"

#include <string>

class CImportUsagesOptionsDlg : public CDialog {
    DECLARE_DYNAMIC(CImportUsagesOptionsDlg)

public:
    static constexpr UINT kTemplateId = 205;
    enum Control : int { kOptionsGroup = 1668, kExplanation = 1701 };

    CImportUsagesOptionsDlg();

    void SetTitle(const std::string& title) { m_strTitle = title; }
    // Labels and explanations speak of map rules.
    void SetMapRuleWording() { m_bMapRules = TRUE; }

    BOOL OnInitDialog() override;

    // After OK exactly one is TRUE.
    BOOL GetDoNotReplace() const { return m_option == kDoNotReplace; }
    BOOL GetForceActive() const { return m_option == kForceActive; }
    BOOL GetReplaceActive() const { return m_option == kReplaceActive; }
    UsageImportOption GetOption() const { return m_option; }

private:
    void Choose(const ImportUsageOptionChoice& choice);
    const ImportUsageOptionText& TextOf(const ImportUsageOptionChoice& choice) const {
        return m_bMapRules ? choice.mapRules : choice.usages;
    }

    std::string m_strTitle;
    BOOL m_bMapRules = FALSE;
    UsageImportOption m_option = kDoNotReplace;
};
