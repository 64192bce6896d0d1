// The texts of a report statement as the engine and the report manager shape them. A statement is written
// with "WHERE" and "ORDER BY" on lines of their own ("\r\nWHERE\r\n", "\r\nORDER BY\r\n").
#pragma once

#include <string>

// The first "{ oj" whose "}" follows it becomes "(" and three blanks, that "}" becomes ")": the same
// length, and the outer join then reads as a parenthesised join. Later pairs stay as they are.
std::string RewriteOuterJoin(std::string statement);

// Adds a condition to the statement: its own conditions and the added one each in parentheses, joined by
// " AND ", with the ORDER BY part kept after them; a statement without "\r\nWHERE\r\n" gains " WHERE " and
// the condition. An empty condition changes nothing.
std::string SpliceCondition(const std::string& statement, const std::string& condition);

// TRUE when the text is one SELECT statement: it starts with SELECT and holds no ";" outside its quotes.
bool IsSingleSelect(const std::string& statement);
