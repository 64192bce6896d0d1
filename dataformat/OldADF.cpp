/*
 * Turns a format's tree into fixed-width records in memory and answers requests for them. LoadADF
 * reads the tree, LoadTransMaps names the root, and AddNode works down from it with one list per
 * non-field node. The header is filled last, because it looks up names in the path map that the
 * lists have filled. m_nameMap leads from a short name to its list, m_pathMap from a node's path
 * to its short name. The two read methods change nothing and take their sizes from the virtual
 * GetForm, so they serve both forms.
 */
#include "dataformat/OldADF.h"

#include "core/ObjectRegistry.h"
#include "dataformat/ADFHostRecordFill.h"
#include "dataformat/ADFTreeNodes.h"
#include "dataformat/DataFormatKinds.h"
#include "dataformat/OldADFTree.h"
#include "platform/base/Utf8Text.h"
#include "services/MessageLog.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
constexpr const char* kSourceName = "Oldmap";
constexpr UINT kIncompleteStructure = 16749;
constexpr UINT kDefinitionError = 16754;
constexpr UINT kNumberTooWide = 15884;
constexpr std::size_t kAreaOwnBytes = 16;
// The request holds the format name at 16 and the list name at 32, followed by three sequence
// digits, which start at 48 in the short form.
constexpr std::size_t kRequestNameOffset = 16;
constexpr std::size_t kRequestListOffset = 32;

// Both name widths equal kNameLength, so a name from Mangle fits the list name field whole.
constexpr COldADF::Form kShortForm{sizeof(ADFHeaderShort), sizeof(ADFEntryShort), 16, 16};

// A text of the request, up to its first trailing blank or NUL.
std::string RequestText(std::span<const char> parameters, std::size_t offset, std::size_t width) {
    std::string text(parameters.data() + offset, width);
    // The length 2 is needed: without it the set of characters would end before the NUL. A text of
    // blanks alone becomes empty, and blanks inside a name stay.
    const std::size_t end = text.find_last_not_of(std::string_view(" \0", 2));
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}
} // namespace

COldADF::COldADF() {
    std::memset(&m_header, ' ', sizeof m_header);
}

COldADF::~COldADF() = default;

const COldADF::Form& COldADF::GetForm() const {
    return kShortForm;
}

// Example: "CUSTOMER_ADDRESS_LINE" becomes "CUSTOMER_ADDRESS"; the next name with that start
// becomes "CUSTOMER_ADDRES1", and counter 10 would leave 14 characters before it. A short name
// just grows, from "DATE" to "DATE1".
std::string COldADF::Mangle(std::string_view longName) {
    std::string name = utf8::Left(longName, kNameLength);
    for (unsigned counter = 1; m_nameMap.count(name) != 0; ++counter) {
        const std::string suffix = std::to_string(counter);
        name = utf8::Left(longName, kNameLength - suffix.size()) + suffix;
    }
    // The null pointer reserves the name at once; StartList later puts the list in its place.
    m_nameMap.emplace(name, nullptr);
    return name;
}

BOOL COldADF::GetShortName(const std::string& path, std::string& name) const {
    const auto found = path.empty() ? m_pathMap.end() : m_pathMap.find(path);
    name = found == m_pathMap.end() ? std::string() : found->second;
    return !name.empty();
}

BOOL COldADF::LoadADF(EDIObjectContext* context, const std::string& dictionary, const std::string& format,
                      BYTE keepLoopNodes) {
    m_strDictionary = dictionary;
    m_strAdfName = format;
    COldADFTree tree(context, dictionary, format);
    tree.SetKeepsLoopNodes(keepLoopNodes);
    tree.ShareRows(m_pSharedRows);
    if (!tree.LoadTree())
        return FALSE;
    try {
        const std::string& recordIdInfo = tree.GetRecordIdInfoName();
        // RECIDPOS and RECIDLEN are checked before the header is filled, since it keeps them as
        // 16-bit counts.
        if (!LoadTransMaps(tree) ||
            !FitsCount(tree.GetRecordIdPos(), adf::kRecordIdInfoKind, recordIdInfo, "RECIDPOS") ||
            !FitsCount(tree.GetRecordIdLen(), adf::kRecordIdInfoKind, recordIdInfo, "RECIDLEN"))
            return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    // Blanks go in first, so a field that FillHeader leaves alone holds nothing from an earlier
    // load. The tree is unloaded only after the header has read it.
    std::memset(HeaderBytes(), ' ', GetForm().headerSize);
    FillHeader(tree);
    tree.UnloadTree();
    return TRUE;
}

BOOL COldADF::LoadTransMaps(const COldADFTree& tree) {
    // A name and a path per node at most: the maps never rehash while the lists are made.
    m_nameMap.reserve(tree.GetNodeCount());
    m_pathMap.reserve(tree.GetNodeCount());
    const CADFTreeNode& root = *tree.GetRoot();
    // The root is named before its members, so in a clash between them the member gets the
    // counter.
    m_strAdfListName = Mangle(root.GetKeyName());
    m_strPathPrefix = "\\" + m_strAdfListName + "\\";
    return AddNode(m_strAdfListName, root);
}

COldADF::EntryList* COldADF::StartList(const std::string& name, const CADFTreeNode& node) {
    if (node.GetChildCount() > kMaxMembers) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kDefinitionError,
                                      "\"" + node.GetPath() + "\" has more than " +
                                          std::to_string(kMaxMembers) + " members");
        return nullptr;
    }
    // One entry more than there are members, as slot 0 is the list's own. Each list has its own
    // allocation, so the raw pointers in m_nameMap stay valid while m_lists grows.
    m_lists.push_back(
        std::make_unique<EntryList>(GetForm().entrySize * std::size_t(node.GetChildCount() + 1), ' '));
    m_nameMap[name] = m_lists.back().get();
    m_pathMap[node.GetPath()] = name;
    return m_lists.back().get();
}

BOOL COldADF::FitsCount(long value, int kind, const std::string& key, const char* column) {
    // Without this test the later cast would change the number: 40000 would be stored as -25536.
    if (value >= INT16_MIN && value <= INT16_MAX)
        return TRUE;
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kNumberTooWide, value, std::string(column),
                                  GetObjectDisplayName(kind), key, long{INT16_MIN}, long{INT16_MAX});
    return FALSE;
}

BOOL COldADF::FitsCount(long value, const CADFTreeNode& node) {
    return FitsCount(value, node.GetKind(), node.GetPath(),
                     node.GetKind() == adf::kFieldKind ? "FIELDLEN" : "MAXUSE");
}

BOOL COldADF::AddNode(const std::string& name, const CADFTreeNode& node) {
    EntryList* list = StartList(name, node);
    if (list == nullptr)
        return FALSE;
    // Lists never grow once made, so the entries stay put while members add lists of their own.
    auto* entries = reinterpret_cast<ADFEntryShort*>(list->data());
    // Has to come before FillOutHdrRfst, which casts the count to 16 bits without a test of its
    // own.
    if (!FitsCount(HeaderEntryCount(node, FALSE), node))
        return FALSE;
    FillOutHdrRfst(entries[0], node);
    for (int i = 1; i <= node.GetChildCount(); ++i) {
        const CADFTreeNode& member = *node.GetChild(i - 1);
        const char* key = member.GetKeyName();
        if (key == nullptr || *key == '\0') {
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kIncompleteStructure);
            return FALSE;
        }
        const std::string shortName = Mangle(key);
        if (!FillOutDetRfst(entries[i], member, shortName))
            return FALSE;
        // A field gets no list, so its name keeps the null pointer and a read request for it ends
        // as listNotFound. Its path is mapped here; StartList maps the path of any other member.
        if (member.GetKind() == adf::kFieldKind)
            m_pathMap[member.GetPath()] = shortName;
        else if (!AddNode(shortName, member))
            return FALSE;
    }
    return TRUE;
}

void COldADF::FillOutHdrRfst(ADFEntryShort& entry, const CADFTreeNode& node) const {
    PutText(entry.name, HeaderEntryName(node));
    PutText(entry.tag, "SH");
    entry.count = std::int16_t(HeaderEntryCount(node, FALSE));
}

BOOL COldADF::FillOutDetRfst(ADFEntryShort& entry, const CADFTreeNode& member,
                             const std::string& name) const {
    const DetailValues values = DetailEntryValues(member);
    if (!FitsCount(values.count, member))
        return FALSE;
    PutText(entry.name, name);
    PutText(entry.tag, values.tag);
    entry.count = std::int16_t(values.count);
    return TRUE;
}

std::string COldADF::RecordIdListName(const std::string& value) const {
    if (value.empty())
        return value;
    // The prefix makes this a lookup directly under the format: with list name ORDERS, the value
    // HEAD is sought as "\ORDERS\HEAD".
    const auto found = m_pathMap.find(m_strPathPrefix + value);
    return found == m_pathMap.end() ? value : found->second;
}

void COldADF::FillHeader(const COldADFTree& tree) {
    FillHeaderRecord(m_header, tree, m_strAdfName,
                     [this](const std::string& id) { return RecordIdListName(id); });
}

ADFRecordStatus COldADF::rtdrsfd(std::span<const char> parameters, std::span<char> area) const {
    const Form& form = GetForm();
    if (parameters.size() < kRequestNameOffset + form.secondNameWidth ||
        area.size() < kAreaOwnBytes + form.headerSize)
        return ADFRecordStatus::badArea;
    char* record = area.data() + kAreaOwnBytes;
    // The stored header is copied first and the request's name then laid over it at offsets 0 and
    // 66, so the caller gets back the name it asked with.
    std::memcpy(record, HeaderBytes(), form.headerSize);
    std::memcpy(record, parameters.data() + kRequestNameOffset, 16);
    std::memcpy(record + 66, parameters.data() + kRequestNameOffset, form.secondNameWidth);
    return ADFRecordStatus::found;
}

ADFRecordStatus COldADF::rtdrsse(std::span<const char> parameters, std::span<char> area) const {
    const Form& form = GetForm();
    const std::size_t seqOffset = kRequestListOffset + form.listNameWidth;
    if (parameters.size() < seqOffset + 3 || area.size() < kAreaOwnBytes + form.entrySize)
        return ADFRecordStatus::badArea;
    // Names are stored without padding, so the request's text must be trimmed to match. A null
    // pointer marks a name that has no list.
    const auto found = m_nameMap.find(RequestText(parameters, kRequestListOffset, form.listNameWidth));
    if (found == m_nameMap.end() || found->second == nullptr)
        return ADFRecordStatus::listNotFound;
    const EntryList& list = *found->second;
    const std::string seqText = RequestText(parameters, seqOffset, 3);
    // Base 10 is given so that leading zeros do not mean octal: "010" is entry 10. A blank number
    // gives 0, the list's own entry.
    const long seq = std::strtol(seqText.c_str(), nullptr, 10);
    // A list of three members has entries 0 to 3, so "004" returns endOfList, and a caller can
    // count up until then.
    if (seq < 0 || std::size_t(seq) >= list.size() / form.entrySize)
        return ADFRecordStatus::endOfList;
    char* entry = area.data() + kAreaOwnBytes;
    // The entry goes in first, then the request's format name, list name and digits over its
    // start; in the short form they fill bytes 0 to 34.
    std::memcpy(entry, list.data() + std::size_t(seq) * form.entrySize, form.entrySize);
    std::memcpy(entry, parameters.data() + kRequestNameOffset, 16);
    std::memcpy(entry + 16, parameters.data() + kRequestListOffset, form.listNameWidth);
    std::memcpy(entry + 16 + form.listNameWidth, parameters.data() + seqOffset, 3);
    return ADFRecordStatus::found;
}
