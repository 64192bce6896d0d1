// Which result columns of a stored query's own SELECT text carry a secret, read from the text itself: a
// stored SELECT may put a password column under any shown column, so its position says nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One flag per result position (count of them): set where the position's select expression names a secret
// column in any spelling (bare, qualified, quoted, inside an expression or a subquery), in any UNION part.
// Where no position can be told, every position is set: a star while the text names a table holding a
// secret column, or a secret column read in a nested query outside the select lists (a derived table, a
// WITH part, a condition's subquery).
std::vector<bool> SecretSelectPositions(const std::string& selectText, std::size_t count);
