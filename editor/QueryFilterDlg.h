// CQueryFilterDlg: "Filter Condition", where the user sets up one filter condition of a stored query: the
// column, the operator and either a fixed value (two for "Between") or the prompt that asks the value
// whenever the query runs. OK ends it only with a condition the query can store: a fixed value that is no
// value of the column's type is refused here.
#pragma once

#include "objmgr/Query.h"
#include "platform/ui/Dialog.h"

#include <string>

class CListBox;

class CQueryFilterDlg : public CDialog {
    DECLARE_DYNAMIC(CQueryFilterDlg)

public:
    static constexpr UINT kTemplateId = 260;
    enum Control {
        kColumnList = 1087,
        kOperatorList = 1003,
        kFixedValueRadio = 1273,
        kPromptRadio = 1038,
        kFromEdit = 1271,
        kToEdit = 1272,
        kFromLabel = 1274,
        kToLabel = 1275,
        kPromptEdit = 1332,
    };
    enum Mode { modeUnset = -1, modeFixedValue = 0, modePrompt = 1 };
    // Prompts and typed values are at most this long.
    static constexpr int kMaxText = 60;

    CQueryFilterDlg(const CQuery& query, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The condition after OK, in its stored form.
    const QueryCondition& GetCondition() const { return m_condition; }

    // What the dialog starts with and shows: the column label, the operator's display text, the prompt,
    // the mode and the from- and to-texts.
    std::string m_strColumn;
    std::string m_strOperator;
    std::string m_strPrompt;
    int m_nMode = modeUnset;
    std::string m_strFrom;
    std::string m_strTo;
    // The SQL operator of the condition being edited: one the dialog does not offer stays as it was.
    std::string m_strStoredOperator;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CListBox* List(int id);
    BOOL IsNullTest() const;
    void WriteDefaultPrompt();
    // Checks the radio button of the mode.
    void CheckRadio();
    // Enables and shows the value controls for the operator and the mode.
    void UpdateControls();
    void OnColumnChanged();
    void OnOperatorChanged();
    void OnFixedValue();
    void OnPrompt();

    const CQuery& m_query;
    QueryCondition m_condition;
};
