#include "objmgr/QueryRow.h"

#include "core/TypedValue.h"

#include <cstring>

namespace {
constexpr std::size_t kNumber = sizeof(std::uint32_t);

std::uint32_t ReadNumber(const char* at) {
    std::uint32_t number = 0;
    std::memcpy(&number, at, kNumber);
    return number;
}

void WriteNumber(char* at, std::size_t number) {
    const auto value = std::uint32_t(number);
    std::memcpy(at, &value, kNumber);
}
} // namespace

CQueryRow::~CQueryRow() {
    FreeTypedValueArray(m_keyValues, m_keyTypes);
}

std::size_t CQueryRow::GetCellCount() const {
    return m_cells ? ReadNumber(m_cells.get()) : 0;
}

std::uint32_t CQueryRow::End(std::size_t i) const {
    return ReadNumber(m_cells.get() + kNumber * (i + 1));
}

std::string_view CQueryRow::GetCell(std::size_t i) const {
    const std::size_t count = GetCellCount();
    if (i >= count)
        return {};
    const std::size_t begin = i == 0 ? 0 : End(i - 1);
    return {m_cells.get() + kNumber * (count + 1) + begin, End(i) - begin};
}

void CQueryRow::SetCells(const std::vector<std::string_view>& texts) {
    std::size_t length = 0;
    for (std::string_view text : texts)
        length += text.size();
    const std::size_t header = kNumber * (texts.size() + 1);
    auto cells = std::make_unique_for_overwrite<char[]>(header + length);
    WriteNumber(cells.get(), texts.size());
    std::size_t end = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::memcpy(cells.get() + header + end, texts[i].data(), texts[i].size());
        end += texts[i].size();
        WriteNumber(cells.get() + kNumber * (i + 1), end);
    }
    m_cells = std::move(cells);
}

void CQueryRow::SetCell(std::size_t i, std::string_view text) {
    const std::size_t count = GetCellCount();
    if (i >= count)
        return;
    std::vector<std::string_view> texts;
    for (std::size_t k = 0; k < count; ++k)
        texts.push_back(k == i ? text : GetCell(k));
    // The texts still point into the old block, which goes only once the new one is made.
    SetCells(texts);
}

void CQueryRow::SetCellCount(std::size_t count) {
    std::vector<std::string_view> texts(count);
    for (std::size_t k = 0; k < count && k < GetCellCount(); ++k)
        texts[k] = GetCell(k);
    SetCells(texts);
}
