// CMigRelDlgPartialExport: dialog 340, asked when a system was exported in part before: Finish exports
// only the missing tables, Replace starts the export over, Cancel stops the migration.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CMigRelDlgPartialExport : public CDialog {
    DECLARE_DYNAMIC(CMigRelDlgPartialExport)

public:
    static constexpr UINT kTemplateId = 340;
    enum Control : UINT { kFinish = 2107, kReplace = 3, kText = 2108 };

    explicit CMigRelDlgPartialExport(std::string text);

    BOOL OnInitDialog() override;

private:
    std::string m_strText;
};
