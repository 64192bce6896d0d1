// A growable block of bytes in which one section of the data transformation control string is written,
// already in the host's form. Back-patches only ever land on bytes written before; one that would not
// is refused and fails the compile, so a wrong offset never corrupts or overruns the image.
#pragma once

#include <cstddef>
#include <cstdint>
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
    void Append(const void* bytes, std::size_t count) {
        if (count == 0)
            return;
        Reserve(count);
        std::memcpy(m_data.get() + m_size, bytes, count);
        m_size += count;
    }
    // Overwrites bytes already written; refused (reported, and the buffer marked failed) when any of them
    // lies outside the used part.
    bool WriteAt(std::size_t offset, const void* bytes, std::size_t count);

    std::size_t GetSize() const { return m_size; }
    const uint8_t* GetData() const { return m_data.get(); }
    std::size_t GetCapacity() const { return m_capacity; }
    // How often the block moved, for the benchmarks.
    std::size_t GetReallocations() const { return m_reallocations; }
    // Set by a refused write; a failed buffer never reaches the image.
    bool HasFailed() const { return m_failed; }
    void MarkFailed() { m_failed = true; }

private:
    // Inline so that the many small appends of a compile stay cheap; only growing leaves the header.
    void Reserve(std::size_t count) {
        if (m_size + count > m_capacity)
            Grow(count);
    }
    void Grow(std::size_t count);

    std::unique_ptr<uint8_t[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::size_t m_step = kInitialCapacity;
    std::size_t m_reallocations = 0;
    bool m_failed = false;
};
