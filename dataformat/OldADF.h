// COldADF: loads one data format into the short host records (ADFHostRecords.h) that the send and receive
// map compile reads back one at a time: a header, and one entry list per format, loop, record and
// structure. Every list and field gets a unique name of at most 16 characters (Mangle): a long name is cut
// to 16, and a name already given out gets the first free counter 1, 2, ... after it or in place of its
// end. The path map turns a node's path into its list or field name. CDTADF builds the long form.
#pragma once

#include "dataformat/ADFHostRecords.h"
#include "platform/base/Types.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CADFDictionaryRows;
class CADFTreeNode;
class COldADFTree;
struct EDIObjectContext;

// How a record request ended; the caller turns it into the host's return and reason codes.
enum class ADFRecordStatus { found, endOfList, listNotFound, badArea };

class COldADF {
public:
    static constexpr std::size_t kNameLength = 16;
    // Sequence numbers travel as three digits, and "000" is the list's own entry.
    static constexpr int kMaxMembers = 999;

    COldADF();
    virtual ~COldADF();
    COldADF(COldADF&&) = default;
    COldADF& operator=(COldADF&&) = default;

    // Reads the format through its tree and builds the header and the lists; loops stay nodes of their
    // own only with `keepLoopNodes`. FALSE after the message of what failed.
    virtual BOOL LoadADF(EDIObjectContext* context, const std::string& dictionary, const std::string& format,
                         BYTE keepLoopNodes);
    // Later loads take the dictionary's tables from `rows` (which outlives them) instead of reading the
    // format's rows themselves; nullptr goes back to reading them.
    void ShareRows(CADFDictionaryRows* rows) { m_pSharedRows = rows; }
    // Read header: the header record, with the request's format name in its name fields, into `area` from
    // offset 16. `parameters` is the request's parameter block.
    ADFRecordStatus rtdrsfd(std::span<const char> parameters, std::span<char> area) const;
    // Read entry: entry `seq` of the named list into `area` from offset 16, the request's names over its
    // first bytes. `area` stays untouched unless found.
    ADFRecordStatus rtdrsse(std::span<const char> parameters, std::span<char> area) const;

    // The unique short form of `longName`, reserved for the rest of the load.
    std::string Mangle(std::string_view longName);
    // The list or field name of a node path; FALSE (and empty) when the path is unknown.
    BOOL GetShortName(const std::string& path, std::string& name) const;
    std::string GetPathPrefix() const { return m_strPathPrefix; }
    const std::string& GetAdfName() const { return m_strAdfName; }

    // The widths that differ between the two forms.
    struct Form {
        std::size_t headerSize;
        std::size_t entrySize;
        std::size_t listNameWidth;
        std::size_t secondNameWidth;
    };

protected:
    using EntryList = std::vector<char>;

    // Builds the entry list of the node under `name` and, recursively, those of its non-field members.
    virtual BOOL AddNode(const std::string& name, const CADFTreeNode& node);
    virtual const Form& GetForm() const;
    virtual void FillHeader(const COldADFTree& tree);
    virtual char* HeaderBytes() { return reinterpret_cast<char*>(&m_header); }
    const char* HeaderBytes() const { return const_cast<COldADF*>(this)->HeaderBytes(); }

    BOOL LoadTransMaps(const COldADFTree& tree);
    // A new list of `members` + 1 blank entries under `name` (replacing a list of the same name), the
    // node's path mapped to it. nullptr after the message when the members do not fit three digits.
    EntryList* StartList(const std::string& name, const CADFTreeNode& node);
    // The mapped list name of a header's beginning or ending record ID, or the value itself.
    std::string RecordIdListName(const std::string& value) const;
    // FALSE after the message naming the object, the column and the value when `value`, stored in `column`
    // of the object of `kind` named `key`, does not fit the 16-bit count the host record keeps it in.
    static BOOL FitsCount(long value, int kind, const std::string& key, const char* column);
    // The same for the count of `node`: a field's length, the Max Use or Occurs of any other kind.
    static BOOL FitsCount(long value, const CADFTreeNode& node);

    std::unordered_map<std::string, std::string> m_pathMap;
    std::string m_strAdfListName;

private:
    void FillOutHdrRfst(ADFEntryShort& entry, const CADFTreeNode& node) const;
    BOOL FillOutDetRfst(ADFEntryShort& entry, const CADFTreeNode& member, const std::string& name) const;

    CADFDictionaryRows* m_pSharedRows = nullptr;
    std::string m_strDictionary;
    std::string m_strAdfName;
    // Every list made; the name map points into it (null: a name reserved for a field).
    std::vector<std::unique_ptr<EntryList>> m_lists;
    std::unordered_map<std::string, EntryList*> m_nameMap;
    ADFHeaderShort m_header;
    std::string m_strPathPrefix;
};
