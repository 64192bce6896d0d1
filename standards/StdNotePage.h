// CStdNotePage: what the General pages of standard notes share: the markers of their three key fields, key
// combo boxes that show no choice until the user makes one, and the paragraph number a new note takes.
#pragma once

#include "editor/CtlKeyMarker.h"
#include "editor/EDIEditTabPage.h"

#include <array>

class CStdNotePage : public CEDIEditTabPage {
    DECLARE_DYNAMIC(CStdNotePage)

public:
    // A new note is numbered after the highest paragraph of its key among the notes stored then, inside
    // the save.
    BOOL SavePage() override;

protected:
    explicit CStdNotePage(int paragraphField) : m_nParagraphField(paragraphField) {}

    // Loads the markers; a missing one is reported under the module and closes the editor.
    BOOL LoadMarkers(const std::array<UINT, 3>& ids, const char* module);
    // Exchanges the combo box with its field. A key field not yet given (empty, or a new note's number 0)
    // shows no choice: the user makes it. Any other empty field leaves the choice the page made.
    void ExchangeCombo(CDataExchange* exchange, UINT id, int field, BOOL keyField);
    void CloseEditor();

    std::array<CCtlKeyMarker, 3> m_markers;

private:
    int m_nParagraphField;
};
