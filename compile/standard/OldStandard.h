// COldStandard: one EDI standard as the generator modules read it (record group 16). LoadStd prepares the
// queries a caller's kind needs (500 the map loader, 301 a standard transaction, 305 an envelope), loads
// the transaction tree when a transaction is involved, and keeps three values of the standard's header; the
// services then answer the standard, transaction, segment, element, segment usage and member usage records
// from the request key. A service whose query the kind did not prepare answers return code 12, reason -1.
#pragma once

#include "compile/generator/RecordHandlers.h"
#include "compile/standard/StandardRowCache.h"
#include "platform/base/Object.h"
#include "standards/StdTree.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CEDILogicalDB;
class CEDIObSet;

class COldStandard : public CObject, public csgen::CStandardRecordHandler {
    DECLARE_DYNAMIC(COldStandard)

public:
    enum Kind { kMapLoader = 500, kStandardTransaction = 301, kEnvelope = 305 };

    COldStandard() = default;
    ~COldStandard() override;
    COldStandard(const COldStandard&) = delete;
    COldStandard& operator=(const COldStandard&) = delete;

    // The header values the services answer the standard record from.
    struct HeaderValues {
        std::string version;
        std::string release;
        std::string envelopeType;
        std::string description;
        std::string purpose;
    };

    // `transaction` may be null (kind 305 has none). An envelope's caller that holds the standard's header
    // row just read passes its values in `header`, and the header is not read again. FALSE after a failure;
    // only running out of memory shows a message.
    BOOL LoadStd(CEDILogicalDB* system, const char* dictionary, const char* transaction, int kind,
                 const HeaderValues* header = nullptr);

    const std::string& GetStdId() const { return m_dictionary; }
    long GetSegmentCount() const { return m_segmentCount; }
    CStdTree& GetTree() { return m_tree; }
    void UnloadTree();
    const char* GetHeaderPurpose() const { return m_purpose.data(); }
    const char* GetHeaderDescription() const { return m_description.data(); }
    const char* GetEnvelopeType() const { return m_envelopeType.data(); }
    // The node's maximum use into a usage record's 16-bit field, `unlimited` when it has none; FALSE after a
    // message naming the segment usage of the standard's transaction when the stored number does not fit.
    BOOL PutMaximumUse(std::int16_t& field, std::int16_t unlimited, const CStdTreeNode& node) const;

    BOOL rscrstd(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) override;
    BOOL rscrtrd(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) override;
    BOOL rscrsgd(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) override;
    BOOL rscrded(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) override;
    BOOL rscrasu(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) override;
    BOOL rscradu(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) override;
    BOOL rscraduComposite(csgen::ServiceEnvironment& environment, csgen::RSCB& control,
                          csgen::RSDB& data) override;

private:
    // The queries in the order of the loader's table.
    enum Query {
        qHeader,
        qSegment,
        qElement,
        qTransaction,
        qEnvelope,
        qSegmentMembers,
        qSegmentNotes,
        qCompositeMembers,
        qCompositeNotes,
        kQueryCount
    };

    static const std::array<std::vector<int>, kQueryCount>& Filters();
    BOOL Prepare(Query query, int objectType);
    std::vector<const void*> Parameters(Query query) const;
    // Runs the query with the current parameters (error type 3 on failure); ReadRow also wants a row
    // (error type 1 without).
    BOOL ReadRows(Query query, int& errorType);
    BOOL ReadRow(Query query, int& errorType);
    // An envelope's compile asks for the members of each of its segments and for each element in turn: its
    // rows are read at the first such request, a statement per table. FALSE when that read failed.
    BOOL CacheEnvelopeRows();
    // The members and notes of the owner, from the cache when it holds the dictionary.
    BOOL ReadMembers(BOOL composite, StandardMemberList& list, int& errorType);
    BOOL AnswerMembers(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data,
                       BOOL composite);
    BOOL Fail(csgen::ServiceEnvironment& environment, int errorType);
    void ReleaseQueries();
    BOOL LoadRsgus(const CStdTreeNode& node);

    CEDILogicalDB* m_system = nullptr;
    int m_kind = kMapLoader;
    std::string m_dictionary;
    std::array<char, 513> m_purpose{};
    std::array<char, 81> m_description{};
    std::array<char, 31> m_envelopeType{};
    std::array<CEDIObSet*, kQueryCount> m_queries{};
    std::string m_transaction;
    std::string m_segment;
    std::string m_element;
    CStdTree m_tree;
    long m_segmentCount = 0;
    char* m_usageWrite = nullptr;
    std::int32_t m_usageBytesLeft = 0;
    std::int32_t m_usageCount = 0;
    std::string m_owner;
    std::string m_noteType = "N";
    // The dictionary whose header values an envelope's LoadStd holds, until a service reads them.
    std::optional<std::string> m_heldHeader;
    HeaderValues m_header;
    // Loaded with a standard transaction, at the first member or element request of an envelope.
    CStandardRowCache m_cache;
};
