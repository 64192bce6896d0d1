// CMapDocDefPane: the document-definition pane of a map editor's source or target area: one tree per
// document definition of the side, of the tree kind of the definition's type, its root captioned with the
// side, its items dragged with the side's kind; drops on its trees go on to the map pane. The source and
// target panes differ only in their caption prefix and drag kind.
#pragma once

#include "editor/DocDefPane.h"

#include <string>

class CMapDocDefPane : public CDocDefPane {
    DECLARE_DYNCREATE(CMapDocDefPane)

public:
    static constexpr UINT kInvalidTypeMessage = 16951;

    CMapDocDefPane();

    BOOL LoadTrees(CDocumentDetail* detail) override;
    // The text the root of each tree starts with; FALSE when the pane has none.
    virtual BOOL GetCaptionPrefix(std::string& prefix);
};

class CMapDocDefPaneSource : public CMapDocDefPane {
    DECLARE_DYNCREATE(CMapDocDefPaneSource)

public:
    int GetKind() override;
    BOOL GetCaptionPrefix(std::string& prefix) override;
};

class CMapDocDefPaneTarget : public CMapDocDefPane {
    DECLARE_DYNCREATE(CMapDocDefPaneTarget)

public:
    int GetKind() override;
    BOOL GetCaptionPrefix(std::string& prefix) override;
};
