/*
 * Serves blocks from two sources, split at kLargestSmall. Small requests are rounded up to a size
 * index and come from that index's free list or the current chunk; larger ones get a LargeBlock
 * header and join a ring around large_. The tag word before the block lets Release and Size tell
 * the source from the pointer alone, so they may be given only pointers from Allocate, and a block
 * must be released just once.
 */
#include "platform/xml/ParseArena.h"

#include <cstdlib>

namespace {
constexpr size_t kChunkSize = size_t{64} * 1024;
constexpr uint64_t kLargeTag = ~uint64_t{0};
// Small blocks carry a header of one granule; its last word is the block's size index.
constexpr size_t kSmallHeader = 16;

uint64_t& Tag(const void* block) {
    return const_cast<uint64_t*>(static_cast<const uint64_t*>(block))[-1];
}
} // namespace

ParseArena::ParseArena() : large_{&large_, &large_, 0, kLargeTag} {
    // Reserved up front so that push_back in Release never has to grow the vector and cannot
    // throw.
    spareLarge_.reserve(kSpareLargeBlocks);
}

ParseArena::~ParseArena() {
    for (char* chunk : chunks_)
        std::free(chunk);
    for (LargeBlock* block : spareLarge_)
        std::free(block);
    while (large_.next != &large_) {
        LargeBlock* block = large_.next;
        large_.next = block->next;
        std::free(block);
    }
}

void* ParseArena::Allocate(size_t size) {
    // Sizes 1 to 16 give index 0, 17 gives 1 and 1024 gives 63, the last list.
    if (size <= kLargestSmall)
        return AllocateSmall(size == 0 ? 0 : (size - 1) / kGranule);
    return AllocateLarge(size);
}

void* ParseArena::AllocateSmall(size_t sizeIndex) {
    if (void* block = freeBlocks_[sizeIndex]) {
        // A free block's first word links to the next one; its tag lies before that word and still
        // holds from the first carving.
        freeBlocks_[sizeIndex] = *static_cast<void**>(block);
        return block;
    }
    size_t needed = kSmallHeader + (sizeIndex + 1) * kGranule;
    // The rest of the old chunk stays unused. A new chunk holds even the largest need, 16 + 1024
    // bytes.
    if (static_cast<size_t>(chunkEnd_ - chunkNext_) < needed) {
        auto* chunk = static_cast<char*>(std::malloc(kChunkSize));
        if (!chunk)
            return nullptr;
        chunks_.push_back(chunk);
        chunkNext_ = chunk;
        chunkEnd_ = chunk + kChunkSize;
    }
    void* block = chunkNext_ + kSmallHeader;
    chunkNext_ += needed;
    Tag(block) = sizeIndex;
    return block;
}

void* ParseArena::AllocateLarge(size_t size) {
    for (LargeBlock*& spare : spareLarge_) {
        if (spare->size == size) {
            LargeBlock* block = spare;
            // The last spare fills the gap; block is saved first because spare refers to the slot
            // overwritten here.
            spare = spareLarge_.back();
            spareLarge_.pop_back();
            Link(block);
            return block + 1;
        }
    }
    auto* block = static_cast<LargeBlock*>(std::malloc(sizeof(LargeBlock) + size));
    if (!block)
        return nullptr;
    block->size = size;
    block->tag = kLargeTag;
    Link(block);
    return block + 1;
}

void ParseArena::Link(LargeBlock* block) {
    block->previous = &large_;
    block->next = large_.next;
    large_.next->previous = block;
    large_.next = block;
}

void ParseArena::Release(void* block) {
    if (!block)
        return;
    uint64_t tag = Tag(block);
    if (tag != kLargeTag) {
        *static_cast<void**>(block) = freeBlocks_[tag];
        freeBlocks_[tag] = block;
        return;
    }
    LargeBlock* large = static_cast<LargeBlock*>(block) - 1;
    large->previous->next = large->next;
    large->next->previous = large->previous;
    if (spareLarge_.size() < kSpareLargeBlocks)
        spareLarge_.push_back(large);
    else
        std::free(large);
}

size_t ParseArena::Size(const void* block) const {
    uint64_t tag = Tag(block);
    if (tag == kLargeTag)
        return (static_cast<const LargeBlock*>(block) - 1)->size;
    return (tag + 1) * kGranule;
}
