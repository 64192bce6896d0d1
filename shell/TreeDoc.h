// CTreeDoc: the document of a tree window. A database tree shows a system through a list definition: its
// sections are the tree's object-kind groups and its action dispatch runs the actions on the tree's rows.
// An import-file tree shows an export/import file, which the document owns.
#pragma once

#include "shell/EDIListDoc.h"

#include <memory>

class CEIFile;
class CListDocSection;

class CTreeDoc : public CEDIListDoc {
    DECLARE_SERIAL(CTreeDoc)

public:
    CTreeDoc();
    ~CTreeDoc() override;

    // Takes the name; a database tree then builds its list definition of that name.
    BOOL OnOpenDocument(const char* name) override;
    // A database tree keeps the layout of its list definition; an import-file tree keeps nothing.
    void Serialize(CArchive& ar) override;

    CEIFile* GetImportFile() const { return m_pImportFile.get(); }
    void SetImportFile(std::unique_ptr<CEIFile> file);

    // The section becomes the current one, without a new query or title: the tree shows no query of it.
    void MakeSectionCurrent(CListDocSection* section);
    // Runs the list action with the section standing in for the current one (its query and selected rows),
    // then puts the current section back, unless the document went while the action ran.
    void DoActionOnSection(CListDocSection& section, int action);

private:
    std::unique_ptr<CEIFile> m_pImportFile;
    // Expires with the document: an action that outlived it leaves it alone.
    const std::shared_ptr<int> m_life = std::make_shared<int>(0);
};
