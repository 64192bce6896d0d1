// The Create a Map wizard's pages that answer a question with radio buttons: the map type (222), the syntax
// of the source (302) and of the target (303) document definition of a data transformation map, and the
// compliance checking of a receive map (225). Each edits one column of the map row or of a syntax row, so
// going Back and Next keeps the choice; Next adds the page set the choice needs.
#pragma once

#include "mapedit/MapCreatePage.h"

class CMapCreatePageMapType : public CMapCreatePage {
    DECLARE_DYNAMIC(CMapCreatePageMapType)

public:
    static constexpr UINT kTemplateId = 222;
    // The radio buttons from the first: data transformation, receive, send.
    static constexpr int kFirstRadio = 2166;

    CMapCreatePageMapType();

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

    // The radio button of a MAPTYPE and back: the buttons list the types in the opposite order.
    static int IndexOfMapType(LONG mapType) { return 2 - int(mapType); }
    static LONG MapTypeOfIndex(int index) { return LONG(2 - index); }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
};

class CMapCreatePageSyntax : public CMapCreatePage {
    DECLARE_DYNAMIC(CMapCreatePageSyntax)

public:
    static constexpr UINT kSourceTemplateId = 302;
    static constexpr UINT kTargetTemplateId = 303;
    // Data format, EDI standard, XML.
    static constexpr int kFirstRadio = 2231;
    static constexpr char kSyntaxes[] = {'F', 'E', 'X'};

    explicit CMapCreatePageSyntax(BOOL source);

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

    // "F" 0, "E" 1, anything else 2 (XML).
    static int IndexOfSyntax(const std::string& syntax);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    BOOL m_bSource;
};

class CMapCreatePageSTDComply : public CMapCreatePage {
    DECLARE_DYNAMIC(CMapCreatePageSTDComply)

public:
    static constexpr UINT kTemplateId = 225;
    // Mapped EDI data only (CMPCHK 0), all EDI data (1).
    static constexpr int kFirstRadio = 2162;

    CMapCreatePageSTDComply();

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
};
