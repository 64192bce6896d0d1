// CGXStyle: what one grid cell shows and allows: its value, its control kind and choice list, its colours
// and whether the user may change it. A column's base style comes from the grid layout; a cell's style is
// the base style with the cell's own settings over it.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <string>

// The cell control kinds of the grid layouts.
enum class GridControl {
    Edit,
    SpinEdit,     // an edit for whole numbers
    ComboBox,     // editable, with a choice list
    DropDownList, // picks from the choice list only
    CheckBox,     // value "1" checked, anything else clear
    Static,       // shows text, never edited
};

class CGXStyle {
public:
    CGXStyle& SetValue(std::string value) {
        m_value = std::move(value);
        return *this;
    }
    CGXStyle& SetControl(GridControl control) {
        m_control = control;
        return *this;
    }
    // Entries each followed by "\n".
    CGXStyle& SetChoiceList(std::string choices) {
        m_choices = std::move(choices);
        return *this;
    }
    CGXStyle& SetMaxLength(int length) {
        m_maxLength = length;
        return *this;
    }
    CGXStyle& SetInterior(COLORREF color) {
        m_interior = color;
        return *this;
    }
    CGXStyle& SetTextColor(COLORREF color) {
        m_textColor = color;
        return *this;
    }
    CGXStyle& SetEnabled(BOOL enabled) {
        m_enabled = enabled != FALSE;
        return *this;
    }
    CGXStyle& SetReadOnly(BOOL readOnly) {
        m_readOnly = readOnly != FALSE;
        return *this;
    }

    const std::string& GetValue() const { return m_value; }
    GridControl GetControl() const { return m_control; }
    const std::string& GetChoiceList() const { return m_choices; }
    int GetMaxLength() const { return m_maxLength; }
    const std::optional<COLORREF>& GetInterior() const { return m_interior; }
    const std::optional<COLORREF>& GetTextColor() const { return m_textColor; }
    BOOL GetEnabled() const { return m_enabled; }
    BOOL GetReadOnly() const { return m_readOnly; }

private:
    std::string m_value;
    GridControl m_control = GridControl::Edit;
    std::string m_choices;
    int m_maxLength = 0; // 0: no limit
    std::optional<COLORREF> m_interior;
    std::optional<COLORREF> m_textColor;
    bool m_enabled = true;
    bool m_readOnly = false;
};
