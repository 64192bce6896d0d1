// A growable block of bytes in which one section of the data transformation control string is written,
// already in the host's form. Back-patches only ever land on bytes written before; one that would not
// is refused and fails the compile, so a wrong offset never corrupts or overruns the image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

class CMapCSByteBuffer {
public:
    static constexpr std::size_t kInitialCapacity = 256;

    CMapCSByteBuffer() { Init(kInitialCapacity, kInitialCapacity); }
    CMapCSByteBuffer(const CMapCSByteBuffer&) = delete;
    CMapCSByteBuffer& operator=(const CMapCSByteBuffer&) = delete;

    // Allocates the capacity when it is positive and forgets what was written. Growth is geometric, at
    // least `step` at a time, so appends stay amortised on images of any size.
    void Init(std::size_t capacity, std::size_t step);
    // Makes the block hold at least `capacity` bytes in all, keeping what was written: a writer that can
    // tell its size beforehand moves the block once instead of once per doubling. Growth past it stays
    // geometric.
    void Reserve(std::size_t capacity) {
        if (capacity > m_capacity)
            Reallocate(capacity);
    }
    // Makes room for count more bytes and returns where they start; the caller fills every one of them.
    // A record is reserved whole, so its fields are stored straight into place behind one capacity check.
    uint8_t* Extend(std::size_t count) {
        if (count > m_capacity - m_size)
            Grow(count);
        uint8_t* at = m_data.get() + m_size;
        m_size += count;
        return at;
    }
    void Append(const void* bytes, std::size_t count) {
        if (count > 0)
            std::memcpy(Extend(count), bytes, count);
    }
    // Overwrites bytes already written; refused (reported, and the buffer marked failed) when any of them
    // lies outside the used part.
    bool WriteAt(std::size_t offset, const void* bytes, std::size_t count) {
        if (offset > m_size || count > m_size - offset)
            return RefuseWrite(offset, count);
        if (count > 0)
            std::memcpy(m_data.get() + offset, bytes, count);
        return true;
    }

    std::size_t GetSize() const { return m_size; }
    const uint8_t* GetData() const { return m_data.get(); }
    std::size_t GetCapacity() const { return m_capacity; }
    // How often the block grew, for the benchmarks.
    std::size_t GetReallocations() const { return m_reallocations; }
    // Set by a refused write; a failed buffer never reaches the image.
    bool HasFailed() const { return m_failed; }
    void MarkFailed() { m_failed = true; }

private:
    struct FreeBlock {
        void operator()(uint8_t* block) const { std::free(block); }
    };

    void Grow(std::size_t count);
    void Reallocate(std::size_t capacity);
    // Reports the write and marks the buffer failed; always false.
    bool RefuseWrite(std::size_t offset, std::size_t count);

    // Held through malloc so that growing can extend the block in place (or remap it) instead of always
    // copying it into fresh memory.
    std::unique_ptr<uint8_t[], FreeBlock> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::size_t m_step = kInitialCapacity;
    std::size_t m_reallocations = 0;
    bool m_failed = false;
};
