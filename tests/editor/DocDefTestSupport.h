// What the tests of document-definition models, trees and panes share: a definition built in the test from
// elements and uses, a tree that loads four test pictures (root, element, repeating element, error) as
// icons of the program, and a map-editor owner.
#pragma once

#include "editor/DocDefTreeCtl.h"
#include "editor/DocumentDetail.h"

#include <memory>
#include <string>
#include <vector>

namespace docdeftest {
// The indexes of the four pictures in the tree's image list, as the test definitions use them.
enum Image : int { kRootImage = 0, kElementImage = 1, kRepeatingImage = 2, kErrorImage = 3 };
// The program's icons of the four pictures (installed once).
void InstallTestIcons();
inline constexpr UINT kFirstTestIcon = 9901;

// A definition of a data format (type "F", recursion checked and not allowed unless told).
class TestDefinition : public CDocumentDetail {
public:
    explicit TestDefinition(const std::string& displayName = "Data Format",
                            const std::string& typeCode = "F");

    // The root (made on the first call) and the other elements, kept by the definition.
    CElement* Root();
    CElement* AddElement(const std::string& name, int type, const std::string& description = {});
    // A use of the element below the parent, with the test pictures.
    CElementChild* AddUse(CElement* parent, CElement* element, int maxUse = 1, BOOL repeating = FALSE);
    // The label of an element shown with a kind prefix, as a data format shows records ("R ORDERS").
    void PrefixLabels(BOOL prefix) { m_bPrefixLabels = prefix; }

    BOOL AllowsRecursion(CElementChild*) override { return allowsRecursion; }
    BOOL ChecksRecursion(CElementChild*) override { return checksRecursion; }
    void Reset() override;

    BOOL allowsRecursion = FALSE;
    BOOL checksRecursion = TRUE;

private:
    std::vector<std::unique_ptr<CElement>> m_elements;
    BOOL m_bPrefixLabels = FALSE;
};

// A tree whose images are the four test pictures.
class TestTree : public CDocDefTreeCtl {
public:
    BOOL LoadImages() override;
    using CDocDefTreeCtl::IsMapEditor;
    using CDocDefTreeCtl::SetUseElementDragFlag;
};
} // namespace docdeftest
