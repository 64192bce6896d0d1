/*
 * Tests the runtime class records behind CObject: creation by name, the registry of names, and
 * kind checks along the base chain. The registry is shared by the tests in this process, so
 * CSquareShape must stay unregistered in all of them for the first test to hold.
 */
#include "platform/base/Object.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {
// Has a runtime class but no way to be created by name.
class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
class CCircleShape : public CShape {
    DECLARE_SERIAL(CCircleShape)
public:
    // A value of 7 in an object made by name shows that its constructor ran.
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
    // Defining a class registers nothing: only the registration makes it known by name.
    EXPECT_EQ(CRuntimeClass::CreateObject("CSquareShape"), nullptr);
    // CShape is listed twice on purpose, since registering the same class again is accepted.
    // CSquareShape is left out for the check at the end.
    for (const CRuntimeClass* known :
         {RUNTIME_CLASS(CShape), RUNTIME_CLASS(CCircleShape), RUNTIME_CLASS(CShape)})
        CRuntimeClass::Register(known);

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
    EXPECT_EQ(CRuntimeClass::FromName("CSquareShape"), nullptr);
}

TEST(RuntimeClass, ASecondClassUnderATakenNameIsRefused) {
    // Registers the class here as well, so the test does not depend on another having run first.
    CRuntimeClass::Register(RUNTIME_CLASS(CCircleShape));
    // Carries the same name in a different record. The refusal goes by the record's address, and
    // the first registration stays in force.
    const CRuntimeClass impostor = {"CCircleShape", 0xFFFF, nullptr, RUNTIME_CLASS(CShape)};
    EXPECT_THROW(CRuntimeClass::Register(&impostor), std::logic_error);
    EXPECT_EQ(CRuntimeClass::FromName("CCircleShape"), RUNTIME_CLASS(CCircleShape));
}

TEST(RuntimeClass, IsKindOfFollowsTheBaseChainOnly) {
    CCircleShape circle;
    CSquareShape square;
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CCircleShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
    // Two classes with a common base are not of each other's kind. None of these checks needs a
    // registration.
    EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(CSquareShape)));
    EXPECT_FALSE(square.IsSerializable());
}
