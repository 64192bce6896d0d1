// The usage indicator of a usage or map rule as its radio group: 0 Test (also for one that has none yet),
// 1 Production, 2 Information; the column's conversion turns the index into the stored letter.
#pragma once

class CDataExchange;
class CEDIObRow;

void ExchangeUsageIndicator(CDataExchange* exchange, CEDIObRow* row, int field, int firstRadio);
