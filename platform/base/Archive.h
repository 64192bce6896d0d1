// Serialisation of an object's state into a file in the class library's byte layout: integers and floats
// little-endian with Windows widths, strings with a 1-, 3- or 7-byte length prefix. Stored layouts (the
// per-user state rows) depend on these bytes exactly.
#pragma once

#include "platform/base/Types.h"

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

class CFile;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // The archive reads from or writes to `file` through a buffer of `bufferSize` bytes.
    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    // A storing archive flushes what it still buffers (errors are lost here: call Close or Flush to see
    // them); a loading one leaves the file at the first byte it did not use.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // Storing: writes the buffer to the file. Loading: moves the file back to the first unused byte and
    // empties the buffer.
    void Flush();
    // Flush, then detach from the file (which stays open).
    void Close();
    // Detaches without writing what is buffered.
    void Abort();

    // Raw bytes. Read returns how many it could read (fewer at the end of the file).
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // Archive strings: the length as one byte when below 255, else 0xFF and a 16-bit length when below
    // 0xFFFE, else 0xFF, 0xFFFF and a 32-bit length; then the characters without terminator.
    void WriteArchiveString(const std::string& text);
    std::string ReadArchiveString();

    CArchive& operator<<(BYTE v) { return PutLittleEndian(v); }
    CArchive& operator<<(char v) { return PutLittleEndian(BYTE(v)); }
    CArchive& operator<<(WORD v) { return PutLittleEndian(v); }
    CArchive& operator<<(SHORT v) { return PutLittleEndian(v); }
    CArchive& operator<<(LONG v) { return PutLittleEndian(v); }  // also int and BOOL
    CArchive& operator<<(DWORD v) { return PutLittleEndian(v); } // also UINT
    CArchive& operator<<(float v) { return PutLittleEndian(std::bit_cast<std::uint32_t>(v)); }
    CArchive& operator<<(double v) { return PutLittleEndian(std::bit_cast<std::uint64_t>(v)); }
    CArchive& operator<<(const std::string& text) {
        WriteArchiveString(text);
        return *this;
    }
    CArchive& operator<<(const char* text) { return *this << std::string(text); }

    CArchive& operator>>(BYTE& v) { return GetLittleEndian(v); }
    CArchive& operator>>(char& v) { return GetLittleEndian(reinterpret_cast<BYTE&>(v)); }
    CArchive& operator>>(WORD& v) { return GetLittleEndian(v); }
    CArchive& operator>>(SHORT& v) { return GetLittleEndian(v); }
    CArchive& operator>>(LONG& v) { return GetLittleEndian(v); }
    CArchive& operator>>(DWORD& v) { return GetLittleEndian(v); }
    CArchive& operator>>(float& v) { return GetBitCast<std::uint32_t>(v); }
    CArchive& operator>>(double& v) { return GetBitCast<std::uint64_t>(v); }
    CArchive& operator>>(std::string& text) {
        text = ReadArchiveString();
        return *this;
    }

private:
    template <typename Int> CArchive& PutLittleEndian(Int v) {
        auto bits = std::make_unsigned_t<Int>(v);
        BYTE bytes[sizeof(Int)];
        for (size_t i = 0; i < sizeof(Int); ++i)
            bytes[i] = BYTE(bits >> (8 * i));
        Write(bytes, sizeof bytes);
        return *this;
    }
    template <typename Int> CArchive& GetLittleEndian(Int& v) {
        BYTE bytes[sizeof(Int)];
        ReadExactly(bytes, sizeof bytes);
        std::make_unsigned_t<Int> bits = 0;
        for (size_t i = 0; i < sizeof(Int); ++i)
            bits = std::make_unsigned_t<Int>(bits | (std::make_unsigned_t<Int>(bytes[i]) << (8 * i)));
        v = Int(bits);
        return *this;
    }
    template <typename Bits, typename Float> CArchive& GetBitCast(Float& v) {
        Bits bits;
        GetLittleEndian(bits);
        v = std::bit_cast<Float>(bits);
        return *this;
    }
    // Reads exactly `count` bytes or throws the end-of-file archive exception.
    void ReadExactly(void* buffer, UINT count);
    void FillBuffer();
    // Reading or writing after Close or Abort is refused rather than reaching a file that may be gone.
    void RequireFile() const;
    std::string FileName() const;

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    size_t m_next = 0;   // loading: next unread byte; storing: bytes buffered
    size_t m_filled = 0; // loading: bytes in the buffer
};
