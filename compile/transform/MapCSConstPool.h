// The constants of the data transformation control string: 16-byte descriptors and the constant data
// they point into, both in the host's form, plus the element names that the element records point at.
#pragma once

#include "compile/transform/MapCSByteBuffer.h"

#include <cstdint>
#include <string>

class CMapCSConstPool {
public:
    static constexpr int kDescriptorSize = 16;

    virtual ~CMapCSConstPool() = default;

    // Each returns the constant's index, the count before the call. The command processor's tests
    // replace these by a recorder.
    virtual int AddString(const std::string& text);
    // A real the host's format cannot hold is reported and fails the compile.
    virtual int AddReal(double value);
    virtual int AddBoolean(int flag);

    // A name without descriptor; returns its offset in the constant data.
    int32_t AddName(const std::string& text);
    // Pads the constant data to a multiple of 4 bytes.
    void AlignData();

    // Room for this many descriptors and this many bytes of constant data in all.
    void Reserve(int32_t constants, std::size_t dataBytes) {
        m_descriptors.Reserve(static_cast<std::size_t>(constants) * kDescriptorSize);
        m_data.Reserve(dataBytes);
    }

    int32_t GetCount() const { return m_count; }
    const CMapCSByteBuffer& GetDescriptors() const { return m_descriptors; }
    const CMapCSByteBuffer& GetData() const { return m_data; }
    bool HasFailed() const { return m_failed; }

private:
    int AddDescriptor(int32_t size, int32_t type);
    void AppendText16(const std::string& text);

    int32_t m_count = 0;
    CMapCSByteBuffer m_descriptors;
    CMapCSByteBuffer m_data;
    bool m_failed = false;
};
