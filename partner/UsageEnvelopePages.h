// The envelope pages of the send usage ("Envelope Attributes", dialog 180) and of the map rule (dialog 435),
// and the receive usage's "Attributes" (dialog 299). The send and map rule pages are one family: an envelope
// type with its profile (the map rule also one for its functional acknowledgments), the application sender,
// receiver and password, and the security profiles (the map rule's inbound and outbound pairs share one
// read). A type without envelope profiles ("L", "0", blank, none) leaves the usage without a profile; a
// type with them lists its profiles. The receive page holds the application file and password.
#pragma once

#include "partner/ProfTabPageGeneral.h"

#include <span>

// A type combo and the profile combo that lists the profiles of its type.
struct EnvelopeTypePair {
    int typeControl;
    int typeField;
    int profileControl;
    int profileField;
};

// The combos that list the security profiles; a pair shares one read.
struct SecurityProfileLists {
    int inbound;
    int outbound; // 0: a single list
};

struct UsageEnvelopeForm {
    std::span<const EnvelopeTypePair> envelopes;
    std::span<const SecurityProfileLists> security;
    // The profile of a type without profiles is cleared also while the usage cannot be edited.
    bool clearsProfileWhenLocked;
};

class CUsageEnvelopePage : public CProfTabPageGeneral {
    DECLARE_DYNAMIC(CUsageEnvelopePage)

public:
    BOOL ReleasePage() override;

protected:
    CUsageEnvelopePage(const ProfPageForm& form, const UsageEnvelopeForm& envelope);

    BOOL FillOwnList(int controlId) override;
    void ShowPageMarkers(BOOL editable) override;

private:
    void OnTypeChanged(const EnvelopeTypePair& pair, BOOL edited);
    BOOL FillProfiles(const EnvelopeTypePair& pair);
    BOOL FillSecurity(const SecurityProfileLists& lists);
    // The type combo's selected entry (an envelope profile kind chooses its list by it).
    std::string SelectedType(const EnvelopeTypePair& pair);

    const UsageEnvelopeForm& m_envelope;
};

#define VL_DECLARE_ENVELOPE_PAGE(class_name, dialog)                                                         \
    class class_name : public CUsageEnvelopePage {                                                           \
        DECLARE_DYNCREATE(class_name)                                                                        \
                                                                                                             \
    public:                                                                                                  \
        static constexpr UINT kDialogId = dialog;                                                            \
        static const ProfPageForm kForm;                                                                     \
        static const UsageEnvelopeForm kEnvelope;                                                            \
        class_name() : CUsageEnvelopePage(kForm, kEnvelope) {}                                               \
    };

VL_DECLARE_ENVELOPE_PAGE(CTPSendUsgTabPageEnv, 180)
VL_DECLARE_ENVELOPE_PAGE(CTPRuleUsgTabPageEnv, 435)
VL_DECLARE_FORM_PAGE(CTPRecUsgTabPageEnv)
