// CHelpLinks: one kind of the user's Help-menu links (web or XML), read once per run from the profile and
// put into every Help menu before "&About Veltrane..." the first time that menu shows.
#pragma once

#include "platform/base/Types.h"
#include "shell/HelpLinkKinds.h"

#include <string>
#include <vector>

class CMenu;
class ProfileStore;

class CHelpLinks {
public:
    explicit CHelpLinks(const HelpLinkKind& kind) : m_kind(kind) {}

    // Reads the entries unless they were read already. An exception empties the lists and is reported:
    // Retry reads again from the first entry, any other answer leaves them empty for the next attempt.
    void Load(const ProfileStore& profile);
    // Puts the links into the menu before the About item, once per menu: one link as a plain item,
    // several in a popup, then a separator. TRUE when something was inserted.
    BOOL InsertInto(CMenu& menu) const;
    // The address of the first link with that command id, or nullptr.
    const std::string* FindUrl(UINT id) const;

    BOOL IsLoaded() const { return m_bLoaded; }
    const std::vector<std::string>& GetItems() const { return m_items; }
    const std::vector<std::string>& GetUrls() const { return m_urls; }
    const std::vector<UINT>& GetIds() const { return m_ids; }

private:
    void ReadEntries(const ProfileStore& profile);
    void Clear();

    const HelpLinkKind& m_kind;
    std::vector<std::string> m_items;
    std::vector<std::string> m_urls;
    std::vector<UINT> m_ids;
    BOOL m_bLoaded = FALSE;
};
