/*
 * Manages the memory behind a section: allocation, growth, and the refusal of writes outside the
 * used part.
 */
#include "compile/transform/MapCSByteBuffer.h"

#include "compile/language/MapCmdMessageSink.h"
#include "platform/base/StrUtil.h"

#include <algorithm>
#include <cstring>
#include <new>

void CMapCSByteBuffer::Init(std::size_t capacity, std::size_t step) {
    m_data.reset();
    m_capacity = 0;
    m_size = 0;
    m_step = std::max<std::size_t>(step, 1);
    m_reallocations = 0;
    m_failed = false;
    if (capacity > 0) {
        m_data.reset(static_cast<uint8_t*>(std::malloc(capacity)));
        if (!m_data)
            throw std::bad_alloc();
        m_capacity = capacity;
    }
}

// Adds the larger of the step and the current capacity until the bytes fit: with 256 allocated,
// 250 used and 300 more wanted, it goes to 512, then 1024.
void CMapCSByteBuffer::Grow(std::size_t count) {
    std::size_t capacity = m_capacity;
    while (capacity < m_size + count)
        capacity += std::max(m_step, capacity);
    Reallocate(capacity);
}

void CMapCSByteBuffer::Reallocate(std::size_t capacity) {
    // On failure realloc leaves the old block intact and still owned. On success the old pointer
    // is dead, so it is released, not freed, before the new one is adopted.
    auto* data = static_cast<uint8_t*>(std::realloc(m_data.get(), capacity));
    if (!data)
        throw std::bad_alloc();
    (void)m_data.release();
    m_data.reset(data);
    m_capacity = capacity;
    ++m_reallocations;
}

bool CMapCSByteBuffer::RefuseWrite(std::size_t offset, std::size_t count) {
    ReportMapCmdMessage(__FILE__, __LINE__, kMsgMappingDatabaseError,
                        str::Format("%zu bytes written at offset %zu, outside the %zu bytes written so far",
                                    count, offset, m_size));
    // Stays set until Init, so a later good write cannot hide the refusal.
    m_failed = true;
    return false;
}
