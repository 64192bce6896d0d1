/*
 * Keeps a running count of shown rows, a hidden row repeating the number before it: with row 2 of
 * 4 hidden, 1, 1, 2, 3.
 */
#include "platform/grid/GridRowNumbers.h"

int GridRowNumbers::NumberOf(int row) {
    if (row < 1)
        return 0;
    while (int(m_numbers.size()) < row) {
        const int next = int(m_numbers.size()) + 1;
        m_numbers.push_back((m_numbers.empty() ? 0 : m_numbers.back()) + (m_hidden(next) ? 0 : 1));
    }
    return m_numbers[std::size_t(row - 1)];
}

void GridRowNumbers::ForgetFrom(int row) {
    if (row >= 1 && std::size_t(row - 1) < m_numbers.size())
        m_numbers.resize(std::size_t(row - 1));
}
