// CADFRecordIDInfoTabPageGeneral: the General page of a record-ID info (dialog 144). Raw data names where a
// record's identifier stands (position, length, data type); C&D records carry it at a fixed place (2, 16,
// CH), so those fields are shown but not typed. Switching back to raw data restores the values last
// exchanged with the row (1, 1, CH when there were none). A new info has neither kind chosen. Where Used
// lists the formats, loops and records of every dictionary that name it.
#pragma once

#include "dataformat/ADFTabPageGeneral.h"

#include <string>

class CADFRecordIDInfoTabPageGeneral : public CADFTabPageGeneral {
    DECLARE_DYNCREATE(CADFRecordIDInfoTabPageGeneral)

public:
    enum Control {
        kCDRecordsRadio = 2150,
        kRawDataRadio = 2149,
        kPositionEdit = 1065,
        kLengthEdit = 1068,
        kDataTypeCombo = 1321
    };

    CADFRecordIDInfoTabPageGeneral();

protected:
    void ExchangeKindFields(CDataExchange* exchange) override;
    void OnKindControlChanged(int controlId) override;
    BOOL BuildUsageQueries(std::vector<std::unique_ptr<CQuery>>& queries) override;
    void ShowPageMarkers(BOOL editable) override;

private:
    // Position, length and data type typed in (raw data) or not, with their markers.
    BOOL AllowIdentifierFields(BOOL allow);
    void ShowIdentifier(const std::string& position, const std::string& length, const std::string& type);
    void RememberIdentifier();
    BOOL IsChecked(int radioId);

    std::string m_position;
    std::string m_length;
    std::string m_dataType;
};
