// The document-definition model: label paths resolved to elements and name paths, a definition walked into
// a map's items (numbering, parents, the map's say on descending, definitions that contain themselves), the
// map item made of one use, the occurrence rule shared by drag items and map items, and the root's images.
#include "editor/DocDefMessages.h"
#include "editor/DocumentItem.h"
#include "editor/MapItem.h"
#include "editor/MapItemNodes.h"
#include "platform/ui/Wnd.h"
#include "tests/editor/DocDefTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
using docdeftest::TestDefinition;

// Records what a definition hands it and answers "descend" for the names in its list; refuses the item of
// one number when told.
class RecordingMap : public IMapItemNodes {
public:
    // One accepted insertion, copied out as plain values so a test can compare it after the walk.
    // A parent of 0 means the item stands directly under the root.
    struct Placed {
        int number;
        int parent;
        std::string name;
        BOOL checks;
        BOOL allows;
    };

    // Gives back the reference InsertItemNode took on each kept item, so the pointers in kept must
    // not be used once the map is gone.
    ~RecordingMap() override {
        for (CMapItem* item : kept)
            item->Release();
    }
    CMapNode* GetRootNode() override { return nullptr; }
    // Two answers steer the walk: the return value says whether it goes on at all, and expand
    // whether it enters the uses of this item. A refused item is neither recorded nor kept, so no
    // reference to it is left to release.
    BOOL InsertItemNode(CMapItem* item, CMapNode*, BOOL& expand, BOOL checks, BOOL allows,
                        BOOL& found) override {
        // Set before the refusal check, so the caller gets it on both ways out.
        found = TRUE;
        if (item->GetNumber() == refuseNumber)
            return FALSE;
        placed.push_back({item->GetNumber(), item->GetParentNumber(), item->GetName(), checks, allows});
        // AddRef returns the item itself, so this stores the same pointer together with a
        // reference of the map's own.
        kept.push_back(item->AddRef());
        // The choice goes by name, not number: every item of a listed name answers "descend", also
        // one nested in an item of the same name.
        expand = descendInto.count(item->GetName()) != 0;
        return TRUE;
    }

    std::set<std::string> descendInto;
    // Matches no item by default, since the walks in these tests number from 1.
    int refuseNumber = -1;
    std::vector<Placed> placed;
    std::vector<CMapItem*> kept;
};

// Root uses "R A" (A uses B, and a second "R A" that uses C follows) and E, which has no uses. Labels carry
// the kind prefix, names do not.
class PathsTest : public ::testing::Test {
protected:
    // B hangs only under the first "R A" and C only under the second, so a path through "R A"
    // shows by its next label which of the two was taken.
    void SetUp() override {
        definition.PrefixLabels(TRUE);
        definition.InitLabels(nullptr, "DICT", "ORDERS", 7);
        CElement* root = definition.Root();
        a = definition.AddElement("A", etRecord);
        b = definition.AddElement("B", etRecord);
        CElement* otherA = definition.AddElement("A", etRecord);
        CElement* c = definition.AddElement("C", etRecord);
        CElement* e = definition.AddElement("E", etRecord);
        definition.AddUse(root, a);
        definition.AddUse(a, b);
        definition.AddUse(root, otherA);
        definition.AddUse(otherA, c);
        definition.AddUse(root, e);
    }
    TestDefinition definition;
    CElement* a = nullptr;
    CElement* b = nullptr;
};

TEST_F(PathsTest, ResolvePathGivesTheNamePathOrPathNotFound) {
    const struct {
        const char* parent;
        const char* path;
        const char* names; // the name path, or "-" for none
    } cases[] = {
        {"", "\\R A\\\\", "\\A\\\\"},
        {"", "\\R A\\R B\\\\", "\\A\\B\\\\"},
        {"\\R A\\\\", "\\R B\\\\", "\\B\\\\"},
        {"", "\\R A\\R C\\\\", "-"}, // the first "R A" is taken; the later one is never reached
        {"", "\\A\\\\", "-"},        // labels, not names
        {"", "\\R A", "-"},          // not closed
        {"", "\\R A\\R B\\", "-"},
        {"", "", "-"},
        {"", "\\", "-"},
        {"", "\\\\", "-"},
        {"", "\\R X\\\\", "-"},
        {"", "\\R E\\R B\\\\", "-"}, // E has no uses
    };
    for (const auto& c : cases) {
        // Both texts start with a value that no lookup gives, so a found path must clear the error
        // and replace the names rather than add to them.
        std::string names = "before";
        std::string error = "before";
        // A path that is not found still returns TRUE; the caller has to look at the error text to
        // tell the two outcomes apart.
        EXPECT_TRUE(definition.ResolvePath(c.parent, c.path, names, error)) << c.path;
        // Made a std::string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(c.names) == "-") {
            EXPECT_EQ(error, CDocumentDetail::kPathNotFound) << c.path;
        } else {
            EXPECT_EQ(error, "") << c.path;
            EXPECT_EQ(names, c.names) << c.path;
        }
    }
}

TEST_F(PathsTest, AParentPathThatIsNotFoundSkipsTheSecondFind) {
    std::string names = "untouched";
    std::string error;
    EXPECT_TRUE(definition.ResolvePath("\\R X\\\\", "\\R A\\\\", names, error));
    EXPECT_EQ(error, CDocumentDetail::kPathNotFound);
    EXPECT_EQ(names, "untouched");
}

// Unlike ResolvePath, which replaces the names, this lookup extends what the caller passes: \X
// becomes \X\A\B\\, with the closing pair added at the end.
TEST_F(PathsTest, FindByPathAppendsToTheNamePathAndGivesTheElement) {
    CElement* found = nullptr;
    std::string names = "\\X";
    std::string error;
    ASSERT_TRUE(definition.FindByPath(definition.Root(), "\\R A\\R B\\\\", found, names, error));
    EXPECT_EQ(found, b);
    EXPECT_EQ(names, "\\X\\A\\B\\\\");
    EXPECT_EQ(error, "");
}

// Root uses A (which uses A1 and A2) and B.
class BuildMapItemsTest : public ::testing::Test {
protected:
    // The uses are added in the order the walks expect them: A before B, and A1 before A2.
    void SetUp() override {
        definition.InitLabels(nullptr, "DICT", "ORDERS", 3);
        CElement* root = definition.Root();
        CElement* a = definition.AddElement("A", etLoop);
        definition.AddUse(root, a);
        definition.AddUse(a, definition.AddElement("A1", etField));
        definition.AddUse(a, definition.AddElement("A2", etField));
        definition.AddUse(root, definition.AddElement("B", etRecord));
    }
    // Runs the walk and renders each placed item as "name number/parent", so "A1 2/1" is A1,
    // numbered 2, under item 1. The result of BuildMapItems comes back through built.
    std::vector<std::string> Walk(RecordingMap& map, BOOL& built) {
        // Neither 99 here nor 42 in the call shows up in the expected walks, which still number
        // from 1 and give the top items parent 0.
        int counter = 99;
        built = definition.BuildMapItems(&map, nullptr, 42, counter);
        std::vector<std::string> walk;
        for (const auto& item : map.placed)
            walk.push_back(item.name + " " + std::to_string(item.number) + "/" + std::to_string(item.parent));
        return walk;
    }
    TestDefinition definition;
};

TEST_F(BuildMapItemsTest, UsesAreNumberedDepthFirstWhereTheMapDescends) {
    // In the first case A takes 1, its uses take 2 and 3 with parent 1, and B follows with 4. When
    // the map does not descend, A1 and A2 use up no numbers and B gets 2. The last case says
    // "descend" for A1 and B too, which adds nothing as they have no uses.
    const struct {
        std::set<std::string> descend;
        std::vector<std::string> walk;
    } cases[] = {
        {{"A"}, {"A 1/0", "A1 2/1", "A2 3/1", "B 4/0"}},
        {{}, {"A 1/0", "B 2/0"}},
        {{"A", "A1", "B"}, {"A 1/0", "A1 2/1", "A2 3/1", "B 4/0"}},
    };
    for (const auto& c : cases) {
        RecordingMap map;
        map.descendInto = c.descend;
        BOOL built = FALSE;
        EXPECT_EQ(Walk(map, built), c.walk);
        EXPECT_TRUE(built);
        for (const auto& item : map.placed) {
            EXPECT_TRUE(item.checks);
            EXPECT_FALSE(item.allows);
        }
    }
}

// Number 2 is A1, the first use inside A. Its refusal stops the outer level as well: neither A2
// nor B is offered to the map, and the FALSE reaches the caller.
TEST_F(BuildMapItemsTest, AnItemTheMapRefusesEndsTheWalk) {
    RecordingMap map;
    map.descendInto = {"A"};
    map.refuseNumber = 2;
    BOOL built = TRUE;
    EXPECT_EQ(Walk(map, built), (std::vector<std::string>{"A 1/0"}));
    EXPECT_FALSE(built);
}

// The map answers "descend" for the inner LOOP too, as it goes by name, so only the definition's
// own check ends the recursion. The inner LOOP is still placed as item 2 under item 1, but not
// entered; FLD then becomes item 3, also under item 1.
TEST(BuildMapItems, AnElementThatContainsItselfIsNotEnteredAgain) {
    TestDefinition definition;
    CElement* self = definition.AddElement("LOOP", etLoop);
    definition.AddUse(definition.Root(), self);
    definition.AddUse(self, self);
    definition.AddUse(self, definition.AddElement("FLD", etField));
    RecordingMap map;
    map.descendInto = {"LOOP"};
    int counter = 0;
    EXPECT_TRUE(definition.BuildMapItems(&map, nullptr, 0, counter));
    ASSERT_EQ(map.placed.size(), 3u);
    EXPECT_EQ(map.placed[1].name, "LOOP");
    EXPECT_EQ(map.placed[1].parent, 1);
    EXPECT_EQ(map.placed[2].name, "FLD");
    EXPECT_EQ(map.placed[2].parent, 1);
}

TEST(CreateMapItem, TheItemDescribesTheUseItsElementAndTheDefinition) {
    TestDefinition definition;
    definition.PrefixLabels(TRUE);
    definition.InitLabels(nullptr, "DICT", "ORDERS", 3);
    CElement* field = definition.AddElement("QTY", etField, "Quantity");
    // The texts "1" and "9" are expected back from the map item as the numbers 1 and 9, and the
    // last argument as its second attribute.
    ASSERT_TRUE(field->SetAttributes("N0", "1", "9", nullptr, nullptr, 5));
    CElementChild* use = definition.AddUse(definition.Root(), field);
    use->SetRequirement('M');
    use->SetFlags(0);
    use->SetRepeating(TRUE);
    CMapItem* item = nullptr;
    // The parent's number comes before the item's own: 4 is the parent, 9 the item.
    ASSERT_TRUE(definition.CreateMapItem(use, item, 4, 9));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetNumber(), 9);
    EXPECT_EQ(item->GetParentNumber(), 4);
    EXPECT_EQ(item->GetKind(), etField);
    EXPECT_EQ(item->GetKindNameId(), elField);
    EXPECT_EQ(item->GetSyntax(), "F");
    EXPECT_EQ(item->GetDictionaryName(), "DICT");
    EXPECT_EQ(item->GetDocumentName(), "ORDERS");
    EXPECT_EQ(item->GetName(), "QTY");
    EXPECT_EQ(item->GetDescription(), "Quantity");
    EXPECT_EQ(item->GetPosition(), 1);
    // TRUE gives the label with its kind prefix, FALSE the bare name.
    EXPECT_EQ(item->GetDisplayText(TRUE), "R QTY");
    EXPECT_EQ(item->GetDisplayText(FALSE), "QTY");
    EXPECT_FALSE(item->HasError());
    // For a field this is the class of its data type, here R for "N0", and not the status
    // character of the use.
    EXPECT_EQ(item->GetUsageChar(), 'R');
    EXPECT_EQ(item->GetAttribute1(), 1);
    EXPECT_EQ(item->GetTypeData(), 9);
    EXPECT_EQ(item->GetFlagChar(), 'M');
    EXPECT_EQ(item->GetAttribute2(), 5);
    EXPECT_EQ(item->GetOccurrenceKind(), 1);
    EXPECT_TRUE(item->IsRepeating());
    // A single Release by the caller ends the item; nullptr is the sign that it is gone.
    EXPECT_EQ(item->Release(), nullptr);

    // A use in error: its element is not defined, or it carries a status character.
    for (int variant = 0; variant < 2; ++variant) {
        CElement* other = definition.AddElement("SEG" + std::to_string(variant), etRecord);
        CElementChild* marked = definition.AddUse(definition.Root(), other);
        // Either mark alone is enough for HasError: the first round marks the element, the second
        // only the use.
        if (variant == 0)
            other->SetUndefined();
        else
            marked->SetUsageChar('X');
        ASSERT_TRUE(definition.CreateMapItem(marked, item, 0, 1));
        EXPECT_TRUE(item->HasError()) << variant;
        EXPECT_EQ(item->GetUsageChar(), ' ') << "only fields carry a data type class";
        item->Release();
    }
}

// Without a member type the other inputs are dropped: mode 1, not repeating, maximum 1. With one,
// mode and maximum are taken over, but the repeating flag counts only in mode 0, so {1, 1, TRUE,
// 5} keeps the 5 and loses the flag.
TEST(Occurrence, TheModeAndMaximumNeedAMemberTypeAndTheFlagNeedsModeZero) {
    const struct {
        int memberType;
        int mode;
        BOOL repeating;
        int maxUse;
        int expectedMode;
        BOOL expectedRepeating;
        int expectedMaxUse;
    } cases[] = {
        {0, 0, TRUE, 5, 1, FALSE, 1},
        {1, 1, TRUE, 5, 1, FALSE, 5},
        {1, 0, TRUE, 5, 0, TRUE, 5},
        {2, 0, FALSE, 3, 0, FALSE, 3},
    };
    for (const auto& c : cases) {
        CDocumentItem dragged;
        dragged.SetOccurrence(c.memberType, c.mode, c.repeating, c.maxUse);
        EXPECT_EQ(dragged.GetMemberType(), c.memberType);
        EXPECT_EQ(dragged.GetOccurrenceMode(), c.expectedMode) << c.memberType << "/" << c.mode;
        EXPECT_EQ(dragged.IsRepeating(), c.expectedRepeating) << c.memberType << "/" << c.mode;
        EXPECT_EQ(dragged.GetMaxUse(), c.expectedMaxUse) << c.memberType << "/" << c.mode;

        auto* mapped = new CMapItem;
        mapped->SetOccurrence(c.memberType, c.mode, c.repeating, c.maxUse);
        EXPECT_EQ(mapped->GetOccurrenceKind(), c.memberType);
        // The two classes differ here: without a member type the map item reports source 0, while
        // the drag item reports mode 1 for the same input.
        EXPECT_EQ(mapped->GetOccurrenceSource(), c.memberType == 0 ? 0 : c.mode);
        EXPECT_EQ(mapped->IsRepeating(), c.expectedRepeating);
        EXPECT_EQ(mapped->GetMaxUse(), c.expectedMaxUse);
        mapped->Release();
    }
}

// The count of a new item starts at 0, not 1: two AddRefs and one Release leave 1. Release returns
// the item while references remain and nullptr once it has deleted it.
TEST(MapItem, TheLastReleaseDeletesIt) {
    auto* item = new CMapItem;
    EXPECT_EQ(item->AddRef(), item);
    EXPECT_EQ(item->AddRef(), item);
    EXPECT_EQ(item->Release(), item);
    EXPECT_EQ(item->GetRefCount(), 1);
    EXPECT_EQ(item->Release(), nullptr);
}

TEST(DocumentDetail, TheRootShowsItsErrorImageWhenAskedMissingOrUndefined) {
    TestDefinition definition;
    EXPECT_EQ(definition.GetRootImage(FALSE), docdeftest::kErrorImage) << "no root";
    // The first call to Root creates the root element; before it the definition has none and shows
    // the error image.
    definition.Root();
    EXPECT_EQ(definition.GetRootImage(FALSE), docdeftest::kRootImage);
    EXPECT_EQ(definition.GetRootImage(TRUE), docdeftest::kErrorImage);
    definition.Root()->SetUndefined();
    EXPECT_EQ(definition.GetRootImage(FALSE), docdeftest::kErrorImage);
    // Clears the error image. The root is still undefined and the error image is asked for, yet
    // the normal root image is the fallback.
    definition.SetSetting(3, 0);
    EXPECT_EQ(definition.GetRootImage(TRUE), docdeftest::kRootImage) << "no error image set";
}

// The two constructor texts survive the reset, and so does an earlier Cancel. The names given to
// InitLabels become empty, the document value goes from 12 to -1 and the root element is dropped.
TEST(DocumentDetail, ResetKeepsTheKindButForgetsTheDefinition) {
    TestDefinition definition("DTD", "X");
    definition.InitLabels(nullptr, "DICT", "ORDERS", 12);
    definition.Root();
    definition.Cancel();
    definition.Reset();
    EXPECT_EQ(definition.GetDictionaryName(), "");
    EXPECT_EQ(definition.GetDefinitionName(), "");
    EXPECT_EQ(definition.GetDocumentValue(), -1);
    EXPECT_EQ(definition.GetRootElement(), nullptr);
    EXPECT_EQ(definition.GetTypeName(), "X");
    EXPECT_EQ(definition.GetName(), "DTD");
    EXPECT_TRUE(definition.IsCancelled());
    // A missing root would otherwise show the error image, so 0 means the image settings were
    // cleared too.
    EXPECT_EQ(definition.GetRootImage(FALSE), 0);
}

// A loader that reports its progress as the definitions of the program do.
class ReportingDefinition : public TestDefinition {
public:
    // Ignores the row, so the tests can pass nullptr. The order of the sends is the order the
    // recorder must hear.
    BOOL Load(CEDIObRow*) override {
        SendLoadKind();
        SendLoadNames();
        SendLoadPhase("Loading records", FALSE);
        SendLoadItem("HDR");
        return TRUE;
    }
};

// The map-loading dialog's side: each message with its texts.
class ProgressRecorder : public CWnd {
public:
    ProgressRecorder() {
        for (UINT message :
             {WM_DOCDEF_LOADKIND, WM_DOCDEF_LOADNAMES, WM_DOCDEF_LOADPHASE, WM_DOCDEF_LOADITEM})
            MapMessage(message, [this, message](WPARAM wParam, LPARAM lParam) {
                // A message parameter is either a small number or a pointer to text. Values 0 and
                // 1 are printed as digits and anything larger is read as an address, so a message
                // carrying a plain number above 1 must not be recorded this way.
                const auto text = [](std::uintptr_t value) {
                    return value > 1 ? std::string(reinterpret_cast<const char*>(value))
                                     : std::to_string(value);
                };
                // The texts are copied while the message is being handled, so the sender's buffers
                // need not outlive the call. Numbers are noted relative to WM_USER, as in "94 HDR
                // 0".
                heard.push_back(std::to_string(message - WM_USER) + " " + text(wParam) + " " + text(lParam));
                return LRESULT(0);
            });
    }
    std::vector<std::string> heard;
};

TEST(DocumentDetail, ALoadingDefinitionReportsKindNamesPhaseAndItems) {
    ReportingDefinition definition;
    ProgressRecorder progress;
    // The window given here receives the progress messages, so it has to be set before Load.
    definition.InitLabels(&progress, "DICT", "ORDERS", 5);
    ASSERT_TRUE(definition.Load(nullptr));
    EXPECT_EQ(progress.heard,
              (std::vector<std::string>{"91 0 F", "92 DICT ORDERS", "93 Loading records 0", "94 HDR 0"}));
    // Reset also drops the progress window, so the second Load has nowhere to report.
    definition.Reset();
    EXPECT_EQ(definition.GetProgressWindow(), nullptr);
    EXPECT_TRUE(definition.Load(nullptr)) << "without a window nothing is sent";
    // The four entries are those of the first Load; a second report would have made eight.
    EXPECT_EQ(progress.heard.size(), 4u);
}
} // namespace
