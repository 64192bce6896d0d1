// The DTD name an imported file proposes: the file's name after its folders (Windows or Unix separators, a
// drive letter) up to its first dot, in capitals; other DTDs of the dictionary refer to it by this name.
#include "standards/ImportXMLDTDDlg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ImportXMLDTDDlg, AFileProposesItsTitleInCapitals) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\dtd\\Order.dtd", "ORDER"},
        {"/home/edi/dtd/invoice.dtd", "INVOICE"},
        {"D:po.v2.dtd", "PO"},
        {"shipment", "SHIPMENT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CImportXMLDTDDlg::ProposedName(c.path), c.name) << c.path;
}

} // namespace
