// What the two loader forms write alike: blank-padded text cut to its field, the header record from the
// format's root node and record-ID information (the two header forms share their field names), and the
// name, tag and count of an entry by the node's kind.
#pragma once

#include "dataformat/ADFTreeNodes.h"
#include "dataformat/OldADFTree.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The first bytes of `value` that fit; the rest of the field keeps the blanks it was set to.
template <std::size_t N> void PutText(char (&field)[N], std::string_view value) {
    std::memcpy(field, value.data(), std::min(N, value.size()));
}

// A header entry's name: a record's ID, or the ID of the record a transparent loop stands for.
std::string HeaderEntryName(const CADFTreeNode& node);
// A header entry's count: 1 for the format, the Max Use of a loop or record, the Occurs of a structure, in
// the long form 1 for a structure placed with an occurs-depending-on name.
long HeaderEntryCount(const CADFTreeNode& node, bool longForm);
// A structure's occurs-depending-on name, empty for any other kind.
std::string OccursDepName(const CADFTreeNode& node);

struct DetailValues {
    std::string tag;
    long count;
};
// "ST" with 0 for a loop or record, 1 for a structure; a field's data type and length.
DetailValues DetailEntryValues(const CADFTreeNode& member);

template <class Header, class ListNameOf>
void FillHeaderRecord(Header& header, const COldADFTree& tree, const std::string& adfName,
                      ListNameOf listNameOf) {
    const CADFTreeADFNode& root = *tree.GetRoot();
    PutText(header.adfName, adfName);
    PutText(header.adfName2, adfName);
    PutText(header.descript, root.m_szDescript);
    PutText(header.ddName, root.m_szDDName);
    PutText(header.fileType, root.m_szFileType);
    header.recIdPos = std::int16_t(tree.GetRecordIdPos());
    header.recIdLen = std::int16_t(tree.GetRecordIdLen());
    PutText(header.recIdType, tree.GetRecordIdType());
    PutText(header.tradPartIdFld, root.m_szTradPartIdFld);
    PutText(header.begRecId, listNameOf(root.m_szBegRecId));
    PutText(header.endRecId, listNameOf(root.m_szEndRecId));
    PutText(header.genRtCde, root.m_szGenRtCde);
    PutText(header.intSndQ, root.m_szIntSndQ);
    PutText(header.intSndId, root.m_szIntSndId);
    PutText(header.intRcvQ, root.m_szIntRcvQ);
    PutText(header.intRcvId, root.m_szIntRcvId);
    PutText(header.applTpId, root.m_szApplTpId);
    PutText(header.ediTpId, root.m_szEdiTpId);
    PutText(header.cmDelim, root.m_szCmDelim);
    PutText(header.recDelim, root.m_szRecDelim);
    PutText(header.unicode, root.m_szCodePage);
    PutText(header.txtDelim, root.m_szTxtDelim);
    PutText(header.txtQual, root.m_szTxtQual);
}
