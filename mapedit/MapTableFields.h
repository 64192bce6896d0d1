// The field positions of the map tables as the map model and the map objects read and write them: the node
// rows (EDIMAPNODES), the command rows (EDIMAPCMDS), the reference rows (EDIMAPREF), the header and the
// document definitions of a map.
#pragma once

namespace mapfield {
enum Node : int {
    nodeMapId = 0,
    nodeUniqueId = 1,
    nodeParentId = 2,
    nodeSeqNo = 3,
    nodeType = 4,
    nodeSubType = 5,
    nodeAssocFwd = 6,
    nodeAssocBck = 7,
    nodePosNo = 8,
    nodeEdit = 9,
    nodeRefId = 10,
    nodeRepeats = 11,
    nodeQualified = 12,
    nodeComments = 13
};
enum Command : int {
    cmdMapId = 0,
    cmdUniqueId = 1,
    cmdParentId = 2,
    cmdSeqNo = 3,
    cmdVersion = 4,
    cmdCommand = 5
};
enum Reference : int {
    refMapId = 0,
    refUniqueId = 1,
    refType = 2,
    refParentId = 3,
    refSyntax = 4,
    refDictionaryName = 5,
    refDocName = 6,
    refPath = 7
};
// The map header (EDIMAPHEAD). MAPTYPE: 0 send, 1 receive, 2 data transformation; MAPBASE 1 for a
// target-based map.
enum Header : int {
    headMapId = 0,
    headStdId = 1,
    headTrnId = 2,
    headDictionaryName = 3,
    headAdfId = 4,
    headMapType = 5,
    headMapBase = 6,
    headCompileRequired = 7,
    headDescription = 8,
    headComplianceCheck = 9
};
enum MapType : int { mapSend = 0, mapReceive = 1, mapTransformation = 2 };
// The document definitions of a map (EDIMAPSYNTAX).
enum Syntax : int {
    syntaxMapId = 0,
    syntaxType = 2,
    syntaxSyntax = 4,
    syntaxDictionaryName = 5,
    syntaxDocName = 6
};
} // namespace mapfield

// The child relations of the map header row that hold the map's references, nodes and commands.
inline constexpr int kMapReferenceRelation = 27;
inline constexpr int kMapNodeRelation = 29;
inline constexpr int kMapCommandRelation = 31;
