// The Help menu's links as the profile lists them: which entries are kept, the command ids they get and how
// they go into a Help menu.
#include "shell/HelpLinks.h"
#include "platform/base/ProfileStore.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StandardIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// An id of 0 stands for "none in the profile", since Write then leaves the id key out.
struct Entry {
    std::string item;
    std::string url;
    int id = 0;
};

// The profile is stored outside the process, so SetUp deletes both link sections before each test.
// It does so after SetRegistryKey, which makes the cleared sections those that Write fills and
// Load reads.
class HelpLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_profile.SetRegistryKey("QRV-links", "Veltrane Client");
        m_profile.DeleteProfileSection("Web");
        m_profile.DeleteProfileSection("XML");
    }
    // Keys are numbered from 0 by position in the list, as in itemKey + "0". An empty text or
    // address is still written, so a test can place an incomplete entry between complete ones.
    void Write(const HelpLinkKind& kind, const std::vector<Entry>& entries) {
        for (std::size_t n = 0; n < entries.size(); ++n) {
            const std::string number = std::to_string(n);
            m_profile.WriteProfileString(kind.section, kind.itemKey + number, entries[n].item);
            m_profile.WriteProfileString(kind.section, kind.urlKey + number, entries[n].url);
            if (entries[n].id != 0)
                m_profile.WriteProfileInt(kind.section, kind.idKey + number, entries[n].id);
        }
    }
    static CMenu HelpMenu() {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, ID_HELP_INDEX, "&Contents");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, ID_APP_ABOUT, "&About Veltrane...");
        return menu;
    }

    ProfileStore m_profile{"QRV-links", "VLClient"};
};
} // namespace

// The entry without an address uses up no id, so Link 1 gets 32706 and Link 10 gets 32715, the
// last automatic one. Link 11 finds none left and is dropped, which is why 32716 has no address.
TEST_F(HelpLinksTest, EntriesWithoutIdsTakeTheAutomaticIdsInOrderAndSkipPastTheLast) {
    std::vector<Entry> entries{{"No address", ""}};
    for (int n = 1; n <= 11; ++n)
        entries.push_back({"Link " + std::to_string(n), "https://example.test/" + std::to_string(n)});
    entries.push_back({"Own id", "https://example.test/own", 32703});
    Write(kWebLinkKind, entries);

    CHelpLinks links(kWebLinkKind);
    links.Load(m_profile);
    std::vector<UINT> expected;
    for (UINT id = 32706; id <= 32715; ++id)
        expected.push_back(id);
    expected.push_back(32703); // reading goes on after the skipped eleventh
    EXPECT_EQ(links.GetIds(), expected);
    EXPECT_EQ(links.GetItems().front(), "Link 1");
    EXPECT_EQ(links.GetItems().back(), "Own id");
    ASSERT_NE(links.FindUrl(32715), nullptr);
    EXPECT_EQ(*links.FindUrl(32715), "https://example.test/10");
    EXPECT_EQ(links.FindUrl(32716), nullptr);
}

// Home lacks an address and the third web entry lacks a text, so Downloads alone remains and
// becomes a plain item. Both XML entries are kept and share a popup. OASIS has no id of its own
// and gets 32724, outside the web links' automatic range.
TEST_F(HelpLinksTest, OneLinkIsAPlainItemSeveralArePoppedUpAndAMenuGetsThemOnce) {
    Write(kWebLinkKind,
          {{"Home", ""}, {"Downloads", "https://example.test/dl"}, {"", "https://ignored.test"}});
    Write(kXmlLinkKind, {{"W3C", "https://w3c.test", 32743}, {"OASIS", "https://oasis.test"}});
    CHelpLinks web(kWebLinkKind);
    CHelpLinks xml(kXmlLinkKind);
    web.Load(m_profile);
    xml.Load(m_profile);
    EXPECT_EQ(web.GetIds(), std::vector<UINT>{32706});
    EXPECT_EQ(xml.GetIds(), (std::vector<UINT>{32743, 32724}));

    CMenu menu = HelpMenu();
    EXPECT_TRUE(web.InsertInto(menu));
    EXPECT_TRUE(xml.InsertInto(menu));
    // A second insertion reports FALSE and adds nothing: the three original items plus two for
    // each kind, its entry and a separator, make seven.
    EXPECT_FALSE(web.InsertInto(menu));
    EXPECT_FALSE(xml.InsertInto(menu));
    // Contents, separator, the web link, separator, the XML popup, separator, About.
    ASSERT_EQ(menu.GetMenuItemCount(), 7);
    EXPECT_EQ(menu.GetMenuItemID(2), 32706u);
    std::string title;
    menu.GetMenuString(4, title, MF_BYPOSITION);
    EXPECT_EQ(title, "XML on the Web");
    EXPECT_EQ(menu.GetSubMenu(4)->GetMenuItemID(0), 32743u);
    EXPECT_EQ(menu.GetSubMenu(4)->GetMenuItemID(1), 32724u);
    // A separator reports the id 0, which shows that positions 3 and 5 hold the separators.
    EXPECT_EQ(menu.GetMenuItemID(3), 0u);
    EXPECT_EQ(menu.GetMenuItemID(5), 0u);
    EXPECT_EQ(menu.GetMenuItemID(6), UINT(ID_APP_ABOUT));
}

// Loading empty sections still counts as loaded, so IsLoaded does not tell whether there are
// links.
TEST_F(HelpLinksTest, NoLinksLeaveTheMenuAsItWas) {
    CHelpLinks web(kWebLinkKind);
    web.Load(m_profile);
    EXPECT_TRUE(web.IsLoaded());
    CMenu menu = HelpMenu();
    EXPECT_FALSE(web.InsertInto(menu));
    EXPECT_EQ(menu.GetMenuItemCount(), 3);
}
