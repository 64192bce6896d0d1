/*
 * Checks XMLDictionary in memory and as a file. In memory, elements are keyed by name, keep their
 * order and get short segment ids that must not collide with stored ones. The file tests write a
 * dictionary, compare its text or read it back, and feed Read broken texts to pin its return
 * codes. Read returns 0 on success, -1 when the file cannot be opened and -2 when its text is
 * malformed.
 */
#include "schemaloom/XMLDictionary.h"
#include "tests/schemaloom/LoomTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

XMLDictionaryElement MakeElement(const char* name, const char* segmentId, int modelType = 3) {
    XMLDictionaryElement element;
    element.setName(name);
    element.setSegmentId(segmentId);
    element.setModelType(modelType);
    return element;
}

// An id is the name's first six characters in upper case. If that is taken, or is one of UNA, UNB,
// UNH and UNT, a running number replaces its end: "orderList" gives ORDERL, which is in use, and
// so becomes ORDER1. "ORDER8abc" finds ORDER8 taken and ends as ORDER9; the next number has two
// digits, so "ORDER8q" keeps four letters and becomes ORDE10.
TEST(XMLDictionaryTest, ShortIdRules) {
    struct Case {
        const char* name;
        const char* id;
    };
    // Reached in this order in one dictionary; the running number is shared by all of them.
    const Case cases[] = {
        {"ORDERLINE", "ORDERL"},
        {"orderList", "ORDER1"},
        {"unb", "UNB2"},
        {"UNA", "UNA3"},
        {"po", "PO"},
        {"po-x", "PO-X"},
        {"OrderLines", "ORDER4"},
        {"order1", "ORDER5"},
        {"unz1", "UNZ1"},
        {"UNT", "UNT6"},
        {"UNH", "UNH7"},
        {"ORDER8xyz", "ORDER8"},
        {"ORDER8abc", "ORDER9"},
        {"ORDER8q", "ORDE10"},
    };
    XMLDictionary dictionary;
    for (const Case& c : cases) {
        cString id = dictionary.MakeShortId(c.name);
        EXPECT_STREQ(c.id, id.text()) << c.name;
        // Storing the element is what marks its id as used; without it the later names would meet
        // no collision.
        dictionary.setElement(MakeElement(c.name, id.text()));
    }
}

TEST(XMLDictionaryTest, NumberedIdNeverRepeatsAnIdInUse) {
    XMLDictionary dictionary;
    dictionary.setElement(MakeElement("order1", "ORDER1"));
    // Holds ORDERL, the plain cut of "orderlist", and so forces a numbered id.
    dictionary.setElement(MakeElement("orderline", "ORDERL"));
    // The first running number would give ORDER1 again, which order1 holds.
    EXPECT_STREQ("ORDER2", dictionary.MakeShortId("orderlist").text());
}

TEST(XMLDictionaryTest, SetElementReplacesByNameAndLookupsGiveCopies) {
    XMLDictionary dictionary;
    dictionary.setElement(MakeElement("a", "A"));
    dictionary.setElement(MakeElement("b", "B"));
    // Replacing keeps the place of the first "a", as the walk below shows, and frees its old id.
    dictionary.setElement(MakeElement("a", "A2", 0));
    EXPECT_EQ(2, dictionary.count());
    EXPECT_EQ(0, dictionary.findElement("a").getModelType());
    EXPECT_FALSE(dictionary.hasSegmentId("A"));
    EXPECT_STREQ("a", dictionary.findElementBySegmentId("A2").getName().text());
    EXPECT_TRUE(dictionary.findElement("zz").isNull());
    EXPECT_TRUE(dictionary.findElement(cString()).isNull());
    // A missing element can still be asked for its name, which then has no text.
    EXPECT_TRUE(dictionary.findElement("zz").getName().isNull());

    XMLDictionaryElement copy = dictionary.findElement("b");
    copy.setModelType(1);
    EXPECT_EQ(3, dictionary.findElement("b").getModelType());

    EXPECT_STREQ("a", dictionary.firstElement().getName().text());
    EXPECT_STREQ("b", dictionary.nextElement().getName().text());
    EXPECT_TRUE(dictionary.nextElement().isNull());
    // Going past the end stays at the end, unlike ChildList::next, which starts over.
    EXPECT_TRUE(dictionary.nextElement().isNull());
}

// A new fixture object is made for each test, so each one writes into a folder of its own.
class DictionaryFileTest : public ::testing::Test {
protected:
    std::string path = testenv::MakeTempDir("dic") + "/T.DIC";
};

TEST_F(DictionaryFileTest, EmptyDictionaryWritesTheHeaderOnly) {
    XMLDictionary dictionary;
    DictionaryHeader header;
    // The values stand in the order of the header's enumerators, which is also their order in the
    // file.
    header.values = {"po", "po.dtd", "PO", "PO", "", "NULL", "ZZ", ""};
    dictionary.setHeader(header);
    ASSERT_EQ(0, loomtest::WriteDictionary(dictionary, path.c_str()));
    // Lines end in CRLF, and empty values are written as "NULL" to keep one line for each value.
    EXPECT_EQ(
        "HEADER\r\n------\r\npo\r\npo.dtd\r\nPO\r\nPO\r\nNULL\r\nNULL\r\nZZ\r\nNULL\r\nNumElements:  0\r\n",
        loomtest::ReadFile(path));

    XMLDictionary read;
    ASSERT_EQ(0, read.Read(path.c_str()));
    EXPECT_EQ(0, read.count());
    DictionaryHeader back = read.getHeader();
    EXPECT_STREQ("po.dtd", back.values[DictionaryHeader::DTDFileName].text());
    EXPECT_TRUE(back.values[DictionaryHeader::SenderId].isEmpty());
    EXPECT_TRUE(back.values[DictionaryHeader::SenderQualifier].isEmpty()); // "NULL" itself reads back empty
    EXPECT_STREQ("ZZ", back.values[DictionaryHeader::ReceiverId].text());
}

TEST_F(DictionaryFileTest, WriteAndReadGiveBackTheSameDictionary) {
    XMLDictionary dictionary;
    DictionaryHeader header;
    header.values = {"g", "g.dtd", "G", "GTRX", "S1", "Q1", "R1", "Q2"};
    dictionary.setHeader(header);
    XMLDictionaryElement g = MakeElement("g", "G");
    // Each attribute has its position, its name and whether it is required. The count is set
    // separately and must agree with the list.
    g.setAttributeList({{2, "x", false}, {3, "y", true}});
    g.setNumAttributes(2);
    DicContSpec specs;
    specs.append("g", "");
    specs.append("$CH0001", "g");
    // The group must be appended before it is named here, because addChild looks up an existing
    // entry.
    specs.addChild("g", "$CH0001", false, true);
    specs.append("a", "$CH0001");
    specs.addChild("$CH0001", "a", false, false);
    g.setContentSpecList(specs);
    dictionary.setElement(g);
    // Without a loop group the content specs are not recorded.
    XMLDictionaryElement a = MakeElement("a", "A", 0);
    DicContSpec plain;
    plain.append("a", "");
    a.setContentSpecList(plain);
    dictionary.setElement(a);
    ASSERT_EQ(0, loomtest::WriteDictionary(dictionary, path.c_str()));

    XMLDictionary read;
    ASSERT_EQ(0, read.Read(path.c_str()));
    EXPECT_EQ(2, read.count());
    XMLDictionaryElement back = read.findElement("g");
    EXPECT_STREQ("G", back.getSegmentId().text());
    EXPECT_EQ(3, back.getModelType());
    ASSERT_EQ(2, back.getNumAttributes());
    ASSERT_EQ(2u, back.attributes().size());
    EXPECT_EQ(3, back.attributes()[1].position);
    EXPECT_STREQ("y", back.attributes()[1].name.text());
    EXPECT_TRUE(back.attributes()[1].required);
    ASSERT_EQ(3, back.contentSpecs().count());
    // The flag has no line of its own in the file; appending "$CH0001" while reading raises it
    // again.
    EXPECT_TRUE(back.contentSpecs().hasLoop());
    // The root group has no parent; its empty name must not come back as the text "NULL".
    EXPECT_TRUE(back.contentSpecs().entries()[0].parent.isEmpty());
    EXPECT_STREQ("$CH0001", back.contentSpecs().entries()[2].parent.text());
    ASSERT_EQ(1, back.contentSpecs().entries()[0].children.count());
    EXPECT_TRUE(back.contentSpecs().entries()[0].children.entries()[0].repeating);
    EXPECT_EQ(0, read.findElement("a").contentSpecs().count());
    EXPECT_STREQ("GTRX", read.getHeader().values[DictionaryHeader::TransactionId].text());

    // Writing what was read gives the same file.
    std::string again = path + "2";
    ASSERT_EQ(0, loomtest::WriteDictionary(read, again.c_str()));
    // Comparing the bytes also covers fields that the checks above leave out.
    EXPECT_EQ(loomtest::ReadFile(path), loomtest::ReadFile(again));
}

TEST_F(DictionaryFileTest, ReadingReplacesElementsOfTheSameName) {
    XMLDictionary dictionary;
    DictionaryHeader header;
    header.values = {"a", "a.dtd", "A", "A", "", "", "", ""};
    dictionary.setHeader(header);
    dictionary.setElement(MakeElement("a", "A", 3));
    dictionary.setElement(MakeElement("b", "B", 3));
    ASSERT_EQ(0, loomtest::WriteDictionary(dictionary, path.c_str()));
    XMLDictionary target;
    // Already present before reading, with another id and model type. The file's "a" takes its
    // place and "b" is added, which makes two elements and not three.
    target.setElement(MakeElement("a", "OLD", 0));
    ASSERT_EQ(0, target.Read(path.c_str()));
    EXPECT_EQ(2, target.count());
    EXPECT_STREQ("A", target.findElement("a").getSegmentId().text());
}

TEST_F(DictionaryFileTest, BrokenFilesGiveTheirCodes) {
    // A complete header with bare line feeds, so Read must accept these as well as the CRLF that
    // Write produces.
    const std::string head = "HEADER\n------\nr\nr.dtd\nR\nR\nNULL\nNULL\nNULL\nNULL\n";
    // Stops after the model type; the cases add the attribute and content parts.
    const std::string element = "Element:  a\nA\n3\n";
    struct Case {
        const char* what;
        std::string text;
        int code;
        // Elements read completely before the break stay in the dictionary, while the broken one
        // is not added.
        int elementsKept;
    };
    // A blank breaks a header value, so "my file.dtd" is malformed. The truncated child ends
    // before its last value, and its element is dropped whole. A count of 1000000 fails once the
    // text runs out, while a negative count is taken as no elements and succeeds.
    const Case cases[] = {
        {"wrong first label", "HEADERS\n------\n", -2, 0},
        {"blank in a header value",
         "HEADER\n------\nr\nmy file.dtd\nR\nR\nNULL\nNULL\nNULL\nNULL\nNumElements:  0\n", -2, 0},
        {"count is no number", head + "NumElements:  many\n", -2, 0},
        {"missing NumAttributes", head + "NumElements:  1\n" + element + "NumContentSpec:  0\n", -2, 0},
        {"second element broken",
         head + "NumElements:  2\n" + element +
             "NumAttributes:  0\nNumContentSpec:  0\nElement:  b\nB\n3\nX\n",
         -2, 1},
        {"truncated child",
         head + "NumElements:  1\n" + element +
             "NumAttributes:  0\nNumContentSpec:  1\nContentSpecNode:  a\nNULL\nNumChildren:  1\nChild:  "
             "b\n1\n",
         -2, 0},
        {"count larger than the file", head + "NumElements:  1000000\n", -2, 0},
        {"negative count", head + "NumElements:  -3\n", 0, 0},
    };
    for (const Case& c : cases) {
        loomtest::WriteFile(path, c.text);
        XMLDictionary dictionary;
        EXPECT_EQ(c.code, dictionary.Read(path.c_str())) << c.what;
        EXPECT_EQ(c.elementsKept, dictionary.count()) << c.what;
    }
    XMLDictionary dictionary;
    EXPECT_EQ(-1, dictionary.Read((path + ".missing").c_str()));
}

TEST_F(DictionaryFileTest, UnwritablePathFails) {
    XMLDictionary dictionary;
    EXPECT_EQ(-1, loomtest::WriteDictionary(dictionary, (testenv::Root() + "/no/such/T.DIC").c_str()));
    // This device opens normally but refuses the data, so Write has to notice errors that show up
    // only when its buffer is written out. The path before it fails on opening, as its folder does
    // not exist.
    EXPECT_EQ(-1, loomtest::WriteDictionary(dictionary, "/dev/full"));
}

} // namespace
