// The ten choices of a data format's Raw Data page (dialog 321): the combo, the format's field it stores,
// whether it lists records or fields, and which saves of other editors make its list stale (a dictionary's
// always does).
#pragma once

struct ADFRawDataControl {
    int id;
    int field;
    bool records;       // records of the format's dictionary, else its fields
    bool staleByRecord; // a record saved in the same system
    bool staleByField;  // a field saved in the same system
};

inline constexpr ADFRawDataControl kADFRawDataControls[] = {
    {1660, 12, true, true, false},   // Beginning Record
    {1662, 13, true, true, false},   // Ending Record
    {1663, 11, false, false, true},  // Trading Partner Field
    {1665, 14, false, false, true},  // Generic Routing Code Field
    {1792, 16, false, true, true},   // Interchange Sender Qualifier Field
    {1797, 17, false, true, true},   // Interchange Sender ID Field
    {1820, 18, false, true, true},   // Interchange Receiver Qualifier Field
    {2063, 19, false, true, true},   // Interchange Receiver ID Field
    {2058, 20, false, false, false}, // Application TP Nickname Field
    {2059, 21, false, false, false}, // EDI TP Nickname Field
};
