// CStdTrxDetails: the top layer of a standard transaction's definition, what a map editor and the compiler
// show and walk for document type "E". The root is the transaction; below it one element per table, the
// loops nested as the usage rows' loop levels and ids open and close them, and a use of each segment,
// linked to the segment layer's one element per segment id. A loop is named by its first segment and takes
// that segment's description once the segments are read.
#pragma once

#include "standards/StdSegmentDetails.h"

#include <memory>
#include <string>
#include <vector>

class CStdTrxDetails : public CStdSegmentDetails {
    DECLARE_DYNCREATE(CStdTrxDetails)

public:
    CStdTrxDetails();
    ~CStdTrxDetails() override;

    BOOL InitLabels(CWnd* progress, const std::string& dictionaryName, const std::string& definitionName,
                    int documentValue) override;
    // Builds the tree from the transaction's header row (kind 301); without a row, the undefined root alone.
    // A failure empties the definition.
    BOOL Load(CEDIObRow* header) override;
    // Transactions nest no use inside itself: the trees need not look for one.
    BOOL ChecksRecursion(CElementChild* use) override;
    BOOL LoadReferences(CEDIObRow* header) override;
    void Reset() override;

private:
    struct OpenLoop {
        int level;
        std::string id;
        CElement* loop;
    };
    // One usage row's texts, by the usage kind's field number.
    using UsageRow = std::vector<std::string>;

    BOOL BuildRoot(CEDIObRow* header);
    BOOL ReadUsages(CEDIObRow* header);
    BOOL AddUsage(const UsageRow& usage);
    BOOL StartTable(int table);
    // The loop that receives a row at its level and loop id, opening or closing loops as needed.
    BOOL ReceivingLoop(const UsageRow& usage, CElement*& receiver);
    BOOL OpenNewLoop(const UsageRow& usage, CElement& parent, CElement*& loop);
    BOOL AddSegmentUse(const UsageRow& usage, CElement& parent);
    // Loops take the descriptions of their first members, inner loops first.
    void DescribeLoops(CElement& element);

    std::string m_strTransactionLabel;
    std::string m_strTransactionDetailsLabel;
    int m_nCurrentTable = -1;
    CElement* m_pCurrentTable = nullptr;
    std::vector<std::unique_ptr<CElement>> m_tables;
    std::vector<std::unique_ptr<CElement>> m_loops;
    std::vector<OpenLoop> m_openLoops;
};
