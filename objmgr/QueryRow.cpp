#include "objmgr/QueryRow.h"

#include "core/TypedValue.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kNumber = sizeof(std::uint32_t);
// Places in the table of numbers.
constexpr std::size_t kKeyCount = 0;
constexpr std::size_t kCellCount = 1;
constexpr std::size_t kTextsAt = 2;
constexpr std::size_t kFirstKey = 3;

std::uint32_t ReadNumber(const char* block, std::size_t i) {
    std::uint32_t number = 0;
    std::memcpy(&number, block + kNumber * i, kNumber);
    return number;
}

void WriteNumber(char* block, std::size_t i, std::size_t number) {
    const auto value = std::uint32_t(number);
    std::memcpy(block + kNumber * i, &value, kNumber);
}

std::size_t KeyType(std::size_t k) {
    return kFirstKey + 2 * k;
}
std::size_t KeyAt(std::size_t k) {
    return kFirstKey + 2 * k + 1;
}
std::size_t CellEnd(const char* block, std::size_t i) {
    return kFirstKey + 2 * ReadNumber(block, kKeyCount) + i;
}

// Ends the key values made in the block (as many as its key count says).
void EndKeys(char* block) {
    if (block == nullptr)
        return;
    for (std::size_t k = 0; k < ReadNumber(block, kKeyCount); ++k)
        if (ReadNumber(block, KeyAt(k)) != 0)
            EndPlacedTypedValue(int(ReadNumber(block, KeyType(k))), block + ReadNumber(block, KeyAt(k)));
}

struct BlockEnder {
    void operator()(char* block) const {
        EndKeys(block);
        delete[] block;
    }
};

std::unique_ptr<char[]> MakeBlock(const std::vector<int>& keyTypes, const std::vector<const void*>& keys,
                                  const std::vector<std::string_view>& texts) {
    const std::size_t keyCount = std::min(keyTypes.size(), keys.size());
    const std::size_t numbers = kFirstKey + 2 * keyCount + texts.size();
    std::size_t keysEnd =
        (kNumber * numbers + kPlacedValueAlignment - 1) / kPlacedValueAlignment * kPlacedValueAlignment;
    const std::size_t keysAt = keysEnd;
    for (std::size_t k = 0; k < keyCount; ++k)
        keysEnd += PlacedTypedValueRoom(keyTypes[k], keys[k]);
    std::size_t length = 0;
    for (std::string_view text : texts)
        length += text.size();

    // Operator new[] gives the alignment of std::max_align_t, which the placed values need.
    std::unique_ptr<char[], BlockEnder> block(new char[keysEnd + length]);
    WriteNumber(block.get(), kKeyCount, 0);
    WriteNumber(block.get(), kCellCount, texts.size());
    WriteNumber(block.get(), kTextsAt, keysEnd);
    std::size_t at = keysAt;
    for (std::size_t k = 0; k < keyCount; ++k) {
        WriteNumber(block.get(), KeyType(k), std::size_t(keyTypes[k]));
        // The value need not begin where its room does (a fixed text keeps its room before it); a type
        // without values has none, which position 0 (never a value's) says.
        const void* value = PlaceTypedValueCopy(keyTypes[k], block.get() + at, keys[k]);
        WriteNumber(block.get(), KeyAt(k),
                    value ? std::size_t(static_cast<const char*>(value) - block.get()) : 0);
        // Counted once made, so a copy that runs out of memory ends only what exists.
        WriteNumber(block.get(), kKeyCount, k + 1);
        at += PlacedTypedValueRoom(keyTypes[k], keys[k]);
    }
    const std::size_t firstEnd = kFirstKey + 2 * keyCount;
    std::size_t end = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].empty()) // an empty view may hold no address, which memcpy may not be given
            std::memcpy(block.get() + keysEnd + end, texts[i].data(), texts[i].size());
        end += texts[i].size();
        WriteNumber(block.get(), firstEnd + i, end);
    }
    return std::unique_ptr<char[]>(block.release());
}

// The row's block becomes the new one; the old one's key values end with it.
void Replace(std::unique_ptr<char[]>& block, std::unique_ptr<char[]> made) {
    EndKeys(block.get());
    block = std::move(made);
}
} // namespace

CQueryRow::~CQueryRow() {
    EndKeys(m_block.get());
}

std::uint32_t CQueryRow::Number(std::size_t i) const {
    return m_block ? ReadNumber(m_block.get(), i) : 0;
}

void CQueryRow::Set(const std::vector<int>& keyTypes, const std::vector<const void*>& keys,
                    const std::vector<std::string_view>& texts) {
    // The keys and texts may lie in the old block, which goes only once the new one is made.
    Replace(m_block, MakeBlock(keyTypes, keys, texts));
}

std::size_t CQueryRow::GetKeyCount() const {
    return Number(kKeyCount);
}

const void* CQueryRow::GetKey(std::size_t k) const {
    return k < GetKeyCount() && Number(KeyAt(k)) != 0 ? m_block.get() + Number(KeyAt(k)) : nullptr;
}

std::vector<const void*> CQueryRow::GetKeys() const {
    std::vector<const void*> keys;
    for (std::size_t k = 0; k < GetKeyCount(); ++k)
        keys.push_back(GetKey(k));
    return keys;
}

std::vector<int> CQueryRow::GetKeyTypes() const {
    std::vector<int> types;
    for (std::size_t k = 0; k < GetKeyCount(); ++k)
        types.push_back(int(Number(KeyType(k))));
    return types;
}

void CQueryRow::SetKeys(const std::vector<int>& types, const std::vector<const void*>& keys) {
    Set(types, keys, GetCells());
}

std::size_t CQueryRow::GetCellCount() const {
    return Number(kCellCount);
}

std::string_view CQueryRow::GetCell(std::size_t i) const {
    if (i >= GetCellCount())
        return {};
    const std::size_t begin = i == 0 ? 0 : Number(CellEnd(m_block.get(), i - 1));
    const std::size_t end = Number(CellEnd(m_block.get(), i));
    return {m_block.get() + Number(kTextsAt) + begin, end - begin};
}

std::vector<std::string_view> CQueryRow::GetCells() const {
    std::vector<std::string_view> texts;
    for (std::size_t i = 0; i < GetCellCount(); ++i)
        texts.push_back(GetCell(i));
    return texts;
}

void CQueryRow::SetCells(const std::vector<std::string_view>& texts) {
    Set(GetKeyTypes(), GetKeys(), texts);
}

void CQueryRow::SetCell(std::size_t i, std::string_view text) {
    if (i >= GetCellCount())
        return;
    std::vector<std::string_view> texts = GetCells();
    texts[i] = text;
    SetCells(texts);
}

void CQueryRow::SetCellCount(std::size_t count) {
    std::vector<std::string_view> texts = GetCells();
    texts.resize(count);
    SetCells(texts);
}
