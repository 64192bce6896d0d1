// CRowBlockPool: the value blocks of one object's rows, carved from larger chunks and handed on to its next
// rows. A read or a generation of thousands of rows would otherwise ask the heap for a block of a kilobyte
// or more per row, and the heap sweeps its small freed pieces before each such request.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class CRowBlockPool {
public:
    CRowBlockPool() = default;
    CRowBlockPool(const CRowBlockPool&) = delete;
    CRowBlockPool& operator=(const CRowBlockPool&) = delete;

    // A block of `size` bytes (not zero), aligned for any value; throws std::bad_alloc with nothing taken.
    char* Take(std::size_t size);
    // Gives back a block taken with the same size; never throws. Once no block is out, the chunks go back to
    // the heap: an object whose rows were freed holds no memory for them.
    void Give(char* block, std::size_t size) noexcept;

private:
    static std::size_t Rounded(std::size_t size);

    // Freed blocks of one size, linked through their first bytes. An object's rows come in a size or two (all
    // fields, or the few a list selects); a block of a further size is left in its chunk until the pool
    // empties.
    struct FreeBlocks {
        std::size_t size = 0;
        char* first = nullptr;
    };
    std::vector<std::unique_ptr<char[]>> m_chunks;
    std::array<FreeBlocks, 4> m_free{};
    char* m_next = nullptr; // the unused rest of the newest chunk
    std::size_t m_left = 0;
    std::size_t m_blocksOut = 0;
};
