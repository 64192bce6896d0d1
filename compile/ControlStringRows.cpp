/*
 * Cuts a byte image into numbered rows that carry their own copy of the bytes, so the image may go
 * once the rows are made. An empty image gives no rows.
 */
#include "compile/ControlStringRows.h"

namespace {
constexpr std::size_t kChunkSize = 4000;
constexpr std::int32_t kRecordHeaderSize = 44;
} // namespace

std::vector<csgen::ControlStringRow> SplitControlStringImage(std::span<const std::byte> image,
                                                             const std::string& mapName,
                                                             const std::string& genDate,
                                                             const std::string& genTime) {
    std::vector<csgen::ControlStringRow> rows;
    rows.reserve((image.size() + kChunkSize - 1) / kChunkSize);
    // An image of 9000 bytes gives chunks of 4000, 4000 and 1000 with CSBYTES 4044, 4044 and 1044
    // and CSCONT "1", "1" and "0"; one of 8000 ends with a full second row marked "0".
    for (std::size_t at = 0; at < image.size(); at += kChunkSize) {
        const std::span<const std::byte> chunk = image.subspan(at, std::min(kChunkSize, image.size() - at));
        csgen::ControlStringRow& row = rows.emplace_back();
        row.mapId = mapName;
        row.genDate = genDate;
        row.genTime = genTime;
        row.csBytes = static_cast<std::int32_t>(chunk.size()) + kRecordHeaderSize;
        row.csLinum = static_cast<std::int16_t>(rows.size());
        row.csCont = at + chunk.size() < image.size() ? "1" : "0";
        row.csType = "MP";
        row.strings.assign(chunk.begin(), chunk.end());
    }
    return rows;
}
