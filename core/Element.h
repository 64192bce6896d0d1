// The in-memory graph of a document definition (a data format, a standard transaction, an XML DTD):
// CElement is one element of it, CElementChild one use of an element inside a parent element with the tree
// images of that use, and CElementNode the payload of one item of a document-definition tree. A definition
// keeps each element once and links uses to it; a parent owns its uses, a use never owns its element.
// The object model and the editor's document-definition model share these classes, so they live here.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class CElementChild;

// Element type codes and the string ids of their kind labels.
enum ElementType : int {
    etRoot = 1,
    etTable = 2,
    etLoop = 3,
    etRecord = 4,       // a segment in a standard
    etStructure = 5,    // a composite data element in a standard
    etField = 6,        // a data element in a standard
    etDtdCompound = 14, // a DTD element with content
    etDtdAttribute = 15,
    etDtdAttributeList = 16,
    etDtdSimple = 17,
    etDtdSequence = 18,
    etDtdChoice = 19
};

enum ElementLabel : int {
    elCompoundElement = 9700,
    elField = 9701,
    elStructure = 9702,
    elRecord = 9703,
    elLoop = 9704,
    elSegment = 9705,
    elTable = 9706,
    elDataElement = 9707,
    elCompositeDataElement = 9708,
    elSimpleElement = 9709,
    elAttribute = 9711,
    elDataFormat = 9712,
    elStandardTransaction = 9713,
    elSequenceElement = 9714,
    elChoiceElement = 9715,
    elRootElement = 9716,
    elAttributeList = 9717
};

class CElement : public CObject {
    DECLARE_DYNCREATE(CElement)

public:
    CElement();
    ~CElement() override;

    // The element's kind and the string id of the label that names the kind.
    void SetTypeAndLabel(int type, int labelId) {
        m_nType = type;
        m_nLabelId = labelId;
    }
    int GetType() const { return m_nType; }
    int GetLabelId() const { return m_nLabelId; }

    // FALSE for an element that was referenced but whose definition was not found.
    BOOL IsDefined() const { return m_bDefined; }
    void SetUndefined() { m_bDefined = FALSE; }
    // Set once a loader has read the element's own rows, so an element reached again is not read twice.
    BOOL IsLoaded() const { return m_bLoaded; }
    void SetLoaded() { m_bLoaded = TRUE; }
    BOOL MayBeDragged() const { return m_bMayBeDragged; }

    void SetExpanded() { m_bExpanded = TRUE; }
    BOOL IsExpanded() const { return m_bExpanded; }
    void SetParent(CElement* parent) { m_pParent = parent; }
    CElement* GetParent() const { return m_pParent; }
    void ClearParent() { m_pParent = nullptr; }

    // Each runs in the retry convention; FALSE when the user gave up (the earlier value stays).
    BOOL SetName(const std::string& name);
    BOOL SetDescription(const std::string& description);
    // The data type, the two lengths (converted from their texts as a 32-bit integer column converts them),
    // the extra texts (nullptr stores an empty text) and the user value. A failed conversion ends it at
    // once with FALSE: the fields after it keep their values.
    BOOL SetAttributes(const std::string& dataType, const std::string& minLength,
                       const std::string& maxLength, const std::string* firstExtra,
                       const std::string* secondExtra, int userValue);

    // The label (what a label path matches) and the name (what a tree shows and a name path is built of);
    // the base gives the name for both.
    virtual BOOL GetDisplayText(std::string& label, std::string& name) const;

    const std::string& GetName() const { return m_strName; }
    const std::string& GetDescription() const { return m_strDescription; }
    const std::string& GetDataType() const { return m_strDataType; }
    int GetMinLength() const { return m_nMinLength; }
    int GetMaxLength() const { return m_nMaxLength; }
    const std::string& GetFirstExtraText() const { return m_strFirstExtra; }
    const std::string& GetSecondExtraText() const { return m_strSecondExtra; }
    int GetUserValue() const { return m_nUserValue; }
    // 'C' character, 'R' numeric or 'X' binary: the class of the data type of a field or data element.
    char GetDataTypeClass() const;

    // Appends a use (retry convention); the element owns it once appended. When the append fails the
    // caller still owns the use, untouched.
    BOOL AddChild(CElementChild* child);
    int GetChildCount() const { return int(m_children.size()); }
    // The use at the index, or nullptr when the index is not below the count.
    CElementChild* GetChild(int index) const;

protected:
    // For elements that share the uses of another element (copies in a DTD tree): appends a use this
    // element does not own (retry convention; nothing is deleted when the append fails), and takes the use
    // at the index out without deleting it (nullptr when the index is not below the count).
    BOOL AddSharedChild(CElementChild* child);
    CElementChild* ReleaseChild(int index);

private:
    int m_nType = 0;
    BOOL m_bDefined = TRUE;
    BOOL m_bLoaded = FALSE;
    BOOL m_bMayBeDragged = TRUE;
    std::string m_strName;
    std::string m_strDescription;
    std::string m_strDataType = "C";
    int m_nMaxLength = 0;
    int m_nMinLength = 0;
    int m_nLabelId = 0;
    std::string m_strFirstExtra;
    std::string m_strSecondExtra;
    int m_nUserValue = 0;
    std::vector<std::unique_ptr<CElementChild>> m_children;
    BOOL m_bExpanded = FALSE;
    CElement* m_pParent = nullptr; // not owned
};

// Which of a use's five tree images SetImage sets.
enum ElementImage : int {
    eiNormal = 0,
    eiExpanded = 1,
    eiRepeating = 2,
    eiExpandedRepeating = 3,
    eiError = 4
};

class CElementChild : public CObject {
    DECLARE_DYNCREATE(CElementChild)

public:
    CElementChild();

    virtual void SetElement(CElement* element) { m_pElement = element; }
    CElement* GetElement() const { return m_pElement; }
    // Of the linked element (empty texts and type 0 without one).
    void GetElementName(std::string& name) const;
    void GetElementDescription(std::string& description) const;
    int GetElementType() const;

    void SetMemberType(int type) { m_nMemberType = type; }
    int GetMemberType() const { return m_nMemberType; }
    // The use repeats without a numeric maximum.
    void SetRepeating(BOOL repeating) { m_bRepeating = repeating; }
    BOOL IsRepeating() const { return m_bRepeating; }
    // The occurrence mode: 0 when the repeating flag tells the repetition, else the maximum use does.
    void SetFlags(int flags) { m_nFlags = flags; }
    int GetFlags() const { return m_nFlags; }
    // A use occurs at least once: 0 or less is stored as 1.
    void SetMaxUse(int maxUse) { m_nMaxUse = maxUse <= 0 ? 1 : maxUse; }
    // The text's decimal value (its leading digits; a value beyond the integer range is held at the limit).
    void SetMaxUseText(const std::string& text);
    int GetDeclaredMaxUse() const { return m_nMaxUse; }
    void SetPosition(int position) { m_nPosition = position; }
    int GetPosition() const { return m_nPosition; }
    void SetRequirement(char requirement) { m_chRequirement = requirement; }
    char GetRequirement() const { return m_chRequirement; }
    // The status character: non-zero marks the use in error and is shown after its label.
    void SetUsageChar(int usage) { m_nUsageChar = usage; }
    int GetUsageChar() const { return m_nUsageChar; }

    // `which` is an ElementImage; any other value sets the error image.
    void SetImage(int which, int index);
    // The image for the use's state: the error image (when set) for a use in error or not defined, else the
    // expanded and repeating variants as far as they are set; an index of 0 counts as not set.
    virtual int GetImage(BOOL expanded, BOOL error) const;
    // The element's label and name as this use shows them; FALSE without an element or when memory ran out.
    virtual BOOL GetElementDisplayText(std::string& label, std::string& name) const;
    virtual int GetElementLabelId() const;

private:
    CElement* m_pElement = nullptr; // not owned
    int m_nMemberType = 0;
    BOOL m_bRepeating = FALSE;
    int m_nFlags = 0;
    int m_nUsageChar = 0;
    int m_nMaxUse = 1;
    int m_nPosition = -1;
    int m_nImage = -1;
    int m_nImageExpanded = -1;
    int m_nImageRepeating = -1;
    int m_nImageExpandedRepeating = -1;
    int m_nImageError = -1;
    char m_chRequirement = ' ';
};

class CElementNode : public CObject {
    DECLARE_DYNCREATE(CElementNode)

public:
    CElementNode() = default;
    explicit CElementNode(CElementChild* child) : m_pChild(child) {}

    CElementChild* GetChild() const { return m_pChild; }
    // The use's image for this item; without an explicit error flag a noted item shows its error image.
    int GetImage() const;
    int GetImage(BOOL error) const;
    int GetElementType() const;
    void GetElementName(std::string& name) const;
    // The use's status character for a defined element; 1 for an undefined one, which always counts as
    // marked.
    int GetChildUsageChar() const;
    // The status character as a text for a defined element; "Not found" for an undefined one.
    void GetChildUsageText(std::string& text) const;

    void SetNote(const std::string& note);
    BOOL HasNote() const { return m_bNoted; }
    void GetNote(std::string& note) const { note = m_strNote; }
    void SetDeferred() { m_bDeferred = TRUE; }
    BOOL IsDeferred() const { return m_bDeferred; }
    void SetChildrenBuilt() { m_bChildrenBuilt = TRUE; }
    BOOL AreChildrenBuilt() const { return m_bChildrenBuilt; }

private:
    BOOL m_bExpanded = FALSE;
    BOOL m_bChildrenBuilt = FALSE;
    BOOL m_bDeferred = FALSE;
    BOOL m_bNoted = FALSE;
    std::string m_strNote;
    CElementChild* m_pChild = nullptr; // not owned
};
