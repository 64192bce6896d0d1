// The COBOL copybook parser shared by libcpyparse and the client: the parser object, its item and message
// records. The client calls only the five entry points exported by the library (constructor, destructor,
// Parse, GetItems, GetMessages) and reads the records' fields; every other member is library-internal and
// not exported.
#pragma once

#include <cstdint>
#include <cstdio>
#include <list>
#include <memory>
#include <string>
#include <vector>

// Usage codes in flags bits 0-3.
enum CopybookUsage : uint32_t {
    kUsageDisplay = 0,
    kUsageBinary = 1,
    kUsagePacked = 2,
    kUsageComp1 = 3,
    kUsageComp2 = 4,
    kUsageIndex = 5,
};

// SYNC codes in flags bits 8-11.
enum CopybookSync : uint32_t { kSyncNone = 0, kSyncLeft = 1, kSyncRight = 2 };

// SIGN codes in flags bits 16-19.
enum CopybookSign : uint32_t {
    kSignNone = 0,
    kSignLeading = 1,
    kSignTrailing = 2,
    kSignLeadingSeparate = 3,
    kSignTrailingSeparate = 4,
};

inline constexpr uint32_t kFlagUsageMask = 0x0000000F;
inline constexpr int kFlagSyncShift = 8;
inline constexpr uint32_t kFlagSyncMask = 0x00000F00;
inline constexpr int kFlagSignShift = 16;
inline constexpr uint32_t kFlagSignMask = 0x000F0000;
inline constexpr uint32_t kFlagPicture = 1u << 20;
inline constexpr uint32_t kFlagValueLiteral = 1u << 24;
inline constexpr uint32_t kFlagValueNumber = 1u << 25;

// Data-format object kinds the items are classified as.
inline constexpr int16_t kKindDataFormat = 402;
inline constexpr int16_t kKindRecord = 404;
inline constexpr int16_t kKindStructure = 405;
inline constexpr int16_t kKindField = 406;
inline constexpr int16_t kKindCodeListValue = 5400;

// Status of a parse (CCopybookParser::status and the result of Parse).
enum CopybookStatus : int32_t {
    kStatusOk = 0,
    kStatusError = 1,
    kStatusParseException = 2,
    kStatusResetException = 3,
    kStatusClassifyException = 6,
    kStatusNoMemory = 7,
    kStatusFilterException = 8,
};

// One data item of a copybook, linked into the item tree.
struct CCopybookItem {
    std::string name;
    int16_t level = 0;
    int16_t kind = 0;
    std::string description;
    char dataType[4] = {'C', 'H', '\0', '\0'};
    int32_t length = 1;
    int32_t occurs = 1;
    std::string idText;
    std::vector<CCopybookItem*> children; // not owned: the parser's items list owns every item
    std::string picture;
    std::string redefines;
    CCopybookItem* parent = nullptr;
    int16_t line = 0;
    uint32_t flags = 0;

    uint32_t GetUsage() const { return flags & kFlagUsageMask; }
    uint32_t GetSync() const { return (flags & kFlagSyncMask) >> kFlagSyncShift; }
    uint32_t GetSign() const { return (flags & kFlagSignMask) >> kFlagSignShift; }
    void AddFlags(uint32_t bits) { flags |= bits; }

    // Library-internal (not exported).
    uint32_t GetEffectiveUsage() const;
    bool IsElementary() const;
    void AnalyzePicture();
    int GetSyncSlack();
    void SumChildLengths();
    void SetDataType(const char* code);
    void SetValue(const std::string& text, uint32_t valueFlag);
    void SetPicture(const std::string& text);
    void SetRedefines(const std::string& text);
};

// One numbered message of a parse; its text is in the client's string table.
struct CCopybookMessage {
    int32_t line = 0;
    int32_t isError = 0;
    int32_t messageId = 0;
    std::string token;
};

using CopybookItemList = std::list<std::unique_ptr<CCopybookItem>>;
using CopybookMessageList = std::list<std::unique_ptr<CCopybookMessage>>;

// The parser object: the client allocates it, the library fills and frees its lists. One parse runs at a
// time in the process; items and messages stay valid until the next Parse or the destruction.
class CCopybookParser {
public:
    CCopybookParser();
    ~CCopybookParser();
    CCopybookParser(const CCopybookParser&) = delete;
    CCopybookParser& operator=(const CCopybookParser&) = delete;

    // Reads the copybook at path; returns the status (CopybookStatus).
    int Parse(const char* path);
    // The root item first, then the items in the order they were completed.
    const CopybookItemList* GetItems() const;
    // Errors at the head (newest first), warnings at the tail in the order found.
    const CopybookMessageList* GetMessages() const;

    // Library-internal (not exported).
    int GetStatus() const { return status; }
    void SetStatus(int value) { status = value; }
    bool AddMessage(std::unique_ptr<CCopybookMessage> message);
    void Reset();
    bool AddItem(std::unique_ptr<CCopybookItem> item);
    void ClassifyItems();

    FILE* copybook = nullptr;
    CopybookItemList items;
    CopybookMessageList messages;
    int32_t status = kStatusOk;
    int16_t fieldSequence = 0;
    int16_t recordCounter = 0;
};
