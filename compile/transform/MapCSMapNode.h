// One node of a data transformation map's tree as the compile loads it (a row of EDIMAPNODES of TYPE "R",
// "M", "S" or "C"): besides what the command processor reads, its order among its siblings, the reference
// of its element, its repeat and qualification flags, the command version and the mark that a command
// stands in its subtree. The walk fills in the document and path of its element.
#pragma once

#include "compile/language/MapCSTreeNode.h"

#include <cstdint>
#include <string>

class CMapCSMapNode : public CMapCSTreeNode {
public:
    struct Row {
        int32_t uniqueId = 0;
        int32_t parentId = 0;
        int32_t seqNo = 0;
        int32_t refId = -1;
        std::string type;
        std::string subType;
        std::string repeats;
        std::string qualified;
    };

    explicit CMapCSMapNode(const Row& row);

    int32_t GetSeqNo() const { return m_seqNo; }
    int32_t GetRefId() const { return m_refId; }
    const std::string& GetRepeats() const { return m_repeats; }

    int32_t GetDocumentId() const { return m_documentId; }
    void SetDocumentId(int32_t documentId) { m_documentId = documentId; }
    const std::string& GetPath() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }

    int32_t GetVersion() const { return m_version; }
    void SetVersion(int32_t version) { m_version = version; }
    bool HasCommand() const { return m_commandMark; }
    void SetCommandMark() { m_commandMark = true; }

private:
    int32_t m_seqNo;
    int32_t m_refId;
    std::string m_repeats;
    std::string m_qualified;
    int32_t m_documentId = -1;
    std::string m_path;
    int32_t m_version = 0;
    bool m_commandMark = false;
};
