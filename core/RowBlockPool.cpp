#include "core/RowBlockPool.h"

#include <algorithm>
#include <cstring>

namespace {
// Chunks grow from a block or two (most objects hold one row) to this size, which leaves a few dozen heap
// requests for ten thousand rows of a wide table.
constexpr std::size_t kLargestChunk = 64 * 1024;
constexpr std::size_t kAlignment = alignof(std::max_align_t);
} // namespace

std::size_t CRowBlockPool::Rounded(std::size_t size) {
    return (std::max(size, sizeof(char*)) + kAlignment - 1) / kAlignment * kAlignment;
}

char* CRowBlockPool::Take(std::size_t size) {
    size = Rounded(size);
    for (FreeBlocks& blocks : m_free) {
        if (blocks.first == nullptr || blocks.size != size)
            continue;
        char* block = blocks.first;
        std::memcpy(&blocks.first, block, sizeof(char*));
        ++m_blocksOut;
        return block;
    }
    if (m_left < size) {
        // Each chunk twice the one before, so a few rows cost a few small requests and many rows few large.
        const std::size_t doublings = std::min<std::size_t>(m_chunks.size(), 16);
        const std::size_t blocks =
            std::max<std::size_t>(1, std::min(std::size_t(1) << doublings, kLargestChunk / size));
        const std::size_t bytes = blocks * size;
        m_chunks.reserve(m_chunks.size() + 1);
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(bytes));
        m_next = m_chunks.back().get();
        m_left = bytes;
    }
    char* block = m_next;
    m_next += size;
    m_left -= size;
    ++m_blocksOut;
    return block;
}

void CRowBlockPool::Give(char* block, std::size_t size) noexcept {
    if (block == nullptr)
        return;
    if (--m_blocksOut == 0) {
        m_chunks.clear();
        m_free.fill({});
        m_next = nullptr;
        m_left = 0;
        return;
    }
    size = Rounded(size);
    auto blocks = std::ranges::find(m_free, size, &FreeBlocks::size);
    if (blocks == m_free.end())
        blocks = std::ranges::find(m_free, nullptr, &FreeBlocks::first);
    if (blocks == m_free.end())
        return;
    blocks->size = size;
    std::memcpy(block, &blocks->first, sizeof(char*));
    blocks->first = block;
}
