// CStdEnvelopeObject: the stored object of an envelope standard (kind 305, and kind 311, the same header row
// as the import of standard headers sees it). It is stored like a dictionary, with its own members, plus
// one attribute row (delimiters and envelope segment ids) under its envelope type. An envelope standard is
// the header whose name is its envelope type; a dictionary header names it through that type and shares its
// attribute row and control strings, which deleting the dictionary therefore leaves alone.
#pragma once

#include "editor/MemberOwnerObject.h"

class CStdEnvelopeObject : public CMemberOwnerObject {
    DECLARE_DYNCREATE(CStdEnvelopeObject)

public:
    // The relations of both kinds: the attribute row, the segment headers, and (kind 305) the envelope
    // control strings or (kind 311) the envelope standard that the type names.
    static constexpr int kAttributeRelation = 0;
    static constexpr int kSegmentRelation = 2;
    static constexpr int kEnvelopeRelation = 10;

    // The header row is the envelope standard itself (its name is its envelope type).
    static BOOL IsEnvelopeStandardRow(const CEDIObRow* row);

    BOOL CanCompile() override;
    BOOL Compile() override;
    // Dialog 279: Cancel fails the export; "Code Lists" adds the code lists.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    // Control strings travel in tagged files only: a fixed or comma-separated export writes the envelope
    // standard without its control string rows and says so in the status window.
    BOOL ShouldExportRelation(CEDIObRow* row, int relation, CEIFile* file) override;
    // 15280 when the standard has no segments; otherwise the envelope compiler the program installed
    // (11599 when it has none).
    BOOL GetCompiler(CCtrlString*& driver) override;
    // A compile's save writes the compiled control string in the transaction of the standard's own row.
    BOOL Save(BOOL unlock) override;
    // An imported envelope standard header: DICTENVFLAG "E" and its attribute row reset to the defaults of
    // its type (created when missing). Any other header is written as it is.
    BOOL DeleteMemberRows(BOOL withSelf, BOOL& keepRow) override;
    // Besides its members: outside an import, the envelope standard's control strings and attribute row.
    BOOL DeleteRecord() override;

protected:
    // The dictionary-like members; the attribute row and control strings go by DeleteRecord's rule.
    CMemberRows Members() override;

private:
    BOOL ResetAttributeRow(CEDIObRow* header);
    BOOL DeleteEnvelopeRows(CEDIObRow* header);

    // The compile driver, held only while the compile that asked for it runs; the compile operation owns
    // and deletes it.
    CCtrlString* m_pCompileDriver = nullptr;
};
