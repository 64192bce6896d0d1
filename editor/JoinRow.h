// CJoinRow: one row of a detail grid. It owns a fixed set of sections (each showing one object row) and of
// data items (one per grid column, each naming a section and a field), reads and stores cell texts through
// them, and carries the row's shown and deleted state.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class CEDIJoinSection;
class CEDIObRow;
class CJoinDataItem;
class CJoinSection;

class CJoinRow : public CObject {
    DECLARE_DYNCREATE(CJoinRow)

public:
    CJoinRow();
    // Creates sectionCount sections, then itemCount items, from the two classes; throws CMemoryException when
    // one cannot be created.
    CJoinRow(int sectionCount, int itemCount, const CRuntimeClass* sectionClass,
             const CRuntimeClass* itemClass);
    ~CJoinRow() override;

    virtual void BindItem(int item, int section, int column, BOOL keyPart);
    // Stores the user data; the previous one is not deleted.
    virtual void SetUserData(CObject* data);
    // The base has no texts and stores nothing.
    virtual std::string* GetCellText(int item);
    virtual BOOL SetCellText(int item, const std::string& text, BOOL validate, BOOL markModified);
    virtual BOOL CheckKey(int item, std::string* text, int* ch, int selStart, int selEnd);

    void SetSectionRow(int section, CEDIObRow* row, BOOL owned);
    int GetItemCount() const { return int(m_items.size()); }
    int GetSectionCount() const { return int(m_sections.size()); }

    // Item accessors answer nullptr, 0 or FALSE for an item index the row does not have.
    CJoinSection* GetSection(int item) const;
    CEDIObRow* GetObject(int item) const;
    int GetItemColumn(int item) const;
    BOOL GetItemFlag(int item) const;
    BOOL GetItemReadOnly(int item) const;
    void SetItemReadOnly(int item, BOOL readOnly);
    BOOL IsItemValid(int item) const;
    void SetItemValid(int item, BOOL valid);
    // The EDI section's fields seen through an item; 0 when the item has no such section.
    BOOL IsItemEditable(int item) const;
    LONG GetItemAction(int item) const;
    BOOL GetItemDeleteWithRow(int item) const;

    CObject* GetUserData() const { return m_pUserData; }
    void DeleteUserData();

    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL visible) { m_bVisible = visible; }
    BOOL IsRemoved() const { return m_bRemoved; }

    // Lets every section go of its row; returns the section count.
    int ReleaseSections();
    // Marks the item's field modified when the item has a row and its section takes stored text.
    void MarkItemModified(int item);

protected:
    CJoinDataItem* Item(int item) const;
    CJoinSection* Section(int section) const;
    CEDIJoinSection* EDISection(int item) const;
    void SetRemoved(BOOL removed) { m_bRemoved = removed; }

private:
    CObject* m_pUserData = nullptr; // owned
    std::vector<std::unique_ptr<CJoinDataItem>> m_items;
    std::vector<std::unique_ptr<CJoinSection>> m_sections;
    BOOL m_bVisible = TRUE;
    BOOL m_bRemoved = FALSE;
};
