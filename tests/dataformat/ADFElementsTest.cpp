// What a data format's elements show: the kind's prefix before the name in the label, the name alone as
// the name; the format root shows its name in both.
#include "dataformat/ADFElements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(ADFElements, EachKindShowsItsPrefixInTheLabelAndTheNameAlone) {
    struct Case {
        std::unique_ptr<CElement> element;
        const char* label;
    };
    Case cases[] = {{std::make_unique<CADFHdrElement>(), "ORDERS"},
                    {std::make_unique<CADFLoopElement>(), "L ORDERS"},
                    {std::make_unique<CADFRecElement>(), "R ORDERS"},
                    {std::make_unique<CADFStructElement>(), "S ORDERS"},
                    {std::make_unique<CADFFieldElement>(), "F ORDERS"}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(c.element->SetName("ORDERS"));
        // A use shows its element's texts.
        CElementChild use;
        use.SetElement(c.element.get());
        std::string label = "stale";
        std::string name = "stale";
        ASSERT_TRUE(use.GetElementDisplayText(label, name));
        EXPECT_EQ(label, c.label);
        EXPECT_EQ(name, "ORDERS");
    }
}

} // namespace
