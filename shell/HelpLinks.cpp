/*
 * Reads numbered link entries from a profile section and offers them as Help-menu commands.
 * ReadEntries fills texts, addresses and ids together, so one index means the same link in all
 * three lists. InsertInto builds the menu from ids and texts, and FindUrl leads from a chosen
 * command id back to the address. Load must come first, and it marks the lists as read only after
 * a complete pass.
 */
#include "shell/HelpLinks.h"

#include "platform/base/ProfileStore.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StandardIds.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kModule = "Mainfrm";
} // namespace

void CHelpLinks::Load(const ProfileStore& profile) {
    if (m_bLoaded)
        return;
    for (;;) {
        try {
            ReadEntries(profile);
            m_bLoaded = TRUE;
            return;
        } catch (...) {
            Clear();
            if (ReportCurrentException(kModule, __LINE__) != IDRETRY)
                return;
        }
    }
}

void CHelpLinks::ReadEntries(const ProfileStore& profile) {
    Clear();
    UINT nextAutomaticId = m_kind.firstAutomaticId;
    for (int n = 0;; ++n) {
        const std::string number = std::to_string(n);
        std::string item = profile.GetProfileString(m_kind.section, m_kind.itemKey + number, "");
        // A missing text ends the list, so with entries 0 and 2 but no 1 only entry 0 is read. A
        // missing address merely skips its entry.
        if (item.empty())
            return;
        std::string url = profile.GetProfileString(m_kind.section, m_kind.urlKey + number, "");
        if (url.empty())
            continue;
        UINT id = UINT(profile.GetProfileInt(m_kind.section, m_kind.idKey + number, 0));
        if (id == 0) {
            // Web links have ten automatic ids, 32706 to 32715. Once they are used up, further
            // entries without an id are dropped, while entries with their own id still load.
            if (nextAutomaticId > m_kind.lastAutomaticId)
                continue;
            id = nextAutomaticId++;
        }
        m_items.push_back(std::move(item));
        m_urls.push_back(std::move(url));
        m_ids.push_back(id);
    }
}

void CHelpLinks::Clear() {
    m_items.clear();
    m_urls.clear();
    m_ids.clear();
}

BOOL CHelpLinks::InsertInto(CMenu& menu) const {
    // Finding the first link's id in the menu shows that the links were inserted before.
    if (m_ids.empty() || menu.GetMenuState(m_ids.front(), MF_BYCOMMAND) != MENU_ITEM_NOT_FOUND)
        return FALSE;
    BOOL inserted = FALSE;
    if (m_ids.size() == 1) {
        inserted = menu.InsertMenu(ID_APP_ABOUT, MF_BYCOMMAND | MF_STRING, m_ids.front(), m_items.front());
    } else {
        CMenu popup;
        popup.CreatePopupMenu();
        for (std::size_t i = 0; i < m_ids.size(); ++i)
            if (!popup.AppendMenu(MF_STRING, m_ids[i], m_items[i]))
                break;
        if (popup.GetMenuItemCount() > 0)
            inserted = menu.InsertMenu(ID_APP_ABOUT, MF_BYCOMMAND | MF_POPUP,
                                       reinterpret_cast<UINT_PTR>(&popup), m_kind.popupTitle);
    }
    // Each insertion goes directly before About, so the separator, inserted last, falls between
    // the links and About.
    if (inserted)
        menu.InsertMenu(ID_APP_ABOUT, MF_BYCOMMAND | MF_SEPARATOR);
    return inserted;
}

const std::string* CHelpLinks::FindUrl(UINT id) const {
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id)
            return &m_urls[i];
    return nullptr;
}
