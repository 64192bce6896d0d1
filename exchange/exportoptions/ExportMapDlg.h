// CExportMapDlg: dialog 111 "Export With Map", in which the user chooses what travels with an exported map:
// document definitions and other referenced types, the control string (tagged files only), the usages and
// rules, and what they refer to.
#pragma once

#include "exchange/exportoptions/ExportOptionDialog.h"

// The choices are described by kForm and handled by the base class; this class adds the file
// format setter and one named query per choice, so callers need no control ids.
class CExportMapDlg : public CExportOptionDialog {
    DECLARE_DYNAMIC(CExportMapDlg)

public:
    static constexpr UINT kTemplateId = 111;
    // These ids must match the controls of template 111. Some frame ids, such as 1718 and 2440,
    // also occur in dialog 113, but boxes with the same name there have other numbers, so ids
    // cannot be carried from one dialog to the other.
    enum Control {
        kCodeLists = 1024,
        kFieldExits = 1026,
        kGlobalVariables = 1027,
        kTranslationExits = 1028,
        kDocumentDefinitions = 1029,
        kTranslationTables = 1031,
        kControlString = 1035,
        kTradingPartnerProfiles = 1037,
        // The three usage buttons are not numbered consecutively, so they cannot be handled as an
        // id range.
        kUsagesNone = 1085,
        kUsagesAll = 1088,
        kUsagesSelect = 1091,
        kNetworkProfile = 1715,
        kNetworkCommands = 1717,
        kNetworkSecurityGroup = 1718,
        kNetworkSecurityExits = 1719,
        kNetworkProfileGroup = 1721,
        kNetworkSecurityProfiles = 1722,
        kTradingPartnerContacts = 1725,
        kControlNumbers = 1727,
        kPartnerReferencedGroup = 1784,
        kPartnerAssociatedGroup = 1785,
        kEnvelopeProfiles = 1825,
        kDeselectAll = 1831,
        kSelectAll = 2113,
        kUsageReferencedGroup = 2440,
    };
    // One form serves all instances, so anything that varies per export, such as the file format,
    // goes into m_model instead.
    static const ExportOptionForm kForm;

    CExportMapDlg();

    // The export file's format (2 tagged); only a tagged file offers the control string.
    void SetFileFormat(int fileFormat) { m_model.SetFileFormat(fileFormat); }

    // The queries keep no copy of their own: each asks IsChecked about one control at the moment
    // of the call.
    BOOL WantsDocumentDefinitions() const { return IsChecked(kDocumentDefinitions); }
    BOOL WantsGlobalVariables() const { return IsChecked(kGlobalVariables); }
    BOOL WantsFieldExits() const { return IsChecked(kFieldExits); }
    BOOL WantsTranslationTables() const { return IsChecked(kTranslationTables); }
    BOOL WantsCodeLists() const { return IsChecked(kCodeLists); }
    BOOL WantsControlString() const { return IsChecked(kControlString); }
    BOOL WantsTradingPartnerProfiles() const { return IsChecked(kTradingPartnerProfiles); }
    BOOL WantsTranslationExits() const { return IsChecked(kTranslationExits); }
    BOOL WantsEnvelopeProfiles() const { return IsChecked(kEnvelopeProfiles); }
    BOOL WantsTradingPartnerContacts() const { return IsChecked(kTradingPartnerContacts); }
    BOOL WantsNetworkProfile() const { return IsChecked(kNetworkProfile); }
    BOOL WantsNetworkSecurityProfiles() const { return IsChecked(kNetworkSecurityProfiles); }
    BOOL WantsNetworkCommands() const { return IsChecked(kNetworkCommands); }
    BOOL WantsNetworkSecurityExits() const { return IsChecked(kNetworkSecurityExits); }
    BOOL WantsControlNumbers() const { return IsChecked(kControlNumbers); }
    // There is no query for kUsagesNone; when this one and WantsSelectedUsages are both false,
    // neither all nor selected usages are wanted.
    BOOL WantsAllUsages() const { return IsChecked(kUsagesAll); }
    BOOL WantsSelectedUsages() const { return IsChecked(kUsagesSelect); }
};
