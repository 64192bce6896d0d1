/*
 * Appends each constant to two buffers in the host's form: a 16-byte descriptor and, behind the
 * data written so far, the value itself. AddString, AddReal and AddBoolean first call
 * AddDescriptor, which notes the current data size as the value's offset, so the value must follow
 * with nothing appended in between. Names go into the same data buffer without a descriptor.
 */
#include "compile/transform/MapCSConstPool.h"

#include "compile/language/MapCmdDataType.h"
#include "compile/language/MapCmdMessageSink.h"
#include "compile/transform/TargetPlatform.h"
#include "platform/base/StrUtil.h"

#include <cstring>

inline int CMapCSConstPool::AddDescriptor(int32_t size, int32_t type) {
    const TargetOrder order;
    uint8_t* descriptor = m_descriptors.Extend(kDescriptorSize);
    order.Put32(descriptor, size);
    order.Put32(descriptor + 4, 0);
    order.Put32(descriptor + 8, type);
    order.Put32(descriptor + 12, static_cast<int32_t>(m_data.GetSize()));
    return m_count++;
}

// The text's units and one zero unit, converted straight into the constant data.
inline void CMapCSConstPool::AppendText16(const std::string& text) {
    CopyTextToTarget16(text, m_data.Extend(2 * (text.size() + 1)), text.size() + 1);
}

int CMapCSConstPool::AddString(const std::string& text) {
    // The size leaves out the closing zero unit: "abc" gets size 6 but takes 8 bytes of data.
    const int index = AddDescriptor(static_cast<int32_t>(2 * text.size()), kTypeCharacter);
    AppendText16(text);
    return index;
}

int CMapCSConstPool::AddReal(double value) {
    const int index = AddDescriptor(8, kTypeReal);
    // Converted where it lands in the constant data.
    uint8_t* bytes = m_data.Extend(sizeof value);
    std::memcpy(bytes, &value, sizeof value);
    if (!ToTargetDouble(bytes)) {
        ReportMapCmdMessage(__FILE__, __LINE__, kMsgMappingDatabaseError,
                            str::Format("the real constant %.17g has no form on the host", value));
        m_failed = true;
        // The zeroed value keeps its descriptor and index, so later constants are numbered as
        // usual.
        std::memset(bytes, 0, sizeof value);
    }
    return index;
}

int CMapCSConstPool::AddBoolean(int flag) {
    const int index = AddDescriptor(1, kTypeBoolean);
    const uint8_t byte = flag != 0 ? 1 : 0;
    m_data.Append(&byte, 1);
    return index;
}

int32_t CMapCSConstPool::AddName(const std::string& text) {
    const auto offset = static_cast<int32_t>(m_data.GetSize());
    AppendText16(text);
    return offset;
}

void CMapCSConstPool::AlignData() {
    static constexpr uint8_t kZeros[4] = {};
    // 10 bytes leave a rest of 2 and get 2 zeros; a multiple of 4 gets none.
    if (const std::size_t rest = m_data.GetSize() % 4)
        m_data.Append(kZeros, 4 - rest);
}
