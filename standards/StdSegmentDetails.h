// CStdSegmentDetails: the segment layer of a standard transaction's definition. It keeps every segment the
// transaction uses once, by id; the second load phase reads the headers and element rows of all segments
// not yet read, a chunk of ids per statement, links each row's use to the element layer's element, and
// then lets the element layer read those.
#pragma once

#include "standards/StdDataEleDetails.h"

class CStdSegmentDetails : public CStdDataEleDetails {
    DECLARE_DYNCREATE(CStdSegmentDetails)

public:
    CStdSegmentDetails();
    ~CStdSegmentDetails() override;

    BOOL InitLabels(CWnd* progress, const std::string& dictionaryName, const std::string& definitionName,
                    int documentValue) override;
    void Reset() override;

    // The segment element of the id (type segment, named by the id), created and queued when missing.
    BOOL FindOrCreateSegment(CElement*& segment, const std::string& id);
    BOOL LoadReferences(CEDIObRow* header) override;

private:
    std::string m_strSegmentLabel;
    std::string m_strSegmentDetailsLabel;
    std::map<std::string, std::unique_ptr<CElement>> m_segments;
    std::vector<std::string> m_queued;
};
