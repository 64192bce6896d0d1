/*
 * Supplies the editor tests with document definitions built in memory and with trees that show
 * them using four pictures read from disk. The pictures are registered as program icons 9901 to
 * 9904, and each test tree adds them in that order, so their places in its image list match the
 * indexes a definition gives to its uses. InstallTestIcons therefore has to run before a tree is
 * created. A definition is put together from elements and from uses that link an element below a
 * parent, so one element can appear in several places, even below itself.
 */
#include "tests/editor/DocDefTestSupport.h"

#include "platform/ui/ImageResource.h"

#include <fstream>
#include <iterator>

namespace docdeftest {
namespace {
// An element whose label carries a kind prefix before its name.
class PrefixedElement : public CElement {
public:
    // Label and name differ on purpose, "R HDR" against "HDR", so a test can tell a path made of
    // labels from one made of names.
    BOOL GetDisplayText(std::string& label, std::string& name) const override {
        label = "R " + GetName();
        name = GetName();
        return TRUE;
    }
};

std::vector<unsigned char> ReadPicture(const std::string& name) {
    // A file that cannot be opened gives an empty vector, not an error.
    std::ifstream file(std::string(VL_TEST_DATA) + "/docdef/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
} // namespace

void InstallTestIcons() {
    // Everything here is static because the installed table points at the icons and is used long
    // after this call returns. A second call reads no file again and installs the same table.
    static const std::vector<unsigned char> pictures[] = {ReadPicture("root.png"), ReadPicture("element.png"),
                                                          ReadPicture("repeating.png"),
                                                          ReadPicture("error.png")};
    static const IconResource icons[] = {{kFirstTestIcon, pictures[0]},
                                         {kFirstTestIcon + 1, pictures[1]},
                                         {kFirstTestIcon + 2, pictures[2]},
                                         {kFirstTestIcon + 3, pictures[3]}};
    static const IconResource* const table[] = {&icons[0], &icons[1], &icons[2], &icons[3]};
    IconResources::Install(table);
}

TestDefinition::TestDefinition(const std::string& displayName, const std::string& typeCode) {
    SetDisplayName(displayName);
    SetTypeName(typeCode);
    SetSetting(1, kRootImage);
    SetSetting(3, kErrorImage);
}

CElement* TestDefinition::Root() {
    // The root copies the definition's name when it is made, so InitLabels has to come before the
    // first call.
    if (!GetRootElement()) {
        auto root = std::make_unique<CElement>();
        root->SetTypeAndLabel(etRoot, elDataFormat);
        root->SetName(GetDefinitionName());
        SetRootElement(std::move(root));
    }
    return GetRootElement();
}

CElement* TestDefinition::AddElement(const std::string& name, int type, const std::string& description) {
    // The kind of element is chosen at this moment: PrefixLabels must be called before the
    // elements are added, and the root, a plain CElement, never gets a prefix.
    m_elements.push_back(m_bPrefixLabels ? std::make_unique<PrefixedElement>()
                                         : std::make_unique<CElement>());
    CElement* element = m_elements.back().get();
    // Only etField gets the field label; each other type, simple DTD elements included, is
    // labelled as a record.
    element->SetTypeAndLabel(type, type == etField ? elField : elRecord);
    element->SetName(name);
    element->SetDescription(description);
    return element;
}

CElementChild* TestDefinition::AddUse(CElement* parent, CElement* element, int maxUse, BOOL repeating) {
    auto* use = new CElementChild;
    use->SetElement(element);
    use->SetMemberType(1);
    use->SetMaxUse(maxUse);
    use->SetRepeating(repeating);
    // Counted before the use is added, so the first child gets position 1.
    use->SetPosition(parent->GetChildCount() + 1);
    use->SetImage(eiNormal, kElementImage);
    use->SetImage(eiExpanded, kElementImage);
    // Which picture shows is decided later from the use: a maximum of 99 brings the repeating one
    // even with repeating left FALSE, as the LINE item in the tree tests shows.
    use->SetImage(eiRepeating, kRepeatingImage);
    use->SetImage(eiExpandedRepeating, kRepeatingImage);
    use->SetImage(eiError, kErrorImage);
    parent->AddChild(use);
    return use;
}

void TestDefinition::Reset() {
    m_elements.clear();
    CDocumentDetail::Reset();
}

BOOL TestTree::LoadImages() {
    // The order gives the image indexes: icon 9901 lands at 0 as kRootImage, 9904 at 3 as
    // kErrorImage. The first icon that cannot be added ends the loop, and the tree is then not
    // created.
    for (UINT icon = kFirstTestIcon; icon < kFirstTestIcon + 4; ++icon)
        if (!AddIcon(icon))
            return FALSE;
    return TRUE;
}
} // namespace docdeftest
