#include "partner/TpXRefCnDetRow.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"

IMPLEMENT_DYNCREATE(CTpXRefCnDetRow, CEDIJoinRow)

namespace {
constexpr int kLinkSection = 0;
constexpr int kContactSection = 1;
constexpr int kLinkContactField = 1;
constexpr int kContactRelation = 0;
} // namespace

CTpXRefCnDetRow::CTpXRefCnDetRow()
    : CEDIJoinRow(2, kItemCount, RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {}

BOOL CTpXRefCnDetRow::Bind(CEDIObRow* link, BOOL editable) {
    AttachSectionRow(kLinkSection, link, TRUE, editable, TRUE);
    AttachSectionRow(kContactSection, nullptr, FALSE, FALSE, FALSE);
    BindItem(kContactNameItem, kLinkSection, kLinkContactField, TRUE);
    for (int item = 1; item < kItemCount; ++item)
        BindItem(item, kContactSection, item, FALSE);
    return ReadContact();
}

BOOL CTpXRefCnDetRow::ReadContact() {
    // A stored link whose contact changed has been moved to a copy: the section holds the current row.
    CEDIObRow* link = GetObject(kContactNameItem);
    if (link == nullptr)
        return FALSE;
    AttachSectionRow(kContactSection, nullptr, FALSE, FALSE, FALSE);
    delete link->TakeChildObject(kContactRelation);
    CEDIObject* contacts = nullptr;
    CEDIObRow* contact = nullptr;
    if (!link->OpenChildFirstRow(kContactRelation, contacts, contact, FALSE, CEDIObject::opBrowse, TRUE,
                                    nullptr, nullptr))
        return FALSE;
    // The contact belongs to the link's child object; a name that names no contact shows empty details.
    AttachSectionRow(kContactSection, contact, FALSE, FALSE, FALSE);
    return TRUE;
}
