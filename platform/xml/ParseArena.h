// ParseArena: the memory of one parse. The parser makes and frees small objects by the hundred thousand;
// they come from free lists per size, carved out of large chunks, so that neither making nor freeing them
// costs a trip through the system allocator. Large blocks (readers, big buffers) come from the system; the
// last few released wait for a request of their size.
// Whatever is still held when the arena goes is released with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ParseArena {
public:
    ParseArena();
    ~ParseArena();
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;

    // A block of at least size bytes, aligned for any object; null when the system has no memory left.
    void* Allocate(size_t size);
    void Release(void* block);
    // The bytes the block takes from the arena.
    size_t Size(const void* block) const;

private:
    static constexpr size_t kGranule = 16;
    static constexpr size_t kLargestSmall = 1024;
    static constexpr size_t kSmallSizes = kLargestSmall / kGranule;

    struct alignas(16) LargeBlock {
        LargeBlock* previous;
        LargeBlock* next;
        uint64_t size;
        uint64_t tag; // shared with small blocks: the word right before every block says which it is
    };
    void* AllocateSmall(size_t sizeIndex);
    void* AllocateLarge(size_t size);
    void Link(LargeBlock* block);

    void* freeBlocks_[kSmallSizes] = {};
    std::vector<char*> chunks_;
    char* chunkNext_ = nullptr;
    char* chunkEnd_ = nullptr;
    LargeBlock large_; // the ring of large blocks
    // Large blocks released lately, kept for the next request of their size: the parser makes the same
    // large buffers for every entity it expands, up to a hundred thousand times in a parse. Entities nest
    // dozens deep (one reader each, all open at once), so the spares must outnumber a deep nesting, or each
    // descent goes back to the system allocator for every level (a few megabytes held at most).
    static constexpr size_t kSpareLargeBlocks = 64;
    std::vector<LargeBlock*> spareLarge_;
};
