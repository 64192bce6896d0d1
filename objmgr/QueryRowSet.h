// QueryRowSet: the result rows of a query. A list grid shows them where they are rather than keeping copies
// of their texts, so the rows are shared: emptying them (a new run, a reset of the query) starts a new set,
// and a grid still showing the old set keeps it, as it was, until it is given the new one.
#pragma once

#include "objmgr/QueryRow.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class QueryRowSet {
public:
    using Row = std::unique_ptr<CQueryRow>;
    using Set = std::vector<Row>;

    QueryRowSet() = default;
    QueryRowSet(const QueryRowSet&) = delete;
    QueryRowSet& operator=(const QueryRowSet&) = delete;

    std::size_t size() const { return m_set->size(); }
    Row& operator[](std::size_t i) { return (*m_set)[i]; }
    const Row& operator[](std::size_t i) const { return (*m_set)[i]; }
    Row& back() { return m_set->back(); }
    Set::iterator begin() { return m_set->begin(); }
    Set::iterator end() { return m_set->end(); }
    void push_back(Row row) { m_set->push_back(std::move(row)); }
    // No rows from here; whoever shares the rows so far keeps them.
    void clear() { m_set = std::make_shared<Set>(); }

    // The current set, for a reader that may outlive the query or its next run.
    std::shared_ptr<const Set> Share() const { return m_set; }

private:
    std::shared_ptr<Set> m_set = std::make_shared<Set>();
};
