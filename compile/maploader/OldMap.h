// COldMap: one send or receive map as the generator modules read it (record group 48). LoadMap turns the
// map, its standard transaction and its data format into the map header and one segment usage record per
// occurrence the map defines, with their chains, loop ends and qualifiers; element usages and rules are
// built one segment usage at a time when the generators ask for them. Every table is read once per load
// and served from memory in the order the host expects; the records handed out are copies.
#pragma once

#include "compile/generator/DataFormatRecords.h"
#include "compile/generator/RecordHandlers.h"
#include "compile/maploader/MapDefinitionRows.h"
#include "compile/maploader/MapHostRecords.h"
#include "compile/maploader/MapStandardRows.h"
#include "compile/standard/OldStandard.h"
#include "dataformat/OldADF.h"
#include "platform/base/Object.h"

#include <memory>
#include <string>
#include <vector>

class CEDILogicalDB;
class CStdTreeNode;

class COldMap : public CObject, public csgen::CMapRecordHandler {
    DECLARE_DYNAMIC(COldMap)

public:
    // Error types of a load besides those of edirser (1 not found, 3 query failure).
    static constexpr int kErrorStep = 4;
    static constexpr int kErrorNoMemory = 5;
    static constexpr int kErrorCancelled = 7;
    static constexpr int kErrorQualifierNotFound = 8;
    static constexpr int kErrorNameNotFound = 9;
    static constexpr int kErrorIncompleteStructure = 16749;

    COldMap();
    ~COldMap() override;
    COldMap(const COldMap&) = delete;
    COldMap& operator=(const COldMap&) = delete;

    // FALSE after a failure, with nothing built kept; GetLoadError tells which.
    BOOL LoadMap(CEDILogicalDB* system, const std::string& map);
    int GetLoadError() const { return m_loadError; }

    // The second data format's records (a standard of envelope type "F"), or null.
    csgen::CDataFormatRecordHandler* GetAdf() override;
    // The map's own data format, which the compile registers as the data-format handler.
    csgen::CDataFormatRecordHandler& GetFirstAdf() { return m_firstRecords; }
    COldStandard& GetStandard() { return m_standard; }

    BOOL rtprstp(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) override;
    BOOL rtprasu(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) override;
    BOOL rtpradu(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) override;
    BOOL rtprssu(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) override;
    BOOL rtprsdd(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) override;
    BOOL rtprrul(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) override;

private:
    struct SegmentUsage {
        long table = 0;
        long position = 0;
        long occurrence = 0;
        maprec::SegmentUsageRecord record;
        std::unique_ptr<maprec::RuleRecord> rule; // of a "D" qualification
        std::unique_ptr<maprec::HLRecord> hl;
    };
    struct ElementUsage {
        long position = 0;
        long subPosition = 0; // 0 for an element that is not a component
        maprec::ElementUsageRecord record;
    };
    // The segment usage whose element usages are built.
    struct CurrentSegment {
        long sequence = 0;
        long table = 0;
        long position = 0;
        long occurrence = 0;
    };

    BOOL Fail(int errorType);
    BOOL Build();
    BOOL LoadBaseRtsus(const CStdTreeNode& node);
    SegmentUsage* CreateExtRtsu(const CStdTreeNode& node, long occurrence, long sequence);
    BOOL ProcessChildOcc(long parentTable, long parentPosition, long parentOccurrence, long baseSequence,
                         bool baseFlag, const CStdTreeNode& node);
    BOOL Qualify(SegmentUsage& usage, const CStdTreeNode& child, const MapSegmentRow& row);
    // The element sequence and element ID of the element at (position, sub-position) of the segment.
    BOOL GetCds(const std::string& segment, long position, long subPosition, long& sequence,
                std::string& element) const;
    // The short name of path prefix + path in the first data format; FALSE when there is none.
    BOOL ShortName(const std::string& path, std::string& name) const;
    void ReportQualifierNotFound(const std::string& path, const CStdTreeNode& child);
    void ReportNumberTooWide(const CStdTreeNode& child);
    SegmentUsage* UsageAt(long sequence) const;
    void Store(long sequence, std::unique_ptr<SegmentUsage> usage);

    // Element usages of the current segment.
    BOOL LoadBaseRtdes();
    ElementUsage* CreateRtde(const std::string& element, long sequence, long position, long subPosition);
    ElementUsage* CreateExtRtde(const ElementUsage& base);
    BOOL LoadEleMaps(int& errorType);
    BOOL CreateRtru(const MapElementRow& row, long sequence, bool& made);
    void HangOnQualifierChain(maprec::ElementUsageRecord& record, const std::string& qualifier);
    ElementUsage* ElementAt(long sequence) const;
    void DropElementUsages();
    BOOL AnswerRecords(csgen::ServiceEnvironment& environment, csgen::RSDB& data, const void* records,
                       std::size_t size, std::int32_t count);

    CEDILogicalDB* m_system = nullptr;
    COldStandard m_standard;
    COldADF m_adf[2];
    csgen::CDataFormatRecords m_firstRecords;
    std::unique_ptr<csgen::CDataFormatRecords> m_secondRecords;
    MapStandardRows m_standardRows;
    MapDefinitionRows m_rows;
    std::string m_map;
    std::string m_dictionary;
    int m_loadError = 0;

    std::vector<std::unique_ptr<SegmentUsage>> m_segmentUsages; // by segment sequence; 0 stays empty
    std::vector<std::unique_ptr<ElementUsage>> m_elementUsages; // by element sequence; 0 stays empty
    std::vector<std::unique_ptr<maprec::RuleRecord>> m_rules;   // by element sequence
    CurrentSegment m_current;
    std::string m_currentSegmentId;
    long m_nextExtension = 0;
};
