// A data format's tree in a program that lacks one of its pictures: the loop's error picture (379) missing,
// the tree is not made and the message names the picture and the definition.
#include "dataformat/ADFHdrDocDetIcons.h"
#include "dataformat/ADFHdrDocDetCtl.h"
#include "editor/DocDefPane.h"
#include "platform/base/Seams.h"
#include "platform/ui/ImageResource.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "resources/strings/StringTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Every icon of the tree but 379, all with one test picture.
void InstallIconsWithout379() {
    std::ifstream file(std::string(VL_TEST_DATA) + "/docdef/element.png", std::ios::binary);
    static const std::vector<unsigned char> picture{std::istreambuf_iterator<char>(file),
                                                    std::istreambuf_iterator<char>()};
    static std::vector<IconResource> icons;
    static std::vector<const IconResource*> table;
    for (UINT id : kADFHdrDocDetIcons)
        if (id != 379)
            icons.push_back({id, picture});
    for (const IconResource& icon : icons)
        table.push_back(&icon);
    IconResources::Install(table);
}

TEST(ADFHdrDocDetIcons, WithoutTheLoopErrorPictureTheTreeIsNotMade) {
    InstallClientStrings();
    InstallIconsWithout379();
    ScriptedMessageBoxes boxes;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "map", WS_POPUP | WS_VISIBLE, CRect{0, 0, 300, 300}, nullptr));
    auto* pane = new CDocDefPane;
    ASSERT_TRUE(pane->Create(nullptr, &parent, nullptr, 100));
    {
        CADFHdrDocDetCtl tree;
        EXPECT_FALSE(tree.Create(pane, nullptr, "SAMPLE", "ORDERS"));
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("16973"), std::string::npos) << boxes.shown[0].text;
    EXPECT_NE(boxes.shown[0].text.find("icon 379"), std::string::npos) << boxes.shown[0].text;
    EXPECT_NE(boxes.shown[0].text.find("\"ORDERS\" in dictionary \"SAMPLE\""), std::string::npos);
    parent.DestroyWindow();
    ui::ProcessPendingEvents();
}

} // namespace
