// CADFHeaderDetails: a stored data format as a document definition, the element tree the map editors show
// and the map compiler walks. The root is the format; below it one element per loop, record, structure
// and field name the format reaches, each read once however many member rows name it, and one use per
// member row. Kinds are read pass by pass (nested formats, loops, records, structures, fields); a pass reads
// its kind's own table and member table of the dictionary once each, on its first element, and serves every
// element from memory, so a load's statements do not grow with the format. A name without its own row stays
// in the tree marked not found, and its members are still read.
#pragma once

#include "dataformat/ADFDictionaryRows.h"
#include "editor/DocumentDetail.h"

#include <array>
#include <map>
#include <memory>
#include <string>

struct ADFDetailsLevel;
struct EDIObjectContext;

class CADFHeaderDetails : public CDocumentDetail {
    DECLARE_DYNCREATE(CADFHeaderDetails)

public:
    // The kinds of element, in the order their passes run.
    enum Kind { header, loop, record, structure, field, kindCount };

    CADFHeaderDetails();
    ~CADFHeaderDetails() override;

    BOOL InitLabels(CWnd* progress, const std::string& dictionaryName, const std::string& definitionName,
                    int documentValue) override;
    // Reads the format whose EDIADFHEADER row is given; a NULL row gives a root marked not found. TRUE when
    // the tree is complete or the load was cancelled; on failure the definition is empty again.
    BOOL Load(CEDIObRow* row) override;
    // Loads take their rows from `rows` (which outlives them) and leave them there for its other users,
    // instead of reading tables of their own; nullptr goes back to reading their own.
    void ShareRows(CADFDictionaryRows* rows) { m_pSharedRows = rows; }
    void Reset() override;
    // The passes over every element not read yet; TRUE without a row.
    virtual BOOL LoadMembers(CEDIObRow* row);
    // The element a member row names, made in its kind's map when new; 11701 for a member type no kind
    // has, naming the member table.
    virtual BOOL GetMemberElement(CElement*& element, const std::string& memberTable,
                                  const std::string& memberType, const std::string& memberName);

    // The element of the kind and name, nullptr when the definition has none.
    CElement* FindElement(Kind kind, const std::string& name) const;

private:
    using ElementMap = std::map<std::string, std::unique_ptr<CElement>>;

    BOOL ExpandKind(Kind kind);
    // The own row of the element into its attributes, or the not-found mark.
    BOOL ReadOwnRow(Kind kind, CElement& element);
    // The member rows of the owner (of the kind's member table) as uses of `element`.
    BOOL ReadMembers(Kind kind, const std::string& owner, CElement& element);
    // The dictionary's rows of the table, read on first use; nullptr when the read failed.
    const CADFTableRows* Rows(int objectKind, int nameField);
    void CloseTables();

    EDIObjectContext* m_pContext = nullptr;
    std::array<ElementMap, kindCount> m_elements;
    std::array<std::string, kindCount> m_kindLabels;
    std::array<std::string, kindCount> m_memberLabels;
    CADFDictionaryRows* m_pSharedRows = nullptr;
    CADFDictionaryRows m_ownRows;
};
