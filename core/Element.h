// An element of a document definition and one use of it inside a parent element. The document-definition
// model builds these classes out; what lives here are the small operations the object model relies on.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

class CElement : public CObject {
public:
    CElement() = default;

    // The element's kind and the string id of the label that names the kind.
    void SetTypeAndLabel(int type, int labelId) {
        m_nType = type;
        m_nLabelId = labelId;
    }
    int GetType() const { return m_nType; }
    int GetLabelId() const { return m_nLabelId; }

    void SetExpanded() { m_bExpanded = TRUE; }
    BOOL IsExpanded() const { return m_bExpanded; }

    void SetParent(CElement* parent) { m_pParent = parent; }
    CElement* GetParent() const { return m_pParent; }
    void ClearParent() { m_pParent = nullptr; }

private:
    int m_nType = 0;
    int m_nLabelId = 0;
    BOOL m_bExpanded = FALSE;
    CElement* m_pParent = nullptr; // not owned
};

class CElementChild : public CObject {
public:
    CElementChild() = default;

    void SetMemberType(int type) { m_nMemberType = type; }
    int GetMemberType() const { return m_nMemberType; }
    void SetFlags(DWORD flags) { m_dwFlags = flags; }
    DWORD GetFlags() const { return m_dwFlags; }
    void SetRepeating(BOOL repeating) { m_bRepeating = repeating; }
    BOOL IsRepeating() const { return m_bRepeating; }

    // A use occurs at least once: 0 or less is stored as 1.
    void SetMaxUse(int maxUse) { m_nMaxUse = maxUse <= 0 ? 1 : maxUse; }
    // The text's decimal value (its leading digits; a value beyond the integer range is held at the limit).
    void SetMaxUseText(const std::string& text) {
        errno = 0;
        const long value = std::strtol(text.c_str(), nullptr, 10);
        SetMaxUse(errno == ERANGE || value > INT_MAX ? INT_MAX
                  : value < INT_MIN                  ? INT_MIN
                                                     : static_cast<int>(value));
    }
    int GetMaxUse() const { return m_nMaxUse; }

private:
    int m_nMemberType = 0;
    DWORD m_dwFlags = 0;
    BOOL m_bRepeating = FALSE;
    int m_nMaxUse = 1;
};
