// The deepest nesting the client reads, writes and walks: levels of nested map nodes, of a document
// definition's elements as a map takes them, and of parentheses in one command. Far past any real map or
// standard, and within what the recursive walks' stacks take; stored data nested deeper is reported and
// shown read-only, never walked past the bound.
#pragma once

constexpr int kNestingBound = 1000;
