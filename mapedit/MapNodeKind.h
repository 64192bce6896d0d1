// The node kinds every part of the map editor switches on, and the tables that give them: the kind of a
// node by its TYPE and SUBTYPE, the TYPE and SUBTYPE of a document node by its item's element kind, and the
// tree images of document nodes.
#pragma once

#include <string>

enum MapNodeKind : int {
    mnkNone = 0,
    mnkRoot = 1,
    mnkTable = 2,
    mnkLoop = 3,
    mnkRecord = 4,
    mnkStructure = 5,
    mnkField = 6,
    mnkCommentGroup = 7,
    mnkCommandGroup = 8,
    mnkComment = 9,
    mnkCommand = 10,
    mnkIfChain = 11,
    mnkQualify = 12,
    mnkMultiOccurrence = 13,
    mnkDtdElement = 14,
    mnkAttribute = 15,
    mnkAttributeList = 16,
    mnkSimpleElement = 17,
    mnkSequence = 18,
    mnkChoice = 19
};

// The first row whose TYPE matches and whose SUBTYPE list holds the node's SUBTYPE (an empty list takes any).
MapNodeKind NodeKindOf(const std::string& type, const std::string& subType);

// TYPE and SUBTYPE of a node standing for an element of the kind; FALSE for a kind without them (such as 1,
// the document itself).
bool ItemKindCodes(int itemKind, std::string& type, std::string& subType);

// The image of a document node of the kind; -1 for a kind that is no document node.
int DocumentNodeImage(int nodeKind, bool boundAndValid, bool repeats, bool counted);
