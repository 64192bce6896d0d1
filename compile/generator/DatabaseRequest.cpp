/*
 * Builds the control and data blocks for one row of the request table, sends them to the DATABASE
 * service and brings the answer back to the caller. Records travel either in a fixed area on the
 * stack or, for the list requests, through a work buffer that the handler fills.
 * ReadDatabaseRecord hides that difference by copying from a temporary buffer, whereas
 * ReadDatabaseRecordList hands the handler the caller's own buffer. The answer is used only when
 * the environment's return code is kRcOk after the call.
 */
#include "compile/generator/DatabaseRequest.h"

#include "compile/generator/DatabaseRequestTable.h"
#include "compile/generator/ServiceDispatcher.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace csgen {

namespace {

constexpr std::int32_t kRecordAreaCapacity = kRecordAreaLength - sizeof(RSDB);

// Checked at compile time because the copies below rely on it: a new row with too long a key or
// too many records fails the build. The largest row now is 409 records of 40 bytes, 16360 of the
// 17600 available.
static_assert(std::all_of(kDatabaseRequestTable.begin(), kDatabaseRequestTable.end(),
                          [](const DatabaseRequestRow& row) {
                              return row.keyLength <= std::int32_t(sizeof(RSCB::key)) &&
                                     row.recordCount * row.recordLength <= kRecordAreaCapacity;
                          }),
              "every request's key and records fit their blocks");

// The records must follow the head directly, as the handler is given only a reference to the head.
struct RecordArea {
    RSDB head;
    std::byte records[kRecordAreaCapacity];
};
static_assert(sizeof(RecordArea) == kRecordAreaLength);

const DatabaseRequestRow& RowOf(int requestIndex) {
    static constexpr DatabaseRequestRow kNone{};
    const int index = std::abs(requestIndex);
    // An index past the table gets an all-zero row, just like an unused one, so it is still
    // dispatched but with group and function 0.
    return index < static_cast<int>(kDatabaseRequestTable.size()) ? kDatabaseRequestTable[index] : kNone;
}

RSCB MakeControlBlock(int requestIndex, const DatabaseRequestRow& row, std::string_view key, bool list) {
    RSCB control;
    // The blank fill comes first: it pads a key shorter than the row's key length. A longer key is
    // cut by the copy below.
    std::memset(&control, ' ', sizeof control);
    control.length = sizeof control;
    control.negativeIndex = requestIndex < 0 ? 1 : 0;
    std::memcpy(control.eyeCatcher, "RSCB    ", sizeof control.eyeCatcher);
    control.recordGroup = row.group;
    if (list) {
        control.collectInWorkBuf = 'Y';
    }
    std::memcpy(control.key, key.data(), std::min<std::size_t>(key.size(), row.keyLength));
    return control;
}

RSDB MakeDataHead(std::int16_t length, std::int32_t recordCount) {
    RSDB head{};
    head.length = length;
    std::memcpy(head.eyeCatcher, "RSDB    ", sizeof head.eyeCatcher);
    head.recordCount = recordCount;
    return head;
}

RSDBList MakeListBlock(std::int32_t recordCount, WorkBuf& target) {
    RSDBList list{};
    list.head = MakeDataHead(sizeof(RSDBList), recordCount);
    // The block only borrows the buffer, which must outlive the request.
    list.workBuf = &target;
    return list;
}

void Dispatch(ServiceEnvironment& environment, const DatabaseRequestRow& row, RSCB& control, RSDB& data) {
    const ServiceEntry entry = MakeServiceEntry("DATABASE", 5);
    fxxzc(entry, environment, MakeFunctionBlock(row.function), DatabaseRequest{&control, &data});
}

void Fail(ServiceEnvironment& environment, std::int32_t returnCode, std::int32_t reasonCode) {
    environment.returnCode = returnCode;
    environment.reasonCode = reasonCode;
}

bool AnswersThroughWorkBuf(const DatabaseRequestRow& row) {
    // The group has to be tested too, since function 5 of group 16 (row 28) answers in the fixed
    // area.
    return row.group == kGroupMap && (row.function == 5 || row.function == 6);
}

std::int32_t MaxListCount(const DatabaseRequestRow& row) {
    // Meaningful only for rows that AnswersThroughWorkBuf accepts. The limit is separate from the
    // 64 records the row asks for.
    return row.function == 5 ? kMaxSegmentUsages : kMaxElementUsages;
}

} // namespace

void ReadDatabaseRecord(ServiceEnvironment& environment, int requestIndex, std::string_view key,
                        std::span<std::byte> records, std::int32_t* count) {
    const DatabaseRequestRow& row = RowOf(requestIndex);
    const bool list = AnswersThroughWorkBuf(row);
    RSCB control = MakeControlBlock(requestIndex, row, key, list);
    RecordArea area{};
    area.head = MakeDataHead(kRecordAreaLength, row.recordCount);
    if (row.input) {
        const std::size_t bytes = std::size_t(row.recordCount) * row.recordLength;
        // The whole of the row's records must be there, otherwise the copy would read past the
        // caller's span. Nothing is sent in that case, and `count` is untouched on this path.
        if (records.size() < bytes) {
            Fail(environment, kRcSevereError, kReasonSevere);
            return;
        }
        std::memcpy(area.records, records.data(), bytes);
        Dispatch(environment, row, control, area.head);
        return;
    }
    WorkBuf answers{};
    RSDBList listBlock{};
    if (list) {
        if (WorkBufInit(environment, answers, 0, '\0', ' ', 4096) != 0) {
            Fail(environment, kRcNoMemory, 0);
            return;
        }
        listBlock = MakeListBlock(row.recordCount, answers);
    }
    Dispatch(environment, row, control, list ? listBlock.head : area.head);
    if (environment.returnCode == kRcOk) {
        // The handler overwrites the count in the head it was given, so the number is read back
        // from that same head.
        const std::int32_t delivered = list ? listBlock.head.recordCount : area.head.recordCount;
        if (count) {
            *count = delivered;
        }
        // Computed in 64 bits because the count comes from the handler and could overflow 32 bits
        // when multiplied. Ten segment usages of 104 bytes make 1040.
        const std::int64_t bytes = std::int64_t(delivered) * row.recordLength;
        const std::int32_t mostRecords = list ? MaxListCount(row) : row.recordCount;
        // `count` already holds the delivered number when it is refused here, so callers must look
        // at the return code first.
        if (delivered < 0 || delivered > mostRecords || bytes > std::int64_t(records.size())) {
            Fail(environment, kRcRecordError, kReasonTooManyRecords);
        } else if (!list) {
            std::memcpy(records.data(), area.records, bytes);
        } else if (bytes > 0 && !WorkBufCopy(answers, records.data(), 0, static_cast<std::int32_t>(bytes))) {
            // The handler counted records it did not deliver.
            Fail(environment, kRcSevereError, kReasonSevere);
        }
    }
    // Reached after success and failure alike; the early returns above leave before the buffer is
    // initialised.
    if (list) {
        WorkBufFree(answers);
    }
}

void ReadDatabaseRecordList(ServiceEnvironment& environment, int requestIndex, std::string_view key,
                            WorkBuf& target, std::int32_t* count) {
    const DatabaseRequestRow& row = RowOf(requestIndex);
    RSCB control = MakeControlBlock(requestIndex, row, key, true);
    RSDBList listBlock = MakeListBlock(row.recordCount, target);
    Dispatch(environment, row, control, listBlock.head);
    // The limits of 400 and 1600 are not applied here, and the buffer stays the caller's to free.
    if (environment.returnCode == kRcOk && !row.input && count) {
        *count = listBlock.head.recordCount;
    }
}

} // namespace csgen
