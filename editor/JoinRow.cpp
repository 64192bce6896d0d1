/*
 * Builds one row of a join table from sections, which hold the object rows, and items, which map
 * grid columns onto a section and a field. Most calls take an item index, go from the item to its
 * section and from there to the object row or the section's state. An index out of range or an
 * unbound item gives a neutral answer instead of failing. Items must be bound before cells can
 * reach an object, and they only point at sections the row owns.
 */
#include "editor/JoinRow.h"

#include "core/EDIObRow.h"
#include "editor/CreateKindOf.h"
#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"
#include "platform/base/Exceptions.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CJoinRow, CObject)

CJoinRow::CJoinRow() = default;

CJoinRow::CJoinRow(int sectionCount, int itemCount, const CRuntimeClass* sectionClass,
                   const CRuntimeClass* itemClass) {
    // A negative count is raised to 0 first, since as a size_t it would become a huge reservation;
    // the loops below then simply do not run.
    m_sections.reserve(std::size_t(std::max(sectionCount, 0)));
    m_items.reserve(std::size_t(std::max(itemCount, 0)));
    for (int s = 0; s < sectionCount; ++s) {
        std::unique_ptr<CJoinSection> section = CreateKindOf<CJoinSection>(sectionClass);
        // When creation fails, the exception leaves the constructor and the vectors free what was
        // already built.
        if (!section)
            throw CMemoryException();
        m_sections.push_back(std::move(section));
    }
    for (int i = 0; i < itemCount; ++i) {
        std::unique_ptr<CJoinDataItem> item = CreateKindOf<CJoinDataItem>(itemClass);
        if (!item)
            throw CMemoryException();
        m_items.push_back(std::move(item));
    }
}

CJoinRow::~CJoinRow() {
    m_sections.clear();
    m_items.clear();
    delete m_pUserData;
}

CJoinDataItem* CJoinRow::Item(int item) const {
    return item >= 0 && item < int(m_items.size()) ? m_items[std::size_t(item)].get() : nullptr;
}

CJoinSection* CJoinRow::Section(int section) const {
    return section >= 0 && section < int(m_sections.size()) ? m_sections[std::size_t(section)].get()
                                                            : nullptr;
}

// Plain sections give nullptr here, so for them the editable, action and delete-with-row queries
// answer FALSE or 0.
CEDIJoinSection* CJoinRow::EDISection(int item) const {
    CJoinSection* section = GetSection(item);
    return section && section->IsKindOf(RUNTIME_CLASS(CEDIJoinSection))
               ? static_cast<CEDIJoinSection*>(section)
               : nullptr;
}

// An invalid section index still binds the item, but to nullptr, so GetObject then returns nullptr
// for it.
void CJoinRow::BindItem(int item, int section, int column, BOOL keyPart) {
    if (CJoinDataItem* bound = Item(item))
        bound->Bind(Section(section), column, keyPart);
}

// The row owns this pointer and deletes it in its destructor. An earlier pointer is overwritten
// without being deleted, so call DeleteUserData first when it should go.
void CJoinRow::SetUserData(CObject* data) {
    m_pUserData = data;
}

// This version has no text for any cell, while the store and key check below accept everything.
std::string* CJoinRow::GetCellText(int) {
    return nullptr;
}

BOOL CJoinRow::SetCellText(int, const std::string&, BOOL, BOOL) {
    return TRUE;
}

BOOL CJoinRow::CheckKey(int, std::string*, int*, int, int) {
    return TRUE;
}

void CJoinRow::SetSectionRow(int section, CEDIObRow* row, BOOL owned) {
    if (CJoinSection* target = Section(section))
        target->SetRow(row, owned);
}

CJoinSection* CJoinRow::GetSection(int item) const {
    const CJoinDataItem* bound = Item(item);
    return bound ? bound->GetSection() : nullptr;
}

CEDIObRow* CJoinRow::GetObject(int item) const {
    const CJoinDataItem* bound = Item(item);
    return bound ? bound->GetRow() : nullptr;
}

int CJoinRow::GetItemColumn(int item) const {
    const CJoinDataItem* bound = Item(item);
    return bound ? bound->GetColumn() : 0;
}

BOOL CJoinRow::GetItemFlag(int item) const {
    const CJoinDataItem* bound = Item(item);
    return bound ? bound->GetKeyPart() : FALSE;
}

// An existing item starts out read-only until told otherwise, whereas an index out of range
// answers FALSE.
BOOL CJoinRow::GetItemReadOnly(int item) const {
    const CJoinDataItem* bound = Item(item);
    return bound ? bound->IsReadOnly() : FALSE;
}

void CJoinRow::SetItemReadOnly(int item, BOOL readOnly) {
    if (CJoinDataItem* bound = Item(item))
        bound->SetReadOnly(readOnly);
}

BOOL CJoinRow::IsItemValid(int item) const {
    const CJoinDataItem* bound = Item(item);
    return bound ? bound->IsValid() : FALSE;
}

void CJoinRow::SetItemValid(int item, BOOL valid) {
    if (CJoinDataItem* bound = Item(item))
        bound->SetValid(valid);
}

BOOL CJoinRow::IsItemEditable(int item) const {
    const CEDIJoinSection* section = EDISection(item);
    return section ? section->IsEditable() : FALSE;
}

LONG CJoinRow::GetItemAction(int item) const {
    const CEDIJoinSection* section = EDISection(item);
    return section ? section->GetAction() : 0;
}

BOOL CJoinRow::GetItemDeleteWithRow(int item) const {
    const CEDIJoinSection* section = EDISection(item);
    return section ? section->GetDeleteWithRow() : FALSE;
}

void CJoinRow::DeleteUserData() {
    delete m_pUserData;
    SetUserData(nullptr);
}

// The section objects stay in the vector, so item bindings survive; the result is the number of
// sections.
int CJoinRow::ReleaseSections() {
    for (const std::unique_ptr<CJoinSection>& section : m_sections)
        section->Release();
    return int(m_sections.size());
}

// The column is marked only when the item has an object row and its section is an editable
// CEDIJoinSection.
void CJoinRow::MarkItemModified(int item) {
    CEDIObRow* row = GetObject(item);
    if (row && IsItemEditable(item))
        row->SetColumnModified(GetItemColumn(item), TRUE);
}
