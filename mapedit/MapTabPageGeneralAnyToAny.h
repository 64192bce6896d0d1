// CMapTabPageGeneralAnyToAny: the General page of data transformation maps (editor kind 5551). The document
// definitions are the dictionary and document of the map's first source and first target syntax rows, each
// a data format, an EDI standard or an XML DTD by the row's SYNTAX. The page reads all syntax rows of both
// sides once per load and hands them to the Details page; a map without a source or a target row cannot be
// edited (15406, 15407) and its editor closes.
#pragma once

#include "mapedit/MapDocumentsPage.h"

#include <vector>

class CMapTabPageGeneralAnyToAny : public CMapDocumentsPage {
    DECLARE_DYNCREATE(CMapTabPageGeneralAnyToAny)

public:
    static constexpr UINT kHelpId = 175;
    static constexpr UINT kNoSourceDocument = 15406;
    static constexpr UINT kNoTargetDocument = 15407;

    // Read the side's syntax rows once (the first is the one the page edits); FALSE after the editor closed.
    BOOL LoadSourceSyntaxRows();
    BOOL LoadTargetSyntaxRows();
    // The side's syntax rows, read when needed; the rows belong to the map row's child objects.
    const std::vector<CEDIObRow*>& GetSourceSyntaxRows();
    const std::vector<CEDIObRow*>& GetTargetSyntaxRows();

protected:
    BOOL SetUpSides() override;
    BOOL ShowsCompliance() const override { return FALSE; }
    void ForgetSides() override;

private:
    BOOL LoadSyntaxRows(int relation, UINT missingMessage, std::vector<CEDIObRow*>& rows);

    std::vector<CEDIObRow*> m_sourceRows;
    std::vector<CEDIObRow*> m_targetRows;
};
