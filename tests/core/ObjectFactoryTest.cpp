#include "core/ObjectFactory.h"

#include "core/EDIObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

// A kind with a class of its own, registered the way the subsystems register theirs.
class CMapHeaderStandIn : public CEDIObject {};

TEST(ObjectFactory, ClassOfEachKind) {
    const struct {
        int type;
        const char* className;
    } cases[] = {
        {305, "CStdEnvelopeObject"}, {311, "CStdEnvelopeObject"}, {200, "CProfTPObject"},
        {221, "CProfTPObject"},      {5504, "CMapSyntaxObject"},  {5532, "CMapSyntaxObject"},
        {5531, "CEDIObject"},        {5533, "CEDIObject"},        {99, "CEDIObject"},
        {5000, "CCommentObject"},    {5002, "CCommentObject"},    {800, "CEDIVLObject"},
        {600, "CTrxHandles"},        {704, "CEnvelopeCtlStrObj"}, {5401, "CRXTableEntryObject"},
        {5403, "CEDIObject"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(GetObjectClassName(c.type), c.className) << c.type;

    // insert reports false for a value already in the set, so a type listed twice in the table
    // fails here.
    std::set<int> types;
    for (const ObjectClassEntry& entry : ObjectFactoryTable())
        EXPECT_TRUE(types.insert(entry.objectType).second) << entry.objectType;
}

TEST(ObjectFactory, UnbuiltKindsGetTheBaseObject) {
    RegisterObjectClass("CMapHeaderObject", []() -> CEDIObject* { return new CMapHeaderStandIn; });
    const struct {
        int type;
        bool ownClass;
    } cases[] = {{500, true}, {5301, false}, {99, false}};
    for (const auto& c : cases) {
        std::unique_ptr<CEDIObject> object(CreateEDIObject(c.type));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(dynamic_cast<CMapHeaderStandIn*>(object.get()) != nullptr, c.ownClass) << c.type;
        EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, "CEDIObject") << c.type;
    }
}

} // namespace
