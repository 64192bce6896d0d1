// The field positions of the map tables as the map model reads and writes them: the node rows (EDIMAPNODES),
// the command rows (EDIMAPCMDS), the reference rows (EDIMAPREF) and the two header fields the model needs.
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
// The map header (EDIMAPHEAD): its name, and MAPBASE, 1 for a target-based map.
enum Header : int { headMapId = 0, headMapBase = 6 };
} // namespace mapfield

// The child relations of the map header row that hold the map's references, nodes and commands.
inline constexpr int kMapReferenceRelation = 27;
inline constexpr int kMapNodeRelation = 29;
inline constexpr int kMapCommandRelation = 31;
