#include "platform/base/Object.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
class CCircleShape : public CShape {
    DECLARE_SERIAL(CCircleShape)
public:
    int radius = 7;
};
class CSquareShape : public CShape {
    DECLARE_DYNCREATE(CSquareShape)
};
} // namespace

IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_SERIAL(CCircleShape, CShape, 0x408)
IMPLEMENT_DYNCREATE(CSquareShape, CShape)

TEST(RuntimeClass, CreatesRegisteredClassesByName) {
    std::unique_ptr<CObject> circle(CRuntimeClass::CreateObject("CCircleShape"));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetRuntimeClass(), RUNTIME_CLASS(CCircleShape));
    EXPECT_EQ(static_cast<CCircleShape*>(circle.get())->radius, 7);
    EXPECT_TRUE(circle->IsSerializable());

    // Known but abstract-only classes and unknown or differently cased names create nothing.
    EXPECT_EQ(CRuntimeClass::CreateObject("CShape"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("ccircleshape"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CShape"), RUNTIME_CLASS(CShape));
}

TEST(RuntimeClass, IsKindOfFollowsTheBaseChainOnly) {
    CCircleShape circle;
    CSquareShape square;
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CCircleShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(CSquareShape)));
    EXPECT_FALSE(square.IsSerializable());
}
