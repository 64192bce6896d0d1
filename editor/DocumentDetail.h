// CDocumentDetail: one document definition in memory (a data format, an EDI standard transaction, an XML
// DTD) as the document-definition trees, the map editors and the compiler see it. It owns the root element
// of the tree and keeps the dictionary and definition names, the document type code and the root's images;
// each kind of definition is a subclass that loads its own tree. It resolves label paths to elements, walks
// itself into a map's items, and answers the recursion questions of the trees.
//
// Paths: a label path names an item below the root by the labels of its elements from the root's child
// down, each preceded by one backslash and the whole closed by two ("\A\B\\"); a name path has the same
// shape with the names. Labels compare exactly.
//
// The map editor's own description names some of these members differently: SetLoadContext is InitLabels,
// LoadFromRow is Load, StopLoading is Cancel, GetDocumentId is GetDocumentValue.
#pragma once

#include "core/Element.h"
#include "platform/ui/Document.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CEDIObRow;
class CMapItem;
class CWnd;
class IMapItemNodes;

class CDocumentDetail : public CDocument {
    DECLARE_DYNCREATE(CDocumentDetail)

public:
    static constexpr const char* kPathNotFound = "Path not found";

    CDocumentDetail();
    ~CDocumentDetail() override;

    // Stores the progress window, the two names and the document value (copied into every drag item).
    virtual BOOL InitLabels(CWnd* progress, const std::string& dictionaryName,
                            const std::string& definitionName, int documentValue);
    // Builds the tree from the definition's header row; a subclass resets itself and answers FALSE when it
    // fails. The base loads nothing.
    virtual BOOL Load(CEDIObRow* header);
    // Whether a use that contains itself may be expanded on demand (DTDs), and whether the trees look for
    // such uses at all (not in standard transactions).
    virtual BOOL AllowsRecursion(CElementChild* use);
    virtual BOOL ChecksRecursion(CElementChild* use);
    // Turns the uses below the element (the root for nullptr, which also starts the counter at 0) into map
    // items, depth first: each use takes the next counter value as its number and knows its parent's number
    // (0 below the root). The map says for each whether to descend into its element. An element is never
    // entered again while it is being walked, so no definition makes the walk endless.
    virtual BOOL BuildMapItems(IMapItemNodes* map, CElement* element, int parentNumber, int& counter);
    // Finds the path below the parent path (below the root when the parent path is empty) and gives its name
    // path; a path that does not exist gives kPathNotFound in `error` and still TRUE.
    virtual BOOL ResolvePath(const std::string& parentPath, const std::string& path, std::string& namePath,
                             std::string& error);
    // Follows the label path one level per call from the element, appending to the name path. The first
    // use whose label equals a level's label is taken. TRUE with kPathNotFound in `error` when there is no
    // such element (also for a path that is empty, too short or not closed); FALSE when a use's texts failed.
    virtual BOOL FindByPath(CElement* element, const std::string& labelPath, CElement*& found,
                            std::string& namePath, std::string& error);
    // Empties the definition: names, document value, progress window, root images and the root element.
    virtual void Reset();
    // Whether the loaded definition nests its uses deeper below the root than a map takes (kNestingBound),
    // following them as BuildMapItems does; the walk stops at the first use past the bound.
    BOOL CheckNesting();
    BOOL IsNestedTooDeep() const { return m_bNestedTooDeep; }
    // A new map item describing the use, with its number and its parent's number; FALSE (no item) when the
    // use's texts or memory failed.
    virtual BOOL CreateMapItem(CElementChild* use, CMapItem*& item, int parentNumber, int number);

    // "F" data format, "E" EDI standard, "X" XML DTD.
    void SetTypeName(const std::string& typeCode) { m_strTypeCode = typeCode; }
    const std::string& GetTypeName() const { return m_strTypeCode; }
    // The caption of the kind of definition, first part of a tree's root label.
    void SetDisplayName(const std::string& displayName) { m_strDisplayName = displayName; }
    const std::string& GetName() const { return m_strDisplayName; }
    const std::string& GetDictionaryName() const { return m_strDictionaryName; }
    const std::string& GetDefinitionName() const { return m_strDefinitionName; }
    int GetDocumentValue() const { return m_nDocumentValue; }
    CElement* GetRootElement() const { return m_pRoot.get(); }
    CWnd* GetProgressWindow() const { return m_pProgressWnd; }

    // The loading dialog's Cancel: loaders test IsCancelled before each row.
    void Cancel() { m_bCancelled = TRUE; }
    BOOL IsCancelled() const { return m_bCancelled; }

    // 1 the root's normal image, 2 its expanded image, any other value its error image.
    void SetSetting(int which, int image);
    // The error image (when it is set) for `error` or a root that is missing or not defined, else the normal
    // image.
    int GetRootImage(BOOL error) const;

protected:
    // The definition owns its root; the subclass's Load makes it.
    void SetRootElement(std::unique_ptr<CElement> root) { m_pRoot = std::move(root); }
    // A loader that stopped reading at the bound says so.
    void SetNestedTooDeep() { m_bNestedTooDeep = TRUE; }
    // The progress messages to the progress window, when there is one.
    void SendLoadKind();
    void SendLoadNames();
    void SendLoadPhase(const std::string& text, BOOL keepItemLine);
    void SendLoadItem(const std::string& name);

private:
    void ResetBase();
    // Whether the element is one the running BuildMapItems is inside of.
    BOOL IsBeingBuilt(const CElement* element) const;

    std::string m_strDictionaryName;
    std::string m_strDefinitionName;
    std::string m_strTypeCode;
    int m_nDocumentValue = -1;
    CWnd* m_pProgressWnd = nullptr;
    BOOL m_bCancelled = FALSE;
    std::unique_ptr<CElement> m_pRoot;
    int m_nRootImage = 0;
    int m_nRootImageExpanded = 0;
    int m_nRootImageError = 0;
    std::string m_strDisplayName;
    // The elements the running BuildMapItems is inside of, each with how often: asked at every use.
    std::unordered_map<const CElement*, int> m_buildPath;
    BOOL m_bNestedTooDeep = FALSE;
};
