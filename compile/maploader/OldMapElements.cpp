// The element usages and rules of one segment usage, built when the generators ask for its elements, and
// the services that answer them.
#include "compile/generator/HostMsgLog.h"
#include "compile/generator/TextFormat.h"
#include "compile/maploader/MapAnswer.h"
#include "compile/maploader/MapMessageIds.h"
#include "compile/maploader/MapRecordFill.h"
#include "compile/maploader/OldMap.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>

using maprec::KeyOf;

namespace {

// LoadBaseRtdes gives DEREP -1 to the components of a composite and the member's maximum use to
// the other elements. An extension copies the value from its base, so the test holds for both.
bool IsComponent(const maprec::ElementUsageRecord& record) {
    return record.DEREP == -1;
}

} // namespace

// Zero, negative or too large sequences give null, and so does an empty slot. The request handlers
// can therefore pass a host's sequence straight in, and a chain walk ends cleanly on a bad link.
COldMap::ElementUsage* COldMap::ElementAt(long sequence) const {
    return sequence > 0 && std::size_t(sequence) < m_elementUsages.size()
               ? m_elementUsages[std::size_t(sequence)].get()
               : nullptr;
}

// Both vectors are indexed by the same element sequence, so they are emptied together. LoadEleMaps
// also takes its first extension number from the size of m_elementUsages, so entries left from an
// earlier segment would shift the numbering.
void COldMap::DropElementUsages() {
    m_elementUsages.clear();
    m_rules.clear();
}

// Builds an unselected, unruled usage from the dictionary's definition of the element and files it
// under its sequence. Null means the dictionary has no such element, which the caller treats as a
// failed build. Requirement and repeat count belong to the member row, so LoadBaseRtdes fills them
// in afterwards.
COldMap::ElementUsage* COldMap::CreateRtde(const std::string& element, long sequence, long position,
                                           long subPosition) {
    const StandardElementRow* definition = m_standardRows.Rows().Element(element);
    if (definition == nullptr)
        return nullptr;
    auto usage = std::make_unique<ElementUsage>();
    usage->position = position;
    usage->subPosition = subPosition;
    maprec::ElementUsageRecord& r = usage->record;
    maprec::Blank(r);
    maprec::PutText(r.TPTID, m_map);
    r.CURSGSEQ = std::int32_t(m_current.sequence);
    r.CURDESEQ = std::int32_t(sequence);
    // Zero ends a chain. NXTDEOCC and QUADEOCC get their links later, in LoadEleMaps, once further
    // map rows need extensions.
    r.NXTDEOCC = 0;
    maprec::PutText(r.STDID, m_dictionary);
    maprec::PutText(r.DEID, element);
    r.SEQNO = std::int16_t(sequence);
    std::fill(std::begin(r.DERNO), std::end(r.DERNO), std::int16_t(0));
    r.DEREP = 0;
    r.SELECTED = 'N';
    r.RULES = 'N';
    r.QUADEOCC = 0;
    r.QUADESEQ = 0;
    maprec::PutText(r.DETYPE, definition->dataType);
    r.DEMIN = definition->minimum;
    r.DEMAX = definition->maximum;
    if (std::size_t(sequence) >= m_elementUsages.size())
        m_elementUsages.resize(std::size_t(sequence) + 1);
    ElementUsage* made = usage.get();
    // The vector owns the usage through a pointer, so the returned address stays valid when later
    // usages make the vector grow. LoadEleMaps relies on this while it adds extensions.
    m_elementUsages[std::size_t(sequence)] = std::move(usage);
    return made;
}

// Numbers the segment's elements from 1, with the components of a composite directly behind it.
// For a simple element, a composite of two components and another simple element, the sequences
// are 1, 2, 3 and 4, 5. An element that the dictionary lacks fails the whole build.
BOOL COldMap::LoadBaseRtdes() {
    const StandardMemberList& members = m_standardRows.Rows().Members(false, m_currentSegmentId);
    long sequence = 0;
    long components = 0;
    std::map<long, long> positions; // element position -> element sequence, for the relational notes
    ElementUsage* last = nullptr;
    for (const StandardMemberRow& member : members.members) {
        ++sequence;
        last = CreateRtde(member.element, sequence, member.position, 0);
        if (last == nullptr)
            return FALSE;
        last->record.DEREQ = member.requirement;
        last->record.DEREP = member.maximumUse;
        // Components count only once their composite has been passed, so the sum is the element's
        // sequence when member positions run 1, 2, 3 without gaps. With a two-component composite
        // at position 2, position 2 maps to 2 + 0 = 2 and position 3 to 3 + 2 = 5.
        positions[member.position] = member.position + components;
        if (std::string(last->record.DETYPE, 2) != "CD")
            continue;
        for (const StandardMemberRow& component :
             m_standardRows.Rows().Members(true, member.element).members) {
            ++sequence;
            ++components;
            last = CreateRtde(component.element, sequence, member.position, component.position);
            if (last == nullptr)
                return FALSE;
            last->record.DEREQ = component.requirement;
            // The value marks a component for IsComponent, so a component's own maximum use is not
            // kept.
            last->record.DEREP = -1;
        }
    }
    // If the segment ends in a composite, the mark lands on its last component, not on the
    // composite. A segment without members has nothing to mark.
    if (last != nullptr)
        last->record.LASTDE = 'L';
    // The k-th note row belongs to the segment's k-th element that is not a component, as the host reads
    // the standard's own member records.
    std::size_t k = 0;
    for (const StandardNoteRow& note : members.notes) {
        // Steps past slot 0 first, then over components. With sequences 1, 2 (composite), 3 and 4
        // (components) and 5, the third note goes to 5. Surplus notes are dropped.
        do
            ++k;
        while (k < m_elementUsages.size() && IsComponent(m_elementUsages[k]->record));
        if (k >= m_elementUsages.size())
            break;
        maprec::ElementUsageRecord& r = m_elementUsages[k]->record;
        r.DEREL = note.relation;
        for (int i = 0; i < 5; ++i) {
            // Notes name element positions, while the record wants sequences. A position that the
            // segment does not have becomes 0.
            const auto found = positions.find(note.positions[i]);
            r.DERNO[i] = found == positions.end() ? 0 : std::int16_t(found->second);
        }
    }
    return TRUE;
}

// Makes the usage for a further map row of an element: a copy of the base under the next free
// sequence, with selection, names, rules and links reset. SEQNO keeps the base's sequence, and
// HangOnQualifierChain starts its walk from there.
COldMap::ElementUsage* COldMap::CreateExtRtde(const ElementUsage& base) {
    auto usage = std::make_unique<ElementUsage>(base);
    maprec::ElementUsageRecord& r = usage->record;
    r.CURDESEQ = std::int32_t(m_nextExtension);
    r.NXTDEOCC = 0;
    r.SELECTED = 'N';
    maprec::PutText(r.STRID, "");
    maprec::PutText(r.FLDSTRN, "");
    r.RULES = 'N';
    r.LASTDE = 'L';
    r.QUADEOCC = 0;
    r.QUADESEQ = 0;
    if (std::size_t(m_nextExtension) >= m_elementUsages.size())
        m_elementUsages.resize(std::size_t(m_nextExtension) + 1);
    ElementUsage* made = usage.get();
    m_elementUsages[std::size_t(m_nextExtension)] = std::move(usage);
    ++m_nextExtension;
    return made;
}

// Usages of one element form a two-way chain: QUADEOCC leads to the next different qualifier,
// NXTDEOCC to the next usage with the same one. Say base 3 has BT and extensions 9, 10 and 11 have
// ST, BT and ST. Then 9 hangs on QUADEOCC of 3, 10 on NXTDEOCC of 3, and 11 on NXTDEOCC of 9.
void COldMap::HangOnQualifierChain(maprec::ElementUsageRecord& record, const std::string& qualifier) {
    long s = record.SEQNO;
    for (;;) {
        ElementUsage* visited = nullptr;
        ElementUsage* match = nullptr;
        for (long t = s; t != 0 && match == nullptr;) {
            ElementUsage* usage = ElementAt(t);
            if (usage == nullptr)
                break;
            visited = usage;
            const maprec::RuleRecord* rule =
                std::size_t(t) < m_rules.size() ? m_rules[std::size_t(t)].get() : nullptr;
            // Only the first QUALLEN characters count, so whatever fills the rest of QUALTEXT does
            // not affect the match. The clamp keeps the length between 0 and 45.
            if (usage->record.RULES == 'Y' && rule != nullptr &&
                std::string_view(rule->QUALTEXT, std::size_t(std::clamp<int>(rule->QUALLEN, 0, 45))) ==
                    qualifier)
                match = usage;
            else
                t = usage->record.QUADEOCC;
        }
        if (match == nullptr) {
            // No usage on the chain has this qualifier, so the new one becomes the next
            // alternative behind the last usage visited.
            if (visited != nullptr)
                visited->record.QUADEOCC = record.CURDESEQ;
            return;
        }
        // The qualifier is already present, so the search moves along its repeats until one has no
        // successor, and the new usage is appended there.
        s = match->record.NXTDEOCC;
        if (s == 0) {
            match->record.NXTDEOCC = record.CURDESEQ;
            return;
        }
    }
}

// Collects the row's processing details in a buffer and stores them only if at least one is set.
// Otherwise made stays false, and a rule already in the slot is left as it was.
BOOL COldMap::CreateRtru(const MapElementRow& row, long sequence, bool& made) {
    made = false;
    maprec::RuleRecord buffer;
    maprec::Blank(buffer);
    maprec::PutText(buffer.TPTID, m_map);
    buffer.CURSGSEQ = std::int32_t(m_current.sequence);
    buffer.CURDESEQ = std::int32_t(sequence);
    maprec::PutText(buffer.TRNSLN, row.translationTable);
    maprec::PutText(buffer.USREXTR, row.userExit);
    maprec::PutText(buffer.VALTBLN, row.codeList);
    buffer.DTEETD = row.dateEdit;
    buffer.SUBSTOFF = row.substringPosition;
    buffer.SUBSTLEN = row.substringLength;
    buffer.CNSTL = std::int16_t(std::min(row.snippet.size(), sizeof buffer.CNSTV));
    maprec::PutText(buffer.CNSTV, row.snippet);
    buffer.QUALLEN = std::int16_t(std::min(row.qualifier.size(), sizeof buffer.QUALTEXT));
    maprec::PutText(buffer.QUALTEXT, row.qualifier);
    // Accumulators and actions alternate in the row as they do here. The index into the row also
    // picks the target field, so the row may hold at most eight entries.
    char(*accumulators[])[2] = {&buffer.ACCUM1, &buffer.ACTION1, &buffer.ACCUM2, &buffer.ACTION2,
                                &buffer.ACCUM3, &buffer.ACTION3, &buffer.ACCUM4, &buffer.ACTION4};
    bool any = !row.translationTable.empty() || !row.userExit.empty() || !row.codeList.empty() ||
               row.dateEdit != 0 || row.substringPosition != 0 || row.substringLength != 0 ||
               !row.snippet.empty() || !row.qualifier.empty();
    for (std::size_t i = 0; i < row.accumulators.size(); ++i) {
        maprec::PutText(*accumulators[i], row.accumulators[i]);
        any = any || !row.accumulators[i].empty();
    }
    if (!any)
        return TRUE;
    if (std::size_t(sequence) >= m_rules.size())
        m_rules.resize(std::size_t(sequence) + 1);
    std::unique_ptr<maprec::RuleRecord>& rule = m_rules[std::size_t(sequence)];
    // The slot is filled beforehand only if rtpradu moved a segment qualification's rule into it,
    // since each usage receives at most one map row.
    if (rule) {
        // A segment qualification's value stays.
        buffer.QUALLEN = rule->QUALLEN;
        std::memcpy(buffer.QUALTEXT, rule->QUALTEXT, sizeof buffer.QUALTEXT);
        *rule = buffer;
    } else {
        rule = std::make_unique<maprec::RuleRecord>(buffer);
    }
    made = true;
    return TRUE;
}

// Applies the map's element rows to the base usages. The first row of an element uses the base
// itself and each further row gets an extension.
BOOL COldMap::LoadEleMaps(int& errorType) {
    m_nextExtension = long(m_elementUsages.size());
    // The count is fixed before extensions are added, so the loops visit base usages only and an
    // extension is not taken for an element of the segment.
    const long n = long(m_elementUsages.size());
    ElementUsage* composite = nullptr;
    for (long i = 1; i < n; ++i) {
        ElementUsage* e = m_elementUsages[std::size_t(i)].get();
        // Remembers the composite whose components are being visited, so that selecting a
        // component can select it too. The next simple element clears it.
        if (std::string(e->record.DETYPE, 2) == "CD")
            composite = e;
        else if (!IsComponent(e->record))
            composite = nullptr;
        bool first = true;
        ElementUsage* previous = nullptr;
        for (const MapElementRow& row : m_rows.Elements(m_current.table, m_current.position,
                                                        m_current.occurrence, e->position, e->subPosition)) {
            const long q = row.qualifyingPosition;
            ElementUsage* usage = first ? e : CreateExtRtde(*e);
            // Without a qualifier the usages form a plain list in row order: three rows on
            // sequence 2 with the first extension at 9 give 2, 9, 10.
            if (!first && q == 0)
                previous->record.NXTDEOCC = usage->record.CURDESEQ;
            maprec::ElementUsageRecord& r = usage->record;
            r.SELECTED = 'Y';
            if (IsComponent(r) && composite != nullptr)
                composite->record.SELECTED = 'Y';
            if (!row.path.empty()) {
                std::string structure, field, missing;
                // The structure is looked up by its path, the field by path, backslash and field
                // name. The first name not found is reported with the path prefix and ends the
                // build.
                if (!ShortName(row.path, structure))
                    missing = row.path;
                else if (!row.field.empty() && !ShortName(row.path + "\\" + row.field, field))
                    missing = row.path + "\\" + row.field;
                if (!missing.empty()) {
                    GetMessageLog().ReportMessage(kMapLoaderSource, __LINE__, kElementFormatNameMissing,
                                                  (m_adf[0].GetPathPrefix() + missing).c_str(),
                                                  m_currentSegmentId.c_str(), int(m_current.table),
                                                  int(m_current.position));
                    errorType = kErrorNameNotFound;
                    return FALSE;
                }
                maprec::PutText(r.STRID, structure);
                if (!row.field.empty())
                    maprec::PutText(r.FLDSTRN, field);
            }
            if (q != 0) {
                // A qualifying position that no base usage has leaves QUADESEQ 0.
                for (long j = 1; j < n; ++j) {
                    const ElementUsage* candidate = m_elementUsages[std::size_t(j)].get();
                    // A composite and its components share a position, so the sub-position is
                    // needed to tell them apart.
                    if (candidate->position == q && candidate->subPosition == row.qualifyingSubPosition) {
                        r.QUADESEQ = std::int32_t(j);
                        break;
                    }
                }
                // The first row sits on the base, which is the head of the chain, so only
                // extensions are hung.
                if (!first)
                    HangOnQualifierChain(r, row.qualifier);
            }
            bool made = false;
            if (!CreateRtru(row, r.CURDESEQ, made)) {
                errorType = kErrorStep;
                return FALSE;
            }
            // RULES is only ever raised here. A base that carries a segment qualification's rule
            // keeps its 'Y' even if the row adds nothing.
            if (made)
                r.RULES = 'Y';
            previous = usage;
            first = false;
        }
    }
    return TRUE;
}

// Builds all element usages of the requested segment usage and answers them in sequence order. The
// result stays in memory, and rtprsdd and the element branch of rtprrul read from it, so this call
// has to come first.
BOOL COldMap::rtpradu(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) {
    const maprec::RequestKey& key = KeyOf(control);
    m_currentSegmentId.assign(key.segment, csgen::TrimmedLengthZ(key.segment, sizeof key.segment));
    data.recordCount = 0;
    SegmentUsage* usage = UsageAt(key.segmentSequence);
    if (usage == nullptr) {
        csgen::CHostMsgLog::edirser(environment, csgen::kErrorNotFound);
        return FALSE;
    }
    // Set before the build, because CreateRtde and CreateRtru write the sequence into their
    // records and LoadEleMaps looks up map rows by the other three values.
    m_current = {key.segmentSequence, usage->table, usage->position, usage->occurrence};
    // Covers a failure in LoadBaseRtdes, which reports no type of its own. LoadEleMaps replaces it
    // when a name is missing.
    int errorType = kErrorStep;
    try {
        DropElementUsages();
        bool built = LoadBaseRtdes() != FALSE;
        if (built && usage->rule) {
            // The segment qualification's rule goes to its element the first time the usage is asked for
            // and leaves the usage: the generators' closing pass over a qualified loop asks again and must
            // find the qualifying element as the map left it, neither selected nor ruled.
            const long at = usage->rule->CURDESEQ;
            if (ElementUsage* qualifying = ElementAt(at)) {
                qualifying->record.SELECTED = 'Y';
                qualifying->record.RULES = 'Y';
                if (std::size_t(at) >= m_rules.size())
                    m_rules.resize(std::size_t(at) + 1);
                // The rule has to be in place before LoadEleMaps runs, so that CreateRtru keeps
                // its qualifier value and HangOnQualifierChain can match it on the base.
                m_rules[std::size_t(at)] = std::move(usage->rule);
            }
        }
        built = built && LoadEleMaps(errorType);
        if (!built) {
            // A half-built set is discarded, so later element requests find nothing instead of
            // partial records.
            DropElementUsages();
            csgen::CHostMsgLog::edirser(environment, errorType);
            return FALSE;
        }
        std::vector<maprec::ElementUsageRecord> records;
        records.reserve(m_elementUsages.size());
        for (std::size_t i = 1; i < m_elementUsages.size(); ++i)
            if (m_elementUsages[i])
                records.push_back(m_elementUsages[i]->record);
        return AnswerRecords(environment, data, records.data(), sizeof(maprec::ElementUsageRecord),
                             std::int32_t(records.size()));
    } catch (const std::bad_alloc&) {
        DropElementUsages();
        csgen::CHostMsgLog::edirser(environment, kErrorNoMemory);
        return FALSE;
    }
}

// Looks only at the key's element sequence and answers from the usages of the last rtpradu call.
// An unknown sequence passes a null record on to AnswerRecord.
BOOL COldMap::rtprsdd(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) {
    const ElementUsage* usage = ElementAt(KeyOf(control).elementSequence);
    return maprec::AnswerRecord(environment, data, usage == nullptr ? nullptr : &usage->record);
}

// Serves two kinds of record. A nonzero element sequence asks for that element's rule in the
// segment usage last built by rtpradu; zero asks for the HL record of the segment usage named in
// the key, which needs no element build.
BOOL COldMap::rtprrul(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) {
    const maprec::RequestKey& key = KeyOf(control);
    if (key.elementSequence != 0) {
        const long at = key.elementSequence;
        const maprec::RuleRecord* rule =
            at > 0 && std::size_t(at) < m_rules.size() ? m_rules[std::size_t(at)].get() : nullptr;
        return maprec::AnswerRecord(environment, data, rule);
    }
    const SegmentUsage* usage = UsageAt(key.segmentSequence);
    return maprec::AnswerRecord(environment, data, usage == nullptr ? nullptr : usage->hl.get());
}
