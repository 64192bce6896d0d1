/*
 * Walks a data format depth first through loader requests and writes a numbered record for each
 * structure and field to a work buffer. Load makes record 1 from the format's header and passes it
 * to Expand, which asks for members 001, 002 and so on until one is not found, and calls itself
 * for a member that is a structure. Sizes travel up as return values, while Link patches links
 * into records already written. A size overflow is noted and the walk goes on, but a failed read
 * ends it.
 */
#include "compile/generator/StructureTable.h"

#include "compile/generator/ServiceDispatcher.h"
#include "compile/generator/StructureRecord.h"
#include "compile/generator/TextFormat.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace csgen {
namespace {

constexpr std::int16_t kReadHeader = 2;
constexpr std::int16_t kReadMember = 6;
constexpr std::int32_t kInitialRecords = 1000;
constexpr std::size_t kSequenceWidth = 3;
// Member sequences are three digits; "000" is the structure itself.
constexpr int kLastSequence = 999;
constexpr std::size_t kAdfNameWidth = 16;

// Where the two forms of the loader's answers keep what the table takes.
struct AnswerLayout {
    std::size_t headerLength;
    std::size_t entryLength;
    std::size_t nameWidth;
    std::size_t entryName;
    std::size_t entryOccursName; // the long form's second name; npos in the short form
    std::size_t entryKind;
    std::size_t entryCount;
};
// The offsets follow from the widths: the short form's 16-byte name at 36 ends at the type at 52,
// the count follows at 54 and the entry ends at 56.
constexpr AnswerLayout kShortAnswers{kShortHeaderLength, 56, 16, 36, std::string::npos, 52, 54};
constexpr AnswerLayout kLongAnswers{kLongHeaderLength, 116, 30, 50, 80, 110, 112};

// A record with its texts blank, as every text of the table is blank padded.
template <class Record> Record BlankRecord() {
    // Value initialisation leaves the links at 0, which means none. The type is not blanked, so
    // the code that takes the record sets it.
    Record record{};
    std::memset(record.name, ' ', sizeof record.name);
    std::memset(record.secondName, ' ', sizeof record.secondName);
    if constexpr (requires { record.shortName; })
        std::memset(record.shortName, ' ', sizeof record.shortName);
    return record;
}

// Cuts or pads to the field: a 16-byte name in a 30-byte field is followed by 14 blanks.
template <std::size_t N> void PutField(char (&field)[N], const char* source, std::size_t width) {
    std::memset(field, ' ', N);
    std::memcpy(field, source, std::min(N, width));
}

std::int16_t Int16At(const char* bytes) {
    std::int16_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Sizes saturate at the overflow value, which then stays.
std::int32_t Saturate(std::int64_t value, int& status) {
    // INT32_MIN itself counts as an overflow, because it is the marker.
    if (value > INT32_MAX || value < INT32_MIN || value == kSizeOverflow) {
        status = kLoadSizeOverflow;
        return kSizeOverflow;
    }
    return std::int32_t(value);
}
// The 64-bit sum keeps the true value for the range check: 2000000000 + 500000000 is above
// 2147483647 and becomes the marker.
std::int32_t AddSizes(std::int32_t a, std::int32_t b, int& status) {
    if (a == kSizeOverflow || b == kSizeOverflow)
        return Saturate(kSizeOverflow, status);
    return Saturate(std::int64_t(a) + b, status);
}
std::int32_t MultiplySizes(std::int32_t a, std::int32_t b, int& status) {
    // Tested before multiplying, since 0 occurrences times the marker would give 0 and hide the
    // overflow.
    if (a == kSizeOverflow || b == kSizeOverflow)
        return Saturate(kSizeOverflow, status);
    return Saturate(std::int64_t(a) * b, status);
}

// One group-32 request into `answer`; false with the environment's codes set when it failed.
bool ReadAdfRecord(ServiceEnvironment& environment, std::int16_t function, const std::string& key,
                   char* answer, std::size_t length) {
    RSCB control;
    std::memset(&control, ' ', sizeof control);
    control.length = sizeof control;
    control.negativeIndex = 0;
    std::memcpy(control.eyeCatcher, "RSCB    ", sizeof control.eyeCatcher);
    control.recordGroup = kGroupDataFormat;
    std::memcpy(control.key, key.data(), std::min(key.size(), sizeof control.key));
    // Sized for the long header, so length must not exceed kLongHeaderLength.
    struct {
        RSDB head;
        char data[kLongHeaderLength];
    } area{};
    area.head.length = std::int16_t(sizeof(RSDB) + length);
    std::memcpy(area.head.eyeCatcher, "RSDB    ", sizeof area.head.eyeCatcher);
    area.head.recordCount = 1;
    fxxzc(MakeServiceEntry("DATABASE", 5), environment, MakeFunctionBlock(function),
          DatabaseRequest{&control, &area.head});
    if (environment.returnCode != kRcOk)
        return false;
    // Reached on success alone; after a failure the answer buffer is as it was.
    std::memcpy(answer, area.data, length);
    return true;
}

template <class Record> class StructureLoader {
public:
    StructureLoader(ServiceEnvironment& environment, const AnswerLayout& layout, std::string_view adfName,
                    WorkBuf& records)
        : m_environment(environment), m_layout(layout), m_records(records) {
        m_adfName.assign(kAdfNameWidth, ' ');
        std::copy_n(adfName.begin(), std::min(adfName.size(), kAdfNameWidth), m_adfName.begin());
    }

    // Returns how many record numbers were assigned. After a failure midway that is a partial
    // count, so the status has to be checked as well. A header buffer, when given, must hold the
    // layout's header length.
    std::int32_t Load(char* header, int& status, std::int32_t& structures, std::int32_t& greatestDepth) {
        char headerBytes[kLongHeaderLength];
        if (!ReadAdfRecord(m_environment, kReadHeader, m_adfName, headerBytes, m_layout.headerLength)) {
            status = m_environment.reasonCode == kReasonNotFound ? kLoadNotFound : kLoadReadFailed;
            return 0;
        }
        if (header)
            std::memcpy(header, headerBytes, m_layout.headerLength);
        if (WorkBufInitRecords(m_environment, m_records, sizeof(Record), 0, '\0', '\0', 0) != 0) {
            status = kLoadReadFailed;
            return 0;
        }
        Record base = BlankRecord<Record>();
        // The header's first 16 bytes name the base structure, and MemberKey uses that name to ask
        // for its members.
        PutField(base.name, headerBytes, kAdfNameWidth);
        std::memcpy(base.type, "ST", 2);
        m_count = 1;
        if (!Put(1, base)) {
            status = kLoadReadFailed;
            return 0;
        }
        std::int32_t lastStructure = 1;
        base.length = Expand(base, 1, 0, 0, lastStructure);
        // Expand completes base in memory, so record 1 is written a second time. The comparison
        // relies on kLoadReadFailed ranking above kLoadSizeOverflow: a table with an overflow is
        // still finished.
        if (m_status <= kLoadSizeOverflow && !Put(1, base))
            m_status = kLoadReadFailed;
        status = m_status;
        structures = m_structures;
        greatestDepth = m_greatestDepth;
        return m_count;
    }

private:
    bool Put(std::int32_t number, const Record& record) {
        return WorkBufPutRecord(m_records, &record, number) == 0;
    }

    // Joins format name, structure name and sequence at fixed widths: 16 + 16 + 3 = 35 bytes in
    // the short form, 16 + 30 + 3 = 49 in the long one. Sequence 7 becomes "007".
    std::string MemberKey(const Record& structure, int sequence) const {
        std::string key = m_adfName;
        key.append(structure.name, std::min(sizeof structure.name, m_layout.nameWidth));
        key.resize(kAdfNameWidth + m_layout.nameWidth, ' ');
        char digits[kSequenceWidth];
        ToZonedDigits(sequence, digits, int(kSequenceWidth));
        key.append(digits, kSequenceWidth);
        return key;
    }

    // Fills the structure's own values and the records of its members; returns the size of one instance.
    std::int32_t Expand(Record& structure, std::int32_t number, std::int32_t running, std::int16_t repeating,
                        std::int32_t& lastStructure) {
        // The long entry, 116 bytes against 56, is the larger, so this holds both forms.
        char entry[kLongAnswers.entryLength];
        // Sequence 0 has to exist: unlike a missing member, it is treated as a failed read.
        if (!ReadAdfRecord(m_environment, kReadMember, MemberKey(structure, 0), entry,
                           m_layout.entryLength)) {
            m_status = kLoadReadFailed;
            return 0;
        }
        structure.occurrences = Int16At(entry + m_layout.entryCount);
        PutField(structure.secondName, entry + m_layout.entryName, m_layout.nameWidth);
        if constexpr (requires { structure.shortName; })
            PutField(structure.shortName, entry + m_layout.entryOccursName, sizeof structure.shortName);
        // running is the position given to nested repeating structures. It restarts at 0 outside
        // repeating content or when the structure occurs more than once; otherwise it goes on from
        // the parent. A single structure at 10 that begins with a 4-byte field thus places its
        // next substructure at 14.
        if (repeating == 0 || structure.occurrences > 1)
            running = 0;
        std::int32_t size = 0;
        std::int32_t previous = 0;
        for (int sequence = 1; sequence <= kLastSequence; ++sequence) {
            if (!ReadAdfRecord(m_environment, kReadMember, MemberKey(structure, sequence), entry,
                               m_layout.entryLength)) {
                if (m_environment.returnCode == kRcRecordError &&
                    m_environment.reasonCode == kReasonNotFound) {
                    // Not found is the normal end of the members, so the codes are cleared. A gap
                    // ends the list too: with 001, 002 and 004 the walk stops at 003.
                    m_environment.returnCode = kRcOk;
                    m_environment.reasonCode = 0;
                } else {
                    m_status = kLoadReadFailed;
                }
                break;
            }
            const std::int32_t member = ++m_count;
            if (previous != 0 && !Link(previous, &Record::nextMember, member))
                break;
            previous = member;
            Record record = BlankRecord<Record>();
            PutField(record.name, entry + m_layout.entryName, m_layout.nameWidth);
            std::memcpy(record.type, entry + m_layout.entryKind, 2);
            record.parent = number;
            const std::int16_t count = Int16At(entry + m_layout.entryCount);
            // For a field the count is its length. For a structure it is just tested against 0,
            // and the occurrences come from the structure's own sequence 0 answer.
            if (std::memcmp(record.type, "ST", 2) != 0) {
                record.position = size;
                record.length = count;
                record.level = std::int16_t(m_depth + 1);
                size = AddSizes(size, count, m_status);
                running = AddSizes(running, count, m_status);
                if (!Put(member, record)) {
                    m_status = kLoadReadFailed;
                    break;
                }
                continue;
            }
            ++m_structures;
            // Inherited downwards: a structure inside repeating content is marked as repeating
            // even with a count of 0.
            record.repeating = std::int16_t(repeating != 0 || count != 0 ? 1 : 0);
            if (record.repeating != 0)
                structure.repeatingContent = 1;
            record.position = record.repeating != 0 ? running : 0;
            record.level = std::int16_t(m_depth + 1);
            // lastStructure is the structure met last in the walk. While that is the one being
            // filled, the link must go into the copy in memory, because the caller writes that
            // copy again and would overwrite a link set in the stored record.
            if (lastStructure == number)
                structure.nextStructure = member;
            else if (!Link(lastStructure, &Record::nextStructure, member))
                break;
            lastStructure = member;
            // This first write keeps new records in number order; the second, after Expand, adds
            // the length, occurrences and links.
            if (!Put(member, record)) {
                m_status = kLoadReadFailed;
                break;
            }
            ++m_depth;
            m_greatestDepth = std::max(m_greatestDepth, m_depth);
            record.length = Expand(record, member, running, record.repeating, lastStructure);
            --m_depth;
            if (m_status > kLoadSizeOverflow || !Put(member, record)) {
                m_status = std::max(m_status, kLoadReadFailed);
                break;
            }
            // After a 10-byte field, 3 occurrences of 20 bytes bring size to 70, the position of a
            // field that follows. running was passed by value, so the nested bytes are added to it
            // here.
            const std::int32_t contribution = MultiplySizes(record.occurrences, record.length, m_status);
            size = AddSizes(size, contribution, m_status);
            running = AddSizes(running, contribution, m_status);
        }
        return size;
    }

    // Sets a link field of a record already written.
    bool Link(std::int32_t number, std::int32_t Record::*field, std::int32_t target) {
        // Reads the record back, changes one field and rewrites it. Expand must no longer hold its
        // own copy of that record, or its later write would undo the link.
        Record record;
        if (!WorkBufCopyRecord(m_records, &record, number)) {
            m_status = kLoadReadFailed;
            return false;
        }
        record.*field = target;
        if (!Put(number, record)) {
            m_status = kLoadReadFailed;
            return false;
        }
        return true;
    }

    ServiceEnvironment& m_environment;
    const AnswerLayout& m_layout;
    WorkBuf& m_records;
    std::string m_adfName;
    std::int32_t m_count = 0;
    // Starts at 1 to count the base structure.
    std::int32_t m_structures = 1;
    std::int32_t m_depth = 0;
    std::int32_t m_greatestDepth = 0;
    int m_status = kLoadComplete;
};

template <class Record>
std::int32_t LoadTable(ServiceEnvironment& environment, const AnswerLayout& layout, std::string_view adfName,
                       WorkBuf& records, char* header, int* status, std::int32_t* structureCount,
                       std::int32_t* recordLength, std::int32_t* greatestDepth) {
    // The counts stay 0 when Load returns before the walk. Results whose pointer is null are left
    // out.
    int loadStatus = kLoadComplete;
    std::int32_t structures = 0;
    std::int32_t depth = 0;
    StructureLoader<Record> loader(environment, layout, adfName, records);
    const std::int32_t count = loader.Load(header, loadStatus, structures, depth);
    if (status)
        *status = loadStatus;
    if (structureCount)
        *structureCount = structures;
    if (recordLength)
        *recordLength = sizeof(Record);
    if (greatestDepth)
        *greatestDepth = depth;
    return count;
}

} // namespace

// The short record has no shortName, so the npos offset in kShortAnswers is not used.
std::int32_t LoadStructureTable(ServiceEnvironment& environment, std::string_view adfName, WorkBuf& records,
                                char* header, int* status, std::int32_t* structureCount,
                                std::int32_t* recordLength, std::int32_t* greatestDepth) {
    return LoadTable<StructureRecordShort>(environment, kShortAnswers, adfName, records, header, status,
                                           structureCount, recordLength, greatestDepth);
}

// The depth is worked out here too but not handed to the caller.
std::int32_t LoadStructureTableLong(ServiceEnvironment& environment, std::string_view adfName,
                                    WorkBuf& records, char* header, int* status, std::int32_t* structureCount,
                                    std::int32_t* recordLength) {
    return LoadTable<StructureRecordLong>(environment, kLongAnswers, adfName, records, header, status,
                                          structureCount, recordLength, nullptr);
}

} // namespace csgen
