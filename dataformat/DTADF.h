// CDTADF: the long host records of a data format, for the data transformation map compile: members keep
// their own names (up to 30 characters), so a record or structure used twice has one list, the later load
// replacing the earlier; a structure's header entry carries its occurs-depending-on name.
#pragma once

#include "dataformat/OldADF.h"

class CDTADF : public COldADF {
public:
    CDTADF();
    ~CDTADF() override;

protected:
    BOOL AddNode(const std::string& name, const CADFTreeNode& node) override;
    const Form& GetForm() const override;
    void FillHeader(const COldADFTree& tree) override;
    char* HeaderBytes() override { return reinterpret_cast<char*>(&m_headerLong); }

private:
    static void FillOutHdrRfst2(ADFEntryLong& entry, const CADFTreeNode& node);
    static BOOL FillOutDetRfst2(ADFEntryLong& entry, const CADFTreeNode& member);

    ADFHeaderLong m_headerLong;
};
