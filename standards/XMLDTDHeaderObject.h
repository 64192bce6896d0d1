// CXMLDTDHeaderObject: the stored object of an XML DTD (kind 460): its header row and the text of its DTD
// file as text rows under its DICT and NAME. The text comes in only through the file import; deleting or
// renaming the DTD deletes or re-keys its text rows in the same transaction (a rename also the maps that
// name it), and its export takes its XML dictionary along.
#pragma once

#include "editor/MemberOwnerObject.h"

class CXMLDTDHeaderObject : public CMemberOwnerObject {
    DECLARE_DYNCREATE(CXMLDTDHeaderObject)

public:
    // Reads the open import file (a CEIFile) into text rows of the header row; they are written with the
    // object's save. An empty file stores nothing and succeeds; a read error (reported by the reader) or a
    // row that cannot be made fails the import.
    BOOL LoadFromFile(const std::string& path, void* data, CEDIObRow* row) override;
    BOOL HasExternalSource() override;
    // The "Import XML DTD" dialog for the new header row: TRUE when the user imports.
    BOOL OnImportExisting(const std::string& path, void* data, CEDIObRow* row) override;
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    BOOL DeleteMemberRows(BOOL withSelf, BOOL& keepRow) override;

protected:
    // Its text rows, and the map rule usages, syntax rows and references that name the DTD.
    CMemberRows RenamedRows() override;
};
