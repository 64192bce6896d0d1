// CADFHeaderTabPageRaw: the Raw Data page of a data format (dialog 321): the special records and fields of
// the format (beginning and ending record, trading partner, routing code, interchange sender and receiver,
// nickname fields), each chosen from the records or fields of the format's dictionary. A list is read at
// its first drop-down and again after a save of its kind in the same system made it stale, or when the
// editor moved on to a format of another dictionary or record-ID info (its names would be the other's).
// Whether the choices belong to the format is checked when the format is saved.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/EDIEditTabPage.h"

#include <array>
#include <string>

class CEDIObRow;

class CADFHeaderTabPageRaw : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CADFHeaderTabPageRaw)

public:
    static constexpr UINT kDialogId = 321;
    static constexpr int kControlCount = 10;

    CADFHeaderTabPageRaw();

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;
    void OnObjectNotify(const ObjectNotice* notice) override;

    void OnDropDownList(int index);
    BOOL IsListLoaded(int index) const { return m_loaded[std::size_t(index)]; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    BOOL FailEditor();
    // The combos write into the row, or into none while it is shown or replaced.
    void Bind(CEDIObRow* row);

    std::array<CCtlBoundComboBox, kControlCount> m_combos;
    std::array<BOOL, kControlCount> m_loaded{};
    // The dictionary and record-ID info the lists were read for.
    std::string m_listsFor;
};
