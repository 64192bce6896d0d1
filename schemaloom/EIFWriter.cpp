/*
 * Turns calls into lines of text, each a record type followed by KEYWORD(value) fields. Begin,
 * Field and Extend assemble a record in one buffer, Emit sends it to the stream, and CheckStream
 * turns the stream's state into 0 or -1. WriteStandard and WriteTransaction keep their shortened
 * ids for the records that follow, so after Open they have to run before the writes that repeat
 * those ids. PushLoop and PopLoop bracket the segment usages of a loop, and WriteSegmentUsage tags
 * a usage with the loop on top of the stack.
 */
#include "schemaloom/EIFWriter.h"

#include "schemaloom/EdixException.h"
#include "schemaloom/LoopIdAlphabet.h"
#include "schemaloom/Trace.h"

#include "platform/base/StrUtil.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <new>

namespace {
// The trace names this writer as its own code file with a line number per operation.
constexpr const char* kCodeFile = "edixeif";
constexpr int kOpenLine = 110;
constexpr int kHeaderLine = 138;
constexpr int kCloseLine = 173;
constexpr int kStandardLine = 216;
constexpr int kTransactionLine = 259;
constexpr int kSegmentLine = 298;
constexpr int kElementLine = 342;
constexpr int kElementUsageLine = 393;
constexpr int kSegmentUsageLine = 516;

constexpr size_t kErrorTextLimit = 127;

std::string HeaderLine() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 124 is written as 24, and tm_mon counts from 0, hence the added
    // 1. Two digits per part keep the line at a fixed width.
    return str::Format("0C1XMLDTD  %02d%02d%02d%02d%02d%02dENU010301000000", local.tm_year % 100,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}
} // namespace

void CEIFWriter::RecordFailure(int errorNumber) {
    error_ = true;
    // The first failure keeps its text; later ones, often mere consequences of it, only set the
    // flag again.
    if (errorText_.empty())
        errorText_ = std::string(std::strerror(errorNumber)).substr(0, kErrorTextLimit);
}

int CEIFWriter::CheckStream(const char* failure, int traceLine) {
    if (!output_.fail() && !output_.bad())
        return 0;
    // Saved before anything else runs, because the logging calls below may change errno.
    int errorNumber = errno;
    RecordFailure(errorNumber);
    LogMessage("%s", failure);
    LogMessage("(%s:%d) %s failed-errno(%d/%s)", kCodeFile, traceLine, "write", errorNumber,
               std::strerror(errorNumber));
    return -1;
}

CEIFWriter& CEIFWriter::Begin(const char* recordType) {
    recordLength_ = 0;
    size_t length = std::strlen(recordType);
    std::memcpy(Extend(length), recordType, length);
    return *this;
}

// The returned place holds only until the next call, which may move the record to a larger buffer.
// Growth at least doubles the capacity: the first three-character record type asks for max(0, 0 +
// 3 + 256) = 259 bytes.
char* CEIFWriter::Extend(size_t count) {
    if (recordLength_ + count > recordCapacity_) {
        size_t capacity = std::max(recordCapacity_ * 2, recordLength_ + count + 256);
        auto larger = std::make_unique<char[]>(capacity);
        if (recordLength_ > 0)
            std::memcpy(larger.get(), record_.get(), recordLength_);
        record_ = std::move(larger);
        recordCapacity_ = capacity;
    }
    char* at = record_.get() + recordLength_;
    recordLength_ += count;
    return at;
}

void CEIFWriter::Emit() {
    std::memcpy(Extend(2), "\r\n", 2);
    output_.write(record_.get(), static_cast<std::streamsize>(recordLength_));
}

int CEIFWriter::WriteRecord(int traceLine) {
    Emit();
    return CheckStream("Error writing EI file", traceLine);
}

int CEIFWriter::Open(const cString& path, StagedOutputs& outputs) {
    // Cleared so that a failed open doesn't report an error left by some earlier call.
    errno = 0;
    if (!output_.open(path.str(), outputs)) {
        int errorNumber = errno;
        RecordFailure(errorNumber);
        LogMessage("Error opening file (%s)", path.str().c_str());
        LogMessage("(%s:%d) %s failed-errno(%d/%s)", kCodeFile, kOpenLine, "open", errorNumber,
                   std::strerror(errorNumber));
        return -1;
    }
    // Set before the header is written, so opened() is true even when that write fails.
    opened_ = true;
    output_ << HeaderLine() << "\r\n";
    return CheckStream(str::Format("Error writing file (%s)", path.str().c_str()).c_str(), kHeaderLine);
}

int CEIFWriter::WriteStandard(const cString& id, const cString& description) {
    // Later records repeat this cut id, not the caller's, so all of them name the same standard.
    standardId_ = id.str().substr(0, 8);
    Begin("1Y1")
        .Field("STDID", standardId_)
        .Field("VERSION", "01")
        .Field("RELEASE", "01")
        .Field("INTENV", "L")
        .Field("STDDESC", description.str())
        .Field("ALLTRXS", "Y");
    return WriteRecord(kStandardLine);
}

int CEIFWriter::WriteTransaction(const cString& id, const cString& description) {
    transactionId_ = id.str().substr(0, 6);
    Begin("1Y2")
        .Field("STDID", standardId_)
        .Field("STDTRID", transactionId_)
        .Field("STDDESC", description.str());
    return WriteRecord(kTransactionLine);
}

int CEIFWriter::WriteSegment(const cString& segmentId, const cString& description) {
    Begin("1Y4")
        .Field("STDID", standardId_)
        .Field("SEGID", segmentId.str())
        .Field("STDDESC", description.str());
    return WriteRecord(kSegmentLine);
}

int CEIFWriter::WriteElement(const cString& elementId, const cString& description, int32_t minimum,
                             int32_t maximum) {
    Begin("1Y6")
        .Field("STDID", standardId_)
        .Field("DEID", elementId.str())
        .Field("DETYPE", "CH")
        .Field("DEMIN", minimum)
        .Field("DEMAX", maximum)
        .Field("STDDESC", description.str());
    return WriteRecord(kElementLine);
}

int CEIFWriter::WriteElementUsage(const cString& segmentId, const cString& elementId, int32_t position,
                                  bool required) {
    Begin("1Y5")
        .Field("STDID", standardId_)
        .Field("SEGID", segmentId.str())
        .Field("POSNO", position)
        .Field("DEID", elementId.str())
        .Field("DEREQ", required ? "M" : "O");
    return WriteRecord(kElementUsageLine);
}

// The position advances with every usage, written or failed: 20, 25, 30 and so on. No upper limit
// is applied here; a caller can test nextPosition() beforehand.
int CEIFWriter::WriteSegmentUsage(const cString& segmentId, bool required, bool repeating) {
    Begin("1Y3")
        .Field("STDID", standardId_)
        .Field("STDTRID", transactionId_)
        .Field("TABLENO", "1")
        .Field("POSNO", positionCounter_)
        .Field("SEGID", segmentId.str())
        .Field("SEGREQ", required ? "M" : "O")
        .Field("SEGMAX", repeating ? 9999 : 1)
        .Field("UNLIMMAX", repeating ? 1 : 0);
    if (!loops_.empty()) {
        // A reference, so the flag set below stays in the stack. Only the innermost loop is looked
        // at: a usage in a nested loop leaves the outer loop's flag alone.
        loopNode& top = loops_.back();
        Field("NLOOPID", top.loopId);
        // Only the first segment usage of a loop carries how often the loop repeats.
        if (!top.firstSegmentWritten) {
            top.firstSegmentWritten = true;
            Field("LPREP", top.repeating ? 999999 : 1).Field("UNLPREP", top.repeating ? 1 : 0);
        }
        Field("LPLEV", top.level);
    }
    Emit();
    positionCounter_ += 5;
    return CheckStream("Error writing EI file", kSegmentUsageLine);
}

int CEIFWriter::Close() {
    output_ << "000\r\n";
    // Closed before the check, so one check covers both the trailer and the close.
    output_.close();
    return CheckStream("Error writing EI file", kCloseLine);
}

void CEIFWriter::MakeLoopId(loopNode& node) {
    // Fifteen bits make three digits of five bits each: counter 33 picks alphabet entries 0, 1 and
    // 1. After 32768 ids the sequence starts over.
    int32_t counter = loopCounter_ & 0x7FFF;
    node.loopId[0] = kLoopIdAlphabet[(counter >> 10) & 0x1F];
    node.loopId[1] = kLoopIdAlphabet[(counter >> 5) & 0x1F];
    node.loopId[2] = kLoopIdAlphabet[counter & 0x1F];
    // The NLOOPID field reads the id up to this terminator.
    node.loopId[3] = '\0';
    ++loopCounter_;
}

void CEIFWriter::PushLoop(bool repeating) {
    loopNode node;
    MakeLoopId(node);
    node.repeating = repeating;
    // The outermost loop has level 1, and a loop pushed inside level 2 gets 3.
    node.level = loops_.empty() ? 1 : loops_.back().level + 1;
    try {
        loops_.push_back(node);
    } catch (const std::bad_alloc&) {
        RaiseAllocationFailure("Unable to allocate new loopNode for stack");
    }
}

void CEIFWriter::PopLoop() {
    // Popping an empty vector is undefined, so an unmatched call does nothing.
    if (!loops_.empty())
        loops_.pop_back();
}
