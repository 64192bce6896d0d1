#include "compile/transform/MapCSByteBuffer.h"

#include "compile/language/MapCmdMessageSink.h"
#include "platform/base/StrUtil.h"

#include <algorithm>
#include <cstring>

void CMapCSByteBuffer::Init(std::size_t capacity, std::size_t step) {
    m_data = capacity > 0 ? std::make_unique_for_overwrite<uint8_t[]>(capacity) : nullptr;
    m_capacity = capacity;
    m_step = std::max<std::size_t>(step, 1);
    m_size = 0;
    m_reallocations = 0;
    m_failed = false;
}

void CMapCSByteBuffer::Grow(std::size_t count) {
    std::size_t capacity = m_capacity;
    while (capacity < m_size + count)
        capacity += std::max(m_step, capacity);
    auto data = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    if (m_size > 0)
        std::memcpy(data.get(), m_data.get(), m_size);
    m_data = std::move(data);
    m_capacity = capacity;
    ++m_reallocations;
}

bool CMapCSByteBuffer::WriteAt(std::size_t offset, const void* bytes, std::size_t count) {
    if (offset > m_size || count > m_size - offset) {
        ReportMapCmdMessage(
            __FILE__, __LINE__, kMsgMappingDatabaseError,
            str::Format("%zu bytes written at offset %zu, outside the %zu bytes written so far", count,
                        offset, m_size));
        m_failed = true;
        return false;
    }
    if (count > 0)
        std::memcpy(m_data.get() + offset, bytes, count);
    return true;
}
