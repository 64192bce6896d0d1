// CMapDocumentsPage: what the General pages of the map editors share (dialog 172). The page shows the map
// name and edits the description, shows the map type, and lets the user choose each side's dictionary and
// document. The combo boxes hold only the stored names until their first drop-down reads the full list.
// A stored definition that no longer exists is blanked and reported when the map can be edited; until the
// user has chosen again (the pending choices) the Details tab stays disabled. A map that cannot be edited
// keeps the stored names. Each changed document definition tells the page at tab 1 which side changed
// (WM_USER+86). The page families decide where each side's names are kept and whether the compliance radios
// show.
#pragma once

#include "editor/CtlBoundColumnControl.h"
#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIEditTabPage.h"
#include "mapedit/MapDocumentSide.h"

#include <array>

class CMapDocumentsPage : public CEDIEditTabPage {
    DECLARE_DYNAMIC(CMapDocumentsPage)

public:
    // Sent to the page at tab 1 after a side's document definition changed; wParam 0 source, 1 target.
    static constexpr UINT kDocumentDefinitionChanged = WM_USER + 86;
    static constexpr int kDetailsTab = 1;
    enum Side { kSource = 0, kTarget = 1 };
    enum Control {
        kNameEdit = 2271,
        kDescriptionEdit = 2272,
        kSourceSyntaxText = 2277,
        kTargetSyntaxText = 2278,
        kSourceDocumentLabel = 2261,
        kTargetDocumentLabel = 2260,
        kSourceDictionaryCombo = 2266,
        kSourceDocumentCombo = 2267,
        kTargetDictionaryCombo = 2268,
        kTargetDocumentCombo = 2269,
        kSourceDictionaryMarker = 2200,
        kSourceDocumentMarker = 2204,
        kTargetDictionaryMarker = 2202,
        kTargetDocumentMarker = 2211,
        kSendRadio = 1063,
        kReceiveRadio = 1311,
        kTransformationRadio = 1312,
        kComplianceGroup = 2257,
        kMappedDataRadio = 1777,
        kAllDataRadio = 1775
    };

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    BOOL ReleasePage() override;
    void SetEditable(BOOL editable) override;

    // Key fields that were blanked and not chosen again.
    int GetPendingChoices() const { return m_nPendingChoices; }
    const MapDocumentSide& GetSide(Side side) const { return m_sides[side]; }

protected:
    CMapDocumentsPage();

    void DoDataExchange(CDataExchange* exchange) override;
    // Finds each side's row and numbers and sets the page's help id; FALSE when the editor is closing.
    virtual BOOL SetUpSides() = 0;
    // Whether the compliance group shows (a receive map's page).
    virtual BOOL ShowsCompliance() const = 0;
    // Forgets what the family keeps beside the sides.
    virtual void ForgetSides() {}

    MapDocumentSide& SideOf(Side side) { return m_sides[side]; }
    // The editor closes after a failure that has been reported.
    BOOL FailEditor();

private:
    struct SideControls {
        int dictionaryCombo;
        int documentCombo;
        int dictionaryMarker;
        int documentMarker;
        int syntaxText;
        int documentLabel;
        UINT missingDictionary; // the dictionary and its document are gone
        UINT missingDocument;   // the document is gone from its dictionary
    };
    static const SideControls& ControlsOf(Side side);
    CCtlBoundComboBox& Combo(int controlId);
    CCtlKeyMarker& Marker(int controlId);

    BOOL BindControls();
    BOOL LoadSideLists(Side side);
    void OnDropDown(Side side, bool dictionary);
    void OnDictionaryChosen(Side side);
    void OnDocumentChosen(Side side);
    void OnComplianceClicked(LONG value);
    // Puts the combo on the text (its stored value), adding it when the list does not hold it.
    static void ShowStored(CCtlBoundComboBox& combo, const std::string& text);
    static std::string SelectedText(const CCtlBoundComboBox& combo);
    BOOL IsConnected() const;
    BOOL HasModifiedMappings() const;
    void EnableDetails(BOOL enable);
    void NotifyDetails(Side side);
    // Stores an emptied field without marking the object modified: the user has changed nothing.
    static void ClearField(CEDIObRow* row, int field);

    CCtlBoundEdit m_nameEdit;
    CCtlBoundEdit m_descriptionEdit;
    std::array<CCtlBoundComboBox, 4> m_combos; // source dictionary, source document, target dictionary, ...
    std::array<CCtlBoundButton, 5> m_radios;   // send, receive, transformation, mapped data, all data
    std::array<CCtlKeyMarker, 4> m_markers;    // in the order of kMarkerIds
    std::array<MapDocumentSide, 2> m_sides;
    int m_nPendingChoices = 0;
};
