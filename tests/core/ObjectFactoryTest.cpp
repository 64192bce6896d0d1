#include "core/ObjectFactory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The factory hands out objects it cannot see into; these stand in for the stored-object classes.
class CEDIObject {
public:
    explicit CEDIObject(std::string name) : className(std::move(name)) {}
    std::string className;
};

namespace {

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

    std::set<int> types;
    for (const ObjectClassEntry& entry : ObjectFactoryTable())
        EXPECT_TRUE(types.insert(entry.objectType).second) << entry.objectType;
}

TEST(ObjectFactory, UnbuiltKindsGetTheBaseObject) {
    EXPECT_EQ(CreateEDIObject(500), nullptr); // nothing registered yet

    RegisterObjectClass(kBaseObjectClassName, [] { return new CEDIObject(kBaseObjectClassName); });
    RegisterObjectClass("CMapHeaderObject", [] { return new CEDIObject("CMapHeaderObject"); });
    const struct {
        int type;
        const char* created;
    } cases[] = {{500, "CMapHeaderObject"}, {302, "CEDIObject"}, {99, "CEDIObject"}};
    for (const auto& c : cases) {
        std::unique_ptr<CEDIObject> object(CreateEDIObject(c.type));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->className, c.created) << c.type;
    }
}

} // namespace
