// CEIFWriter: writes the standard-definition export file of a conversion in the tagged layout the
// client imports, numbering segment usages and keeping the stack of open loops they belong to.
#pragma once

#include "schemaloom/OutputFile.h"
#include "schemaloom/String.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct loopNode {
    char loopId[4] = {};
    int32_t level = 1;
    bool repeating = false;
    bool firstSegmentWritten = false;
};

class CEIFWriter {
public:
    CEIFWriter() = default;
    CEIFWriter(const CEIFWriter&) = delete;
    CEIFWriter& operator=(const CEIFWriter&) = delete;

    // Every write returns 0, or -1 when the file failed (then and ever after). The file is written beside
    // the path and takes its name when the outputs are committed.
    int Open(const cString& path, StagedOutputs& outputs);
    int WriteStandard(const cString& id, const cString& description);
    int WriteTransaction(const cString& id, const cString& description);
    int WriteSegment(const cString& segmentId, const cString& description);
    int WriteElement(const cString& elementId, const cString& description, int32_t minimum, int32_t maximum);
    int WriteElementUsage(const cString& segmentId, const cString& elementId, int32_t position,
                          bool required);
    int WriteSegmentUsage(const cString& segmentId, bool required, bool repeating);
    int Close();

    void PushLoop(bool repeating);
    void PopLoop();
    // Gives the node the next loop id: the loop counter as three digits of the loop-id alphabet.
    void MakeLoopId(loopNode& node);

    // The position the next segment usage is written with.
    int32_t nextPosition() const { return positionCounter_; }
    bool opened() const { return opened_; }
    bool failed() const { return error_; }
    const std::string& errorText() const { return errorText_; }

private:
    // A record is built in one reused buffer: its type, then its fields " KEYWORD(value)", then written
    // with its line end. An export file has hundreds of thousands of fields; the keyword's length is known
    // where the field is written, so only the value is copied by length.
    CEIFWriter& Begin(const char* recordType);
    template <size_t N> CEIFWriter& Field(const char (&keyword)[N], std::string_view value) {
        char* out = Extend(N - 1 + value.size() + 3);
        *out++ = ' ';
        std::memcpy(out, keyword, N - 1);
        out += N - 1;
        *out++ = '(';
        std::memcpy(out, value.data(), value.size());
        out[value.size()] = ')';
        return *this;
    }
    template <size_t N> CEIFWriter& Field(const char (&keyword)[N], long value) {
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return Field(keyword, std::string_view(digits, static_cast<size_t>(end - digits)));
    }
    // Room for count more characters at the end of the record; their place.
    char* Extend(size_t count);
    void Emit();
    int WriteRecord(int traceLine);
    int CheckStream(const char* failure, int traceLine);
    void RecordFailure(int errorNumber);

    std::string standardId_;
    std::string transactionId_;
    int32_t positionCounter_ = 20;
    std::vector<loopNode> loops_; // the top loop is the last one
    OutputFile output_;
    int32_t loopCounter_ = 0;
    bool opened_ = false;
    bool error_ = false;
    std::string errorText_;
    std::unique_ptr<char[]> record_;
    size_t recordLength_ = 0;
    size_t recordCapacity_ = 0;
};
