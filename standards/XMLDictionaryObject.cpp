#include "standards/XMLDictionaryObject.h"

#include "core/ObjectRegistry.h"
#include "standards/XmlDtdKinds.h"

IMPLEMENT_DYNCREATE(CXMLDictionaryObject, CMemberOwnerObject)

namespace {
// Map rule usages, map syntax rows and map references.
constexpr int kNamingRelations[] = {2, 3, 4};
// The text rows of every DTD of the dictionary: their DICT holds the dictionary's name.
constexpr KeyLink kTextRowKeys[] = {{dtdkind::kXmlDictNameField, dtdkind::kRowDictField}};
constexpr RelationDesc kTextRowsOfDictionary{dtdkind::kTextRow, RELATION_PART | RELATION_COPIED,
                                             kTextRowKeys};
} // namespace

CMemberRows CXMLDictionaryObject::Members() {
    CMemberRows members(*this);
    members.Add(kTextRowsOfDictionary);
    return members;
}

BOOL CXMLDictionaryObject::RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) {
    return CMemberOwnerObject::RenameRecord(oldRow, newRow) && RenameNamingRows(oldRow, newRow, kNamingRelations);
}
