/*
 * Lets one class serve two kinds of tree, told apart by whether a system is set before opening:
 * with one, opening and serializing go on to the list-document classes; without one, opening only
 * keeps the name and serializing does nothing.
 */
#include "shell/TreeDoc.h"

#include "exchange/EIFile.h"
#include "shell/ListDocSection.h"

IMPLEMENT_SERIAL(CTreeDoc, CEDIListDoc, 0x408)

CTreeDoc::CTreeDoc() = default;
CTreeDoc::~CTreeDoc() = default;

BOOL CTreeDoc::OnOpenDocument(const char* name) {
    SetDocName(name != nullptr ? name : "");
    if (GetSystem() == nullptr)
        return TRUE;
    return CEDIListDoc::OnOpenDocument(name);
}

void CTreeDoc::Serialize(CArchive& ar) {
    if (GetSystem() != nullptr)
        CListDoc::Serialize(ar);
}

void CTreeDoc::SetImportFile(std::unique_ptr<CEIFile> file) {
    m_pImportFile = std::move(file);
}

void CTreeDoc::MakeSectionCurrent(CListDocSection* section) {
    for (std::size_t index = 0; index < m_sections.size(); ++index)
        if (m_sections[index].get() == section) {
            m_pSection = section;
            SetCurrentTab(int(index));
            return;
        }
}

void CTreeDoc::DoActionOnSection(CListDocSection& section, int action) {
    // The destructor also runs when the action throws; it tests the weak pointer first, since
    // `doc` dangles once the document is destroyed.
    struct PutBack {
        CTreeDoc& doc;
        std::weak_ptr<int> alive;
        CListDocSection* current;
        ~PutBack() {
            if (!alive.expired())
                doc.m_pSection = current;
        }
    } putBack{*this, m_life, m_pSection};
    m_pSection = &section;
    DoAction(action);
}
