// CMapCreateWizard: the Create a Map wizard. A new map is always made through it: it asks for the name and
// description, the map type, the source and target document definitions (a dictionary, then a data format,
// transaction or DTD of it) and, for a receive map, the compliance checking, shows a summary and stores the
// map on Finish. It owns the pages, each made once when its page set is first needed; for a data
// transformation map it makes the two EDIMAPSYNTAX rows of the map; and it reads the lists the selection
// pages offer, each only when it is empty.
#pragma once

#include "editor/EDIWizard.h"
#include "mapedit/MapWizardList.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CEDIObManager;
class CEDIObject;
class CEDIObRow;
class CEDIWizardPage;

class CMapCreateWizard : public CEDIWizard {
    DECLARE_DYNAMIC(CMapCreateWizard)

public:
    static constexpr const char* kCaption = "Create a Map - Map Name";
    // The map header's relation to its EDIMAPSYNTAX rows.
    static constexpr int kSyntaxRelation = 15;
    static constexpr DWORD kCancelHelp = 2243;
    // The dialog id of every page the wizard can show, in the order of its page slots.
    static constexpr std::array<UINT, 26> kPageDialogs = {223, 222, 302, 303, 227, 228, 229, 230, 231,
                                                          232, 233, 234, 332, 356, 341, 342, 344, 345,
                                                          357, 358, 317, 304, 322, 320, 225, 226};

    CMapCreateWizard(const char* caption, CWnd* parent, UINT firstPage = 0);
    ~CMapCreateWizard() override;

    // Takes the new map's row (owned by the map header object), makes it a data transformation map and sets
    // the wizard up with its first pages.
    BOOL RunForMap(CEDIObRow* mapRow);

    BOOL CreatePages() override;
    BOOL AddPages() override;
    BOOL HasContextHelp() const override { return TRUE; }
    BOOL OnInitDialog() override;

    CEDIObRow* GetMapRow() const { return m_pMapRow; }
    CEDIObject* GetMapObject() const;
    CEDIObManager* GetMapManager() const;
    // MAPTYPE: 0 send, 1 receive, 2 data transformation.
    LONG GetMapType() const;
    // MAPTYPE takes its number as a small integer (or its letter).
    static BOOL WriteMapType(CEDIObRow* mapRow, LONG mapType, BOOL markOwner);
    // The source or target EDIMAPSYNTAX row, made on first use; nullptr after a failure (the sheet closes).
    CEDIObRow* GetSyntaxRow(BOOL source);
    // A send or receive map has no syntax rows: both go, with the object that holds them.
    void DropSyntaxRows();

    // A list as its pages show it: the captions of the two fields shown and, record by record, their texts.
    struct ListRows {
        std::array<std::string, 2> captions;
        std::vector<std::array<std::string, 2>> texts;
    };

    // The list, read first when it is empty (documents: of the dictionary chosen on that side); the number
    // of its rows, or -1 when it could not be read.
    const ListRows& GetList(MapWizardList list, BOOL source);
    int GetListCount(MapWizardList list, BOOL source);
    // Empties the list.
    void ClearList(MapWizardList list);

    // The page sets, each added the first time it is needed; FALSE closes the sheet.
    BOOL AddSendPages();
    BOOL AddReceivePages();
    BOOL AddTransformationPages();
    // The dictionary and document pages of one side of a data transformation map for its syntax.
    BOOL AddSyntaxPages(BOOL source, char syntax);

    // The page of a dialog id, nullptr until it was made.
    CEDIWizardPage* GetPage(UINT dialogId) const;
    // Ends the wizard after a failure the user cannot mend here.
    void CloseSheet();

private:
    BOOL ReadList(MapWizardList list, BOOL source);
    CEDIWizardPage* MakePage(UINT dialogId);
    BOOL AddPageSet(std::initializer_list<UINT> dialogs);
    CEDIObRow* MakeSyntaxRow(BOOL source);

    CEDIObRow* m_pMapRow = nullptr;
    std::array<CEDIObRow*, 2> m_syntaxRows{}; // target, source
    std::array<ListRows, kMapWizardListCount> m_lists;
    std::array<std::unique_ptr<CEDIWizardPage>, kPageDialogs.size()> m_pages;
};
