/*
 * Builds the segment usages of a stored map in memory and answers the generators' record requests
 * from them. A load reads the map rows, the data format, the standard's segment tree and its rows,
 * makes one base usage per tree node, and then walks the tree along the stored occurrences,
 * selecting base usages and adding further ones. Usages live in one list indexed by sequence
 * number, which the walk fills and the answering methods search. The answers work from that list
 * and the map rows, since the tree is released when the load ends.
 */
#include "compile/maploader/OldMap.h"

#include "compile/generator/HostMsgLog.h"
#include "compile/generator/TextFormat.h"
#include "compile/generator/WorkBuf.h"
#include "compile/maploader/MapAnswer.h"
#include "compile/maploader/MapMessageIds.h"
#include "compile/maploader/MapRecordFill.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "services/MessageLog.h"
#include "standards/StdTreeNode.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <set>

IMPLEMENT_DYNAMIC(COldMap, CObject)

using maprec::KeyOf;

namespace {

// Collects the IDs below the node, not the node's own, which suits a root that is no segment. The
// set keeps an ID once even if the segment occurs at several positions.
void CollectSegmentIds(const CStdTreeNode& node, std::set<std::string>& ids) {
    for (int i = 0; i < node.GetChildCount(); ++i) {
        ids.insert(node.GetChildAt(i)->GetSegmentId());
        CollectSegmentIds(*node.GetChildAt(i), ids);
    }
}

} // namespace

COldMap::COldMap() : m_firstRecords(m_adf[0]) {}

COldMap::~COldMap() = default;

// Returns FALSE so that a failing step can record its error type and leave in one statement.
BOOL COldMap::Fail(int errorType) {
    m_loadError = errorType;
    return FALSE;
}

// Null until Build has loaded a second data format, which it does for standards with envelope type
// "F"; a failed load makes it null again.
csgen::CDataFormatRecordHandler* COldMap::GetAdf() {
    return m_secondRecords.get();
}

BOOL COldMap::LoadMap(CEDILogicalDB* system, const std::string& map) {
    m_map = map;
    m_system = system;
    // Cleared first because later steps keep an error type that is already set, and one from an
    // earlier load would hide the new cause.
    m_loadError = 0;
    if (Build())
        return TRUE;
    // A failed load keeps nothing half built: the compile stops and no record may be asked for.
    m_segmentUsages.clear();
    DropElementUsages();
    m_secondRecords.reset();
    m_standard.UnloadTree();
    return FALSE;
}

// The order of the steps matters: the header row names the data format and the standard, the
// standard's tree yields the segment IDs, and those select the standard rows. Running out of
// memory anywhere in between is turned into an error type here instead of leaving as an exception.
BOOL COldMap::Build() {
    CEDILogicalDB* system = m_system;
    try {
        if (system == nullptr)
            return Fail(csgen::kErrorSevere);
        if (const int error = m_rows.Read(*system, m_map); error != 0)
            return Fail(error);
        const MapHeaderRow& header = m_rows.Header();
        EDIObjectContext context{nullptr, system};
        if (!m_adf[0].LoadADF(&context, header.dictionary, header.dataFormat, 0))
            return Fail(kErrorStep);
        // Two dictionaries are in play: header.dictionary finds the data format, while this one,
        // the name of the standard, selects the standard rows and fills STDID.
        m_dictionary = header.standard;
        if (!m_standard.LoadStd(system, header.standard.c_str(), header.transaction.c_str(),
                                COldStandard::kMapLoader))
            return Fail(kErrorStep);
        const CStdTreeNode* root = m_standard.GetTree().GetRoot();
        if (root == nullptr)
            return Fail(kErrorStep);
        std::set<std::string> segments;
        CollectSegmentIds(*root, segments);
        if (!m_standardRows.Load(*system, m_dictionary,
                                 std::vector<std::string>(segments.begin(), segments.end())))
            return Fail(csgen::kErrorSevere);
        // Tree nodes use the numbers 1 up to the segment count, so with 20 segments the first
        // added usage gets 21.
        m_nextExtension = m_standard.GetSegmentCount() + 1;
        if (std::strcmp(m_standard.GetEnvelopeType(), "F") == 0) {
            if (!m_adf[1].LoadADF(&context, m_standard.GetHeaderPurpose(), m_standard.GetHeaderDescription(),
                                  0))
                return Fail(kErrorStep);
            m_secondRecords = std::make_unique<csgen::CDataFormatRecords>(m_adf[1]);
        }
        m_segmentUsages.clear();
        // One slot more than there are segments, because the index is the sequence number and slot
        // 0 stays empty.
        m_segmentUsages.resize(std::size_t(m_nextExtension));
        if (!LoadBaseRtsus(*root))
            return Fail(m_loadError != 0 ? m_loadError : kErrorStep);
        // Each failing path of the walk has already recorded its error type, so none is set here.
        if (!ProcessChildOcc(0, 0, 0, 0, true, *root))
            return FALSE;
        // From here on no tree node may be used; each usage keeps its own copy of table and
        // position.
        m_standard.UnloadTree();
        return TRUE;
    } catch (const std::bad_alloc&) {
        return Fail(kErrorNoMemory);
    }
}

// Null for 0, negative and too large numbers, and for slots inside the list that were numbered but
// never filled.
COldMap::SegmentUsage* COldMap::UsageAt(long sequence) const {
    return sequence > 0 && std::size_t(sequence) < m_segmentUsages.size()
               ? m_segmentUsages[std::size_t(sequence)].get()
               : nullptr;
}

// Growing the list moves the owning pointers, not the usages, so pointers and references to a
// usage stay valid while others are added. ProcessChildOcc relies on this across its recursion.
void COldMap::Store(long sequence, std::unique_ptr<SegmentUsage> usage) {
    if (std::size_t(sequence) >= m_segmentUsages.size())
        m_segmentUsages.resize(std::size_t(sequence) + 1);
    m_segmentUsages[std::size_t(sequence)] = std::move(usage);
}

// Makes one unselected usage per tree node, stored under the node's own sequence. These serve the
// first occurrences directly and are the templates that CreateExtRtsu copies, so the whole tree
// must be done before the walk starts.
BOOL COldMap::LoadBaseRtsus(const CStdTreeNode& node) {
    for (int i = 0; i < node.GetChildCount(); ++i) {
        const CStdTreeNode& child = *node.GetChildAt(i);
        auto usage = std::make_unique<SegmentUsage>();
        maprec::SegmentUsageRecord& r = usage->record;
        // Fills the integers with blanks too, so each one has to be set afterwards.
        maprec::Blank(r);
        maprec::PutText(r.TPTID, m_map);
        r.CURSGSEQ = child.GetSequence();
        r.NXTLPOCC = r.NXTSGOCC = r.FLTSGSEQ = 0;
        r.SELECTED = 'N';
        // Marks the end of the base usages, where a list request that starts among them stops.
        if (child.GetSequence() == m_standard.GetSegmentCount())
            r.LASTSEG = 'L';
        maprec::PutText(r.STDID, m_dictionary);
        maprec::PutText(r.SEGID, child.GetSegmentId());
        maprec::PutSequenceDigits(r.SEQNO, child.GetSequence());
        r.SEGREQ = child.GetRequirement();
        if (!m_standard.PutMaximumUse(r.MAXUSE, maprec::kUnlimitedMaxUse, child))
            return FALSE;
        maprec::PutText(r.LOOPID, maprec::LoopKey(child.GetLoopLevel(), child.GetLoopId()));
        r.LOOPNDX = child.IsLoopRepeatUnlimited() ? maprec::kUnlimitedLoopRepeat
                                                  : std::int32_t(child.GetLoopRepeat());
        r.GENFLAG = 'N';
        usage->table = child.GetTable();
        usage->position = child.GetPosition();
        Store(child.GetSequence(), std::move(usage));
        if (child.GetChildCount() > 0 && !LoadBaseRtsus(child))
            return FALSE;
    }
    return TRUE;
}

// Makes a usage for a further occurrence by copying the node's base record under a new sequence.
// Null when the base is missing.
COldMap::SegmentUsage* COldMap::CreateExtRtsu(const CStdTreeNode& node, long occurrence, long sequence) {
    const SegmentUsage* base = UsageAt(node.GetSequence());
    if (base == nullptr)
        return nullptr;
    auto usage = std::make_unique<SegmentUsage>();
    maprec::SegmentUsageRecord& r = usage->record;
    r = base->record;
    r.CURSGSEQ = std::int32_t(sequence);
    // The base may already carry the links, selection and qualifier of the first occurrence, so
    // these are reset in the copy. Its rule and HL record are not part of the record and stay
    // behind.
    r.NXTLPOCC = r.NXTSGOCC = r.FLTSGSEQ = 0;
    r.SELECTED = 'N';
    r.LPQUATYP = r.SGQUATYP = ' ';
    maprec::PutText(r.LOOPQUAL, "");
    maprec::PutText(r.SEGQUAL, "");
    r.GENFLAG = 'N';
    usage->table = node.GetTable();
    usage->position = node.GetPosition();
    usage->occurrence = occurrence;
    SegmentUsage* made = usage.get();
    Store(sequence, std::move(usage));
    return made;
}

// Walks the children of one parent occurrence and gives each stored occurrence its usage. baseFlag
// is true as long as the path from the root runs through first occurrences, whose usages already
// exist; below a further loop occurrence, even the first row of a child needs a new usage.
BOOL COldMap::ProcessChildOcc(long parentTable, long parentPosition, long parentOccurrence, long baseSequence,
                              bool baseFlag, const CStdTreeNode& node) {
    long skipped = 0;
    for (int i = 0; i < node.GetChildCount(); ++i) {
        const CStdTreeNode& c = *node.GetChildAt(i);
        // The status window's Cancel ends a long load.
        if (GetMessageLog().PumpStatusMessages())
            return Fail(kErrorCancelled);
        bool first = true;
        SegmentUsage* previous = nullptr;
        for (const MapSegmentRow& row :
             m_rows.Segments(c.GetTable(), c.GetPosition(), parentTable, parentPosition, parentOccurrence)) {
            const long occ = row.occurrence;
            long sequence = 0;
            if (first) {
                // Numbers run in tree order: the parent's number, plus the siblings before this
                // one and what they contain, plus 1. Below sequence 21, a first child with two
                // inner segments gets 22 and the second child 21 + 1 + 2 + 1 = 25.
                sequence = baseSequence + i + skipped + 1;
            } else {
                sequence = m_nextExtension++;
            }
            SegmentUsage* usage = nullptr;
            if (first && baseFlag) {
                usage = UsageAt(c.GetSequence());
                if (usage != nullptr)
                    usage->occurrence = occ;
            } else {
                usage = CreateExtRtsu(c, occ, sequence);
            }
            if (usage == nullptr)
                return Fail(kErrorStep);
            maprec::SegmentUsageRecord& r = usage->record;
            r.SELECTED = 'Y';
            // A segment that neither starts a loop nor may repeat has no occurrences to tell
            // apart, so it gets no qualifier.
            if ((r.LOOPNDX != 0 || r.MAXUSE > 1) && !Qualify(*usage, c, row))
                return FALSE;
            r.GENFLAG = m_rows.HasElements(c.GetTable(), c.GetPosition(), occ) ? 'Y' : 'N';
            // Chains the occurrences through the earlier usage: with occurrences at 5, 21 and 25,
            // usage 5 points to 21, 21 to 25, and 25 keeps 0.
            if (!first) {
                if (r.LOOPNDX > 0)
                    previous->record.NXTLPOCC = r.CURSGSEQ;
                else
                    previous->record.NXTSGOCC = r.CURSGSEQ;
            }
            previous = usage;
            if (r.LOOPNDX > 0) {
                long last = 0;
                if (!first) {
                    // Reserves the numbers for the segments inside this occurrence before
                    // descending, so that repeats found deeper take numbers behind the block. With
                    // a loop at 21 and three inner segments, 22 to 24 are reserved, last is 24 and
                    // the next free number is 25.
                    m_nextExtension += c.GetIncludedSegCount();
                    last = m_nextExtension - 1;
                }
                // Fail is given the error type found deeper down, so the original cause survives
                // the way back up.
                if (!ProcessChildOcc(c.GetTable(), c.GetPosition(), occ, r.CURSGSEQ, baseFlag && first, c))
                    return Fail(m_loadError != 0 ? m_loadError : kErrorStep);
                if (!first) {
                    // The block needs an end mark even if the map does not use its last segment;
                    // an unselected usage is then made to carry it. A loop without inner segments
                    // has last equal to its own sequence and is marked itself.
                    SegmentUsage* end = UsageAt(last);
                    if (end == nullptr && c.GetLastDescendant() != nullptr)
                        end = CreateExtRtsu(*c.GetLastDescendant(), occ + 1, last);
                    if (end == nullptr)
                        return Fail(kErrorStep);
                    end->record.LASTSEG = 'L';
                }
            }
            first = false;
        }
        // Added even for a child without rows, since its numbers stay reserved and the siblings
        // after it must not move up.
        skipped += c.GetIncludedSegCount();
    }
    return TRUE;
}

// Tries the kinds in a fixed order, and the first one that is filled in the row wins: occurrence
// number, element position, HL code, application path. A row with none of them succeeds and leaves
// the kind blank.
BOOL COldMap::Qualify(SegmentUsage& usage, const CStdTreeNode& child, const MapSegmentRow& row) {
    maprec::SegmentUsageRecord& r = usage.record;
    const bool loop = r.LOOPNDX != 0;
    char& kind = loop ? r.LPQUATYP : r.SGQUATYP;
    char(&text)[16] = loop ? r.LOOPQUAL : r.SEGQUAL;
    if (row.qualifyingOccurrence != 0) {
        kind = 'N';
        maprec::PutOccurrenceQualifier(text, row.qualifyingOccurrence);
        return TRUE;
    }
    if (row.qualifyingPosition != 0) {
        kind = 'D';
        long sequence = 0;
        std::string element;
        // The record holds the ID blank padded, so it is trimmed back to the form that keys the
        // standard rows.
        if (!GetCds(std::string(r.SEGID, csgen::TrimmedLengthZ(r.SEGID, sizeof r.SEGID)),
                    row.qualifyingPosition, row.qualifyingSubPosition, sequence, element))
            return Fail(kErrorStep);
        // A cut sequence would name another element: refused with our own message.
        if (!maprec::PutElementQualifier(text, element, r.CURSGSEQ, sequence)) {
            ReportNumberTooWide(child);
            return Fail(kErrorStep);
        }
        auto rule = std::make_unique<maprec::RuleRecord>();
        maprec::Blank(*rule);
        maprec::PutText(rule->TPTID, m_map);
        rule->CURSGSEQ = r.CURSGSEQ;
        rule->CURDESEQ = std::int32_t(sequence);
        // Blanking left 0x2020 in each 16-bit number, which would read as 8224.
        rule->DTEETD = rule->SUBSTOFF = rule->SUBSTLEN = rule->CNSTL = 0;
        // Limited to the 45 bytes the text field can hold: a qualifier of 50 characters is stored
        // with length 45.
        rule->QUALLEN = std::int16_t(std::min<std::size_t>(row.qualifier.size(), sizeof rule->QUALTEXT));
        maprec::PutText(rule->QUALTEXT, row.qualifier);
        usage.rule = std::move(rule);
        return TRUE;
    }
    // The qualifier text stays blank for this kind; its details go into the HL record, which is
    // kept with the usage.
    if (!row.hl03.empty()) {
        kind = 'H';
        auto hl = std::make_unique<maprec::HLRecord>();
        maprec::Blank(*hl);
        maprec::PutText(hl->map, m_map);
        hl->segmentSequence = r.CURSGSEQ;
        hl->zero = 0;
        std::memset(hl->zeros, 0, sizeof hl->zeros);
        hl->zeroLength = 0;
        maprec::PutNodeNumber(hl->parentNode, row.parentNode);
        maprec::PutNodeNumber(hl->node, row.node);
        maprec::PutText(hl->hl03, row.hl03);
        maprec::PutText(hl->parentHl03, row.parentHl03);
        // "&H" is passed on as it stands instead of being looked up as a path. Any other path is
        // translated, and just when the row has no hlFieldHl03.
        if (row.path == "&H") {
            maprec::PutText(hl->hl03Field, row.path);
        } else if (!row.path.empty() && row.hlFieldHl03.empty()) {
            std::string name;
            if (!ShortName(row.path, name)) {
                ReportQualifierNotFound(m_adf[0].GetPathPrefix() + row.path, child);
                return Fail(kErrorQualifierNotFound);
            }
            maprec::PutText(hl->hl03Field, name);
        }
        maprec::PutText(hl->hlFieldHl03, row.hlFieldHl03);
        maprec::PutText(hl->hlFieldParentHl03, row.hlFieldParentHl03);
        usage.hl = std::move(hl);
        return TRUE;
    }
    if (!row.path.empty()) {
        kind = 'M';
        std::string name;
        if (!ShortName(row.path, name)) {
            ReportQualifierNotFound(m_adf[0].GetPathPrefix() + row.path, child);
            return Fail(kErrorQualifierNotFound);
        }
        maprec::PutText(text, name);
    }
    return TRUE;
}

// Rows store paths without the data format's prefix, so it is put in front before the lookup in
// the first data format.
BOOL COldMap::ShortName(const std::string& path, std::string& name) const {
    return m_adf[0].GetShortName(m_adf[0].GetPathPrefix() + path, name);
}

void COldMap::ReportQualifierNotFound(const std::string& path, const CStdTreeNode& child) {
    GetMessageLog().ReportMessage(kMapLoaderSource, __LINE__, kQualifyingStructureMissing, path.c_str(),
                                  child.GetSegmentId(), int(child.GetTable()), int(child.GetPosition()));
}

void COldMap::ReportNumberTooWide(const CStdTreeNode& child) {
    GetMessageLog().ReportMessage(kMapLoaderSource, __LINE__, kQualifierNumberTooWide, m_map.c_str(),
                                  child.GetSegmentId(), int(child.GetTable()), int(child.GetPosition()));
}

// Turns a position in the segment into the element's running number, where a composite counts as
// one and each of its components as one more. With a simple element, a composite of three and
// another simple element, the numbers are 1, then 2 with components 3 to 5, then 6. FALSE when
// nothing matches or a composite has no component rows.
BOOL COldMap::GetCds(const std::string& segment, long position, long subPosition, long& sequence,
                     std::string& element) const {
    const StandardMemberList& members = m_standardRows.Rows().Members(false, segment);
    if (members.members.empty())
        return FALSE;
    long count = 0;
    for (const StandardMemberRow& member : members.members) {
        // Sub-position 0 means the member itself, which may be the composite as a whole.
        if (member.position == position && subPosition == 0) {
            sequence = count + 1;
            element = member.element;
            return TRUE;
        }
        const StandardElementRow* definition = m_standardRows.Rows().Element(member.element);
        if (definition != nullptr && definition->dataType == "CD") {
            const StandardMemberList& components = m_standardRows.Rows().Members(true, member.element);
            if (components.members.empty())
                return FALSE;
            for (const StandardMemberRow& component : components.members) {
                // Counted before the comparison, because the composite's own number comes ahead of
                // its first component.
                ++count;
                if (member.position == position && component.position == subPosition) {
                    sequence = count + 1;
                    element = component.element;
                    return TRUE;
                }
            }
        }
        ++count;
    }
    return FALSE;
}

// The data block must be the start of an RSDBList, as it is reinterpreted as one. Count and length
// are set after the last record is written, so a failed write leaves both untouched; a count of 0
// succeeds without using the work buffer.
BOOL COldMap::AnswerRecords(csgen::ServiceEnvironment& environment, csgen::RSDB& data, const void* records,
                            std::size_t size, std::int32_t count) {
    // The many-record answer: count at 12, bytes written at 16, the first record's offset at 20 and the
    // work buffer after them.
    auto& list = reinterpret_cast<csgen::RSDBList&>(data);
    std::int32_t start = 0;
    std::memcpy(&start, list.reserved + 4, sizeof start);
    const auto* bytes = static_cast<const char*>(records);
    // Records lie back to back: with 104-byte segment usages the third one starts 208 bytes after
    // the first.
    for (std::int32_t n = 0; n < count; ++n)
        if (list.workBuf == nullptr ||
            csgen::WorkBufPut(*list.workBuf, bytes + std::size_t(n) * size, start + std::int32_t(size) * n,
                              std::int32_t(size)) != 0) {
            csgen::CHostMsgLog::edirser(environment, kErrorStep);
            return FALSE;
        }
    data.recordCount = count;
    const std::int32_t written = std::int32_t(size) * count;
    std::memcpy(list.reserved, &written, sizeof written);
    return TRUE;
}

BOOL COldMap::rtprstp(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) {
    const MapHeaderRow& header = m_rows.Header();
    maprec::MapHeaderRecord record;
    maprec::Blank(record);
    // The map name is echoed from the request key, while the other texts come from the stored
    // header row.
    std::memcpy(record.map, KeyOf(control).map, sizeof record.map);
    maprec::PutText(record.standard, header.standard);
    maprec::PutText(record.transaction, header.transaction);
    maprec::PutText(record.dataFormat, header.dataFormat);
    record.mapType = maprec::Flag(header.mapType);
    record.compileRequired = maprec::Flag(header.compileRequired);
    maprec::PutText(record.description, header.description);
    record.fullCheck = maprec::Flag(header.fullCheck);
    // Unused entries must show length 0 instead of the 8224 that blanking leaves in them.
    for (int i = 0; i < maprec::kApplControlEntries; ++i)
        record.entries[i].length = 0;
    const std::vector<MapApplControlRow>& rows = m_rows.ApplControls();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        maprec::ApplControlEntry& entry = record.entries[i];
        // Names beginning with "&" are passed on unchanged; the others are paths in the data
        // format and go out as short names.
        if (rows[i].field.starts_with("&")) {
            maprec::PutText(entry.field, rows[i].field);
        } else {
            std::string name;
            if (!ShortName(rows[i].path + "\\" + rows[i].field, name)) {
                GetMessageLog().ReportMessage(kMapLoaderSource, __LINE__, kIncompleteStructure);
                csgen::CHostMsgLog::edirser(environment, kErrorIncompleteStructure);
                return FALSE;
            }
            maprec::PutText(entry.field, name);
        }
        entry.length = rows[i].length;
    }
    return maprec::AnswerRecord(environment, data, &record);
}

// Answers the run of usages from the requested sequence up to and including the next one marked
// 'L'. Starting at a further loop occurrence therefore yields just that occurrence's block. A
// start past the end gives an empty list.
BOOL COldMap::rtprasu(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) {
    std::vector<maprec::SegmentUsageRecord> records;
    for (std::size_t s = std::size_t(std::max<std::int32_t>(KeyOf(control).segmentSequence, 0));
         s < m_segmentUsages.size(); ++s) {
        const SegmentUsage* usage = m_segmentUsages[s].get();
        // Numbers reserved for segments the map does not use have no usage and are passed over.
        if (usage == nullptr)
            continue;
        records.push_back(usage->record);
        if (usage->record.LASTSEG == 'L')
            break;
    }
    return AnswerRecords(environment, data, records.data(), sizeof(maprec::SegmentUsageRecord),
                         std::int32_t(records.size()));
}

BOOL COldMap::rtprssu(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) {
    const SegmentUsage* usage = UsageAt(KeyOf(control).segmentSequence);
    // An unknown sequence is answered with a null record; the type is spelled out because it
    // cannot be deduced from nullptr.
    if (usage == nullptr)
        return maprec::AnswerRecord<maprec::SegmentUsageRecord>(environment, data, nullptr);
    return maprec::AnswerRecord(environment, data, &usage->record);
}
