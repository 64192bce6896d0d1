#include "core/Element.h"

#include <gtest/gtest.h>

namespace {

TEST(ElementChild, MaxUseIsAtLeastOne) {
    const struct {
        const char* text;
        int maxUse;
    } cases[] = {{"12", 12}, {"0", 1}, {"-3", 1}, {"", 1}, {"abc", 1}, {" 7x", 7}, {"99999999999", INT_MAX}};
    for (const auto& c : cases) {
        CElementChild child;
        child.SetMaxUse(5);
        child.SetMaxUseText(c.text);
        EXPECT_EQ(child.GetMaxUse(), c.maxUse) << c.text;
    }
    CElementChild child;
    child.SetMaxUse(0);
    EXPECT_EQ(child.GetMaxUse(), 1);
}

TEST(Element, ParentAndExpansion) {
    CElement parent, element;
    element.SetParent(&parent);
    element.SetTypeAndLabel(4, 9705);
    EXPECT_FALSE(element.IsExpanded());
    element.SetExpanded();
    EXPECT_TRUE(element.IsExpanded());
    element.ClearParent();
    EXPECT_EQ(element.GetParent(), nullptr);
    EXPECT_EQ(element.GetType(), 4);
    EXPECT_EQ(element.GetLabelId(), 9705);
}

} // namespace
