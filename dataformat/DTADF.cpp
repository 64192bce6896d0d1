/*
 * Writes a loaded format tree as lists of long entries and fills the long header. AddNode starts a
 * list for a node, puts the node's own entry first and one entry per child after it, and calls
 * itself for children that are not fields. Loops are read through their getters, so one that
 * stands for its opening record appears under that record's name.
 */
#include "dataformat/DTADF.h"

#include "dataformat/ADFHostRecordFill.h"
#include "dataformat/DataFormatKinds.h"

#include <cstring>

namespace {
constexpr COldADF::Form kLongForm{sizeof(ADFHeaderLong), sizeof(ADFEntryLong), 30, 30};
}

CDTADF::CDTADF() {
    std::memset(&m_headerLong, ' ', sizeof m_headerLong);
}

CDTADF::~CDTADF() = default;

const COldADF::Form& CDTADF::GetForm() const {
    return kLongForm;
}

BOOL CDTADF::AddNode(const std::string& name, const CADFTreeNode& node) {
    // The list is used again after the recursive calls, so StartList must not move lists started
    // earlier. It must also hold entry 0 and one entry per child.
    EntryList* list = StartList(name, node);
    if (list == nullptr || !FitsCount(HeaderEntryCount(node, true), node))
        return FALSE;
    FillOutHdrRfst2(*reinterpret_cast<ADFEntryLong*>(list->data()), node);
    for (int i = 1; i <= node.GetChildCount(); ++i) {
        const CADFTreeNode& member = *node.GetChild(i - 1);
        const char* key = member.GetKeyName();
        const std::string memberName = key ? key : "";
        if (!FillOutDetRfst2(reinterpret_cast<ADFEntryLong*>(list->data())[i], member))
            return FALSE;
        // A field starts no list; its full path is mapped to its name instead.
        if (member.GetKind() == adf::kFieldKind)
            m_pathMap[member.GetPath()] = memberName;
        else if (!AddNode(memberName, member))
            return FALSE;
    }
    return TRUE;
}

void CDTADF::FillOutHdrRfst2(ADFEntryLong& entry, const CADFTreeNode& node) {
    PutText(entry.name, HeaderEntryName(node));
    PutText(entry.occursDepName, OccursDepName(node));
    PutText(entry.tag, "SH");
    // The cast relies on AddNode, which has already put the same count through FitsCount.
    entry.count = std::int16_t(HeaderEntryCount(node, true));
}

BOOL CDTADF::FillOutDetRfst2(ADFEntryLong& entry, const CADFTreeNode& member) {
    const DetailValues values = DetailEntryValues(member);
    if (!FitsCount(values.count, member))
        return FALSE;
    const char* key = member.GetKeyName();
    PutText(entry.name, key ? key : "");
    PutText(entry.tag, values.tag);
    entry.count = std::int16_t(values.count);
    return TRUE;
}

void CDTADF::FillHeader(const COldADFTree& tree) {
    FillHeaderRecord(m_headerLong, tree, GetAdfName(),
                     [this](const std::string& id) { return RecordIdListName(id); });
}
