// The element classes of a document definition: their starting values, the maximum use that never drops
// below 1, the choice of a use's tree image (with its fallbacks when an image is not set), how an undefined
// element shows in a tree item, ownership of uses, and an attribute store that fails part-way.
#include "core/Element.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
// While set, allocations of this many bytes or more fail as an exhausted heap fails them.
std::size_t g_failAllocationsFrom = 0;
} // namespace

// Replaces the global allocator of the whole test program, so containers inside the element
// classes pass through here too. malloc(0) may return null, which operator new must not do, so a
// size of 0 asks for one byte.
void* operator new(std::size_t size) {
    // A threshold of 0 means no forced failure. The limit is inclusive: with 1 << 20, a request
    // for 1048576 bytes throws while one for 1048575 goes on to malloc, so small allocations keep
    // working.
    if (g_failAllocationsFrom != 0 && size >= g_failAllocationsFrom)
        throw std::bad_alloc();
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
// Blocks from the operator new above come from malloc, so free has to release them.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

TEST(Element, StartsDefinedDraggableAsCharacterDataWithoutUses) {
    const CElement element;
    EXPECT_EQ(element.GetType(), 0);
    EXPECT_TRUE(element.IsDefined());
    EXPECT_TRUE(element.MayBeDragged());
    EXPECT_FALSE(element.IsLoaded());
    EXPECT_EQ(element.GetDataType(), "C");
    EXPECT_EQ(element.GetChildCount(), 0);
    EXPECT_EQ(element.GetChild(0), nullptr);

    const CElementChild use;
    EXPECT_EQ(use.GetDeclaredMaxUse(), 1);
    EXPECT_EQ(use.GetPosition(), -1);
    EXPECT_EQ(use.GetRequirement(), ' ');
    EXPECT_EQ(use.GetFlags(), 0);
    for (BOOL expanded : {FALSE, TRUE})
        for (BOOL error : {FALSE, TRUE})
            EXPECT_EQ(use.GetImage(expanded, error), -1);
}

TEST(ElementChild, MaxUseIsAtLeastOne) {
    // Leading blanks are skipped and reading stops at the first character that is no digit, so "
    // 7x" gives 7; text without a number ends at 1, and 99999999999 is held at INT_MAX.
    const struct {
        const char* text;
        int maxUse;
    } cases[] = {{"12", 12}, {"0", 1}, {"-5", 1}, {"", 1}, {"abc", 1}, {" 7x", 7}, {"99999999999", INT_MAX}};
    for (const auto& c : cases) {
        CElementChild child;
        // Starting from 5 shows that a bad text replaces the old maximum with 1; on a fresh use,
        // already at 1, a setter that did nothing would pass too.
        child.SetMaxUse(5);
        child.SetMaxUseText(c.text);
        EXPECT_EQ(child.GetDeclaredMaxUse(), c.maxUse) << c.text;
    }
    for (int given : {0, -5}) {
        CElementChild child;
        child.SetMaxUse(given);
        EXPECT_EQ(child.GetDeclaredMaxUse(), 1) << given;
    }
}

TEST(ElementChild, ImageFollowsStateWithUnsetImagesFallingBack) {
    // Images: normal 10, expanded 11, repeating 12, expanded and repeating 13, error 14; 0 means not set.
    const struct {
        const char* state;
        int maxUse;
        BOOL repeating;
        int usageChar;
        BOOL defined;
        // Leaving out one image at a time brings out the fallbacks: with index 3 at 0, an expanded
        // repeating use drops to the repeating image 12.
        int unset; // the image index left at 0 (-1: none)
        BOOL expanded;
        BOOL error;
        int image;
    } cases[] = {
        {"plain", 1, FALSE, 0, TRUE, -1, FALSE, FALSE, 10},
        {"plain, asked expanded", 1, FALSE, 0, TRUE, -1, TRUE, FALSE, 11},
        {"expanded image unset", 1, FALSE, 0, TRUE, eiExpanded, TRUE, FALSE, 10},
        {"maximum use 2", 2, FALSE, 0, TRUE, -1, FALSE, FALSE, 12},
        {"repeating flag", 1, TRUE, 0, TRUE, -1, FALSE, FALSE, 12},
        {"repeating image unset", 2, FALSE, 0, TRUE, eiRepeating, FALSE, FALSE, 10},
        {"expanded and repeating", 2, FALSE, 0, TRUE, -1, TRUE, FALSE, 13},
        {"expanded-repeating unset", 2, FALSE, 0, TRUE, eiExpandedRepeating, TRUE, FALSE, 12},
        {"error asked", 2, TRUE, 0, TRUE, -1, TRUE, TRUE, 14},
        {"status character", 1, FALSE, 'X', TRUE, -1, FALSE, FALSE, 14},
        {"undefined element", 1, FALSE, 0, FALSE, -1, FALSE, FALSE, 14},
        {"undefined, error image unset", 1, FALSE, 0, FALSE, eiError, FALSE, FALSE, 10},
    };
    for (const auto& c : cases) {
        CElement element;
        if (!c.defined)
            element.SetUndefined();
        CElementChild use;
        use.SetElement(&element);
        for (int which = eiNormal; which <= eiError; ++which)
            use.SetImage(which, which == c.unset ? 0 : 10 + which);
        use.SetMaxUse(c.maxUse);
        use.SetRepeating(c.repeating);
        use.SetUsageChar(c.usageChar);
        EXPECT_EQ(use.GetImage(c.expanded, c.error), c.image) << c.state;
    }
}

TEST(ElementNode, UndefinedElementCountsAsMarkedAndReadsNotFound) {
    CElement defined;
    CElement missing;
    missing.SetUndefined();
    // A missing element outranks the use's own character, so 'R' still gives 1 and "Not found". A
    // usage character of 0 gives a text of one NUL, not an empty one; the last case builds it with
    // a count because a plain "\0" literal would convert to an empty string.
    const struct {
        CElement* element;
        int usageChar;
        int expectedChar;
        std::string text;
    } cases[] = {{&missing, 0, 1, "Not found"},
                 {&missing, 'R', 1, "Not found"},
                 {&defined, 'R', 'R', "R"},
                 {&defined, 0, 0, std::string(1, '\0')}};
    for (const auto& c : cases) {
        CElementChild use;
        use.SetElement(c.element);
        use.SetUsageChar(c.usageChar);
        const CElementNode node(&use);
        EXPECT_EQ(node.GetChildUsageChar(), c.expectedChar) << c.text;
        std::string text;
        node.GetChildUsageText(text);
        EXPECT_EQ(text, c.text);
    }
}

TEST(ElementNode, ANotedItemShowsItsErrorImage) {
    CElement element;
    CElementChild use;
    use.SetElement(&element);
    use.SetImage(eiNormal, 3);
    use.SetImage(eiError, 7);
    CElementNode node(&use);
    EXPECT_EQ(node.GetImage(), 3);
    node.SetNote("Recursive - not allowed");
    EXPECT_TRUE(node.HasNote());
    EXPECT_EQ(node.GetImage(), 7);
    // Passing FALSE leaves the note out of the choice, so the same noted item gives its normal
    // image 3 again.
    EXPECT_EQ(node.GetImage(FALSE), 3);
}

TEST(Element, DestroyingItDeletesItsUsesButNotTheirElements) {
    CElement shared;
    ASSERT_TRUE(shared.SetName("N1"));
    {
        // The parent dies at the end of this block while the shared element outside lives on, so
        // its name can still be read afterwards. The uses come from new because the parent deletes
        // them.
        CElement parent;
        for (int i = 0; i < 2; ++i) {
            auto* use = new CElementChild;
            use->SetElement(&shared);
            ASSERT_TRUE(parent.AddChild(use));
        }
        ASSERT_EQ(parent.GetChildCount(), 2);
        EXPECT_EQ(parent.GetChild(1)->GetElement(), &shared);
        EXPECT_EQ(parent.GetChild(2), nullptr);
    }
    EXPECT_EQ(shared.GetName(), "N1");
}

int g_usesDestroyed = 0;
class CountedUse : public CElementChild {
public:
    ~CountedUse() override { ++g_usesDestroyed; }
};

TEST(Element, AUseThatCouldNotBeAppendedStaysWithTheCaller) {
    CElement parent;
    // Full at 65536 uses: the next append needs a block of a mebibyte, which memory refuses.
    while (parent.GetChildCount() < 65536)
        ASSERT_TRUE(parent.AddChild(new CElementChild));
    // The unique_ptr keeps ownership during the failing append, so AddChild gets a bare pointer;
    // had it deleted the use on failure, the counter would read 1 and the unique_ptr would free it
    // a second time.
    auto use = std::make_unique<CountedUse>();
    g_usesDestroyed = 0;
    // With pointers of 8 bytes, growing from 65536 to 131072 slots takes exactly 1048576 bytes,
    // which the inclusive limit refuses.
    g_failAllocationsFrom = 1 << 20;
    const BOOL appended = parent.AddChild(use.get());
    g_failAllocationsFrom = 0;
    EXPECT_FALSE(appended);
    EXPECT_EQ(g_usesDestroyed, 0) << "the caller's use was freed";
    EXPECT_EQ(parent.GetChildCount(), 65536);
    // Room once more, the same use is appended and owned by the parent from then on.
    ASSERT_TRUE(parent.AddChild(use.release()));
    EXPECT_EQ(parent.GetChildCount(), 65537);
}

TEST(Element, AttributesConvertLengthsAndStopAtAFailedConversion) {
    CElement element;
    const std::string codeList = "0001";
    // The extra texts are given by pointer, and a null pointer for the second reads back as an
    // empty text.
    ASSERT_TRUE(element.SetAttributes("AN", "2", "35", &codeList, nullptr, 7));
    EXPECT_EQ(element.GetDataType(), "AN");
    EXPECT_EQ(element.GetMinLength(), 2);
    EXPECT_EQ(element.GetMaxLength(), 35);
    EXPECT_EQ(element.GetFirstExtraText(), "0001");
    EXPECT_EQ(element.GetSecondExtraText(), "");
    EXPECT_EQ(element.GetUserValue(), 7);
    EXPECT_EQ(element.GetDataTypeClass(), 'C');

    // The minimum length cannot be converted (memory runs out on its long text): the fields after it keep
    // what they held.
    const std::string longMinimum = "3" + std::string(1 << 20, '0');
    const std::string otherList = "0002";
    g_failAllocationsFrom = 1 << 20;
    // The long minimum is built before the limit is set, since its own 1048577 characters would be
    // refused under it. The arguments all differ from the stored values, so a field written after
    // the failed conversion would show up below as 9 or 0002.
    const BOOL stored = element.SetAttributes("N0", longMinimum, "9", &otherList, &otherList, 9);
    g_failAllocationsFrom = 0;
    EXPECT_FALSE(stored);
    EXPECT_EQ(element.GetMinLength(), 2);
    EXPECT_EQ(element.GetMaxLength(), 35);
    EXPECT_EQ(element.GetFirstExtraText(), "0001");
    EXPECT_EQ(element.GetUserValue(), 7);
}

TEST(Element, ParentAndExpansion) {
    CElement parent, element;
    element.SetParent(&parent);
    element.SetTypeAndLabel(etRecord, elSegment);
    EXPECT_FALSE(element.IsExpanded());
    element.SetExpanded();
    EXPECT_TRUE(element.IsExpanded());
    element.ClearParent();
    EXPECT_EQ(element.GetParent(), nullptr);
    // The plain numbers pin the values behind etRecord and elSegment, so renumbering either
    // constant fails here.
    EXPECT_EQ(element.GetType(), 4);
    EXPECT_EQ(element.GetLabelId(), 9705);
}

} // namespace
