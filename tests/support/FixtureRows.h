// What the fixture writers share: texts as SQL literals and many rows sent in few INSERTs. Fixture writers
// store rows past every check of the client; their texts go into the statements as quoted literals.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

class CDatabase;

// A text as an SQL character literal, quotes doubled.
std::string SqlText(const std::string& text);
// One row of values: the literals in parentheses, separated by commas.
std::string SqlTuple(std::initializer_list<std::string> literals);
// The number with leading zeros to the width.
std::string Padded(int value, int width);

// One INSERT of many rows ("(...)" each) into the table's listed columns, in slices the drivers take.
void InsertRows(CDatabase& db, const std::string& table, const std::string& columns,
                const std::vector<std::string>& rows);
