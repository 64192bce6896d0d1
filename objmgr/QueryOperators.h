// Conversions between the display texts and the SQL texts of query condition operators.
#pragma once

#include <string>

// The SQL text of a display text; empty for any other text. Whole, case-sensitive comparison.
std::string QueryOperatorToSql(const std::string& display);
// The display text of an SQL text, padded with one blank each side first when it does not begin with a
// blank; the padded text itself when it is no known operator.
std::string SqlToQueryOperator(const std::string& sql);
// TRUE when sql is exactly the SQL text of an operator of the table. A condition's operator goes into the
// statement as it is stored, so no other text is ever run.
bool IsQueryOperatorSql(const std::string& sql);
