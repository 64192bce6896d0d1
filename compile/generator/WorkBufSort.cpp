// The quicksort of a record buffer's 4-byte records: median-of-three pivots, the shorter side recursed
// into and the longer one looped on, and ranges of at most 9 records finished by insertion sort.
#include "compile/generator/WorkBuf.h"

#include <utility>

namespace csgen {

namespace {

constexpr std::int32_t kInsertionSortSpan = 9;

class RecordSorter {
public:
    RecordSorter(WorkBuf& buffer, void* context, WorkBufCompare compare)
        : m_buffer(buffer), m_context(context), m_compare(compare) {}

    void Sort(std::int32_t a, std::int32_t b) {
        while (b - a >= kInsertionSortSpan) {
            const std::int32_t c = Partition(a, b);
            if (a + b < 2 * c) {
                Sort(c + 1, b);
                b = c - 1;
            } else {
                Sort(a, c - 1);
                a = c + 1;
            }
        }
        InsertionSort(a, b);
    }

private:
    std::int32_t Compare(std::int32_t i, std::int32_t j) { return m_compare(m_buffer, m_context, i, j, 0); }

    std::int32_t Get(std::int32_t record) {
        std::int32_t value = 0;
        WorkBufCopyRecord(m_buffer, &value, record);
        return value;
    }

    void Set(std::int32_t record, std::int32_t value) { WorkBufPutRecord(m_buffer, &value, record); }

    void Swap(std::int32_t i, std::int32_t j) {
        if (i != j) {
            const std::int32_t held = Get(i);
            Set(i, Get(j));
            Set(j, held);
        }
    }

    std::int32_t MedianOfThree(std::int32_t a, std::int32_t b) {
        const std::int32_t m = (a + b) / 2;
        const bool aBeforeM = Compare(a, m) < 0;
        if (aBeforeM && Compare(b, m) <= 0) {
            return Compare(a, b) < 0 ? b : a;
        }
        if (!aBeforeM && Compare(b, m) >= 0) {
            return Compare(a, b) <= 0 ? a : b;
        }
        return m;
    }

    // Places the pivot so that no record before it sorts after it and none after it sorts before it.
    std::int32_t Partition(std::int32_t a, std::int32_t b) {
        Swap(a, MedianOfThree(a, b));
        std::int32_t low = a;
        std::int32_t high = b;
        while (low < high) {
            while (low < high && Compare(high, low) >= 0) {
                --high;
            }
            Swap(low, high); // the pivot moves to `high`
            while (low < high && Compare(low, high) <= 0) {
                ++low;
            }
            Swap(low, high); // and back to `low`
        }
        return low;
    }

    void InsertionSort(std::int32_t a, std::int32_t b) {
        for (std::int32_t k = a + 1; k <= b; ++k) {
            const std::int32_t held = Get(k);
            std::int32_t gap = k;
            while (gap > a && m_compare(m_buffer, m_context, held, gap - 1, 1) < 0) {
                Set(gap, Get(gap - 1));
                --gap;
            }
            Set(gap, held);
        }
    }

    WorkBuf& m_buffer;
    void* m_context;
    WorkBufCompare m_compare;
};

} // namespace

int WorkBufSortRecords(WorkBuf& buffer, void* context, std::int32_t count, WorkBufCompare compare) {
    std::int32_t last = 0;
    if (!compare || buffer.kind != kWorkBufFixedRecords || buffer.recordLength != 4 || count < 0 ||
        (count > 0 && !WorkBufLocateRecord(buffer, &last, count))) {
        return 4;
    }
    RecordSorter(buffer, context, compare).Sort(1, count);
    return 0;
}

} // namespace csgen
