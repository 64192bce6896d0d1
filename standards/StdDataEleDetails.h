// CStdDataEleDetails: the data element layer of a standard transaction's definition. It keeps every data
// element and composite the definition refers to once, by id, and in the second load phase reads the
// headers of all ids not yet read and the members of the composites among them, a chunk of ids per
// statement; members first met there join a queue and are read in the next round of the same phase.
#pragma once

#include "editor/DocumentDetail.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CEDIObRow;
struct EDIObjectContext;

class CStdDataEleDetails : public CDocumentDetail {
    DECLARE_DYNCREATE(CStdDataEleDetails)

public:
    CStdDataEleDetails();
    ~CStdDataEleDetails() override;

    BOOL InitLabels(CWnd* progress, const std::string& dictionaryName, const std::string& definitionName,
                    int documentValue) override;
    void Reset() override;

    // The element of the id, created (unread, named by the id) and queued for the next phase when missing.
    BOOL FindOrCreateElement(CElement*& element, const std::string& id);
    // The second load phase; `header` is the definition's own row (nothing to do without it).
    virtual BOOL LoadReferences(CEDIObRow* header);

protected:
    // Creates one use per member row (position, id, requirement, maximum use) below the parent.
    // Values: POSNO, DEID, REQUIRED, MAXUSE.
    BOOL AddMember(CElement& parent, std::unique_ptr<CElementChild> use, const std::vector<std::string>& values);
    EDIObjectContext* ContextOf(CEDIObRow* header) const;

private:
    BOOL ReadQueuedElements(EDIObjectContext* context, std::vector<std::string>& composites);
    BOOL ReadCompositeMembers(EDIObjectContext* context, const std::vector<std::string>& composites);

    std::string m_strElementLabel;
    std::string m_strCompositeLabel;
    std::map<std::string, std::unique_ptr<CElement>> m_elements;
    std::vector<std::string> m_queued; // ids created since the last phase, in the order first met
};
