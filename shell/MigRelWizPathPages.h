// The release-migration wizard's path pages: a combo box offering the saved migration paths, whose path is
// checked against the folder's control file before Next goes on and is then saved in the profile. 325 takes
// the path data is imported from (with Browse for the control file), 338 the path an export writes to.
#pragma once

#include "shell/MigRelWizPage.h"

#include <string>

class CComboBox;

class CMigRelWizPathPage : public CMigRelWizPage {
public:
    CMigRelWizPathPage(UINT dialogId, int comboId);

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    const std::string& GetPath() const { return m_strPath; }
    const std::string& GetControlFilePath() const { return m_strControlFile; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    CComboBox* Combo() const;
    // The page's check of the path (made a full path) into the control-file path.
    virtual BOOL CheckPath(std::string& path, std::string& controlFile) = 0;
    virtual LRESULT NextPage() const = 0;

private:
    int m_nComboId;
    std::string m_strPath;
    std::string m_strControlFile;
};

class CMigRelWizImpPath : public CMigRelWizPathPage {
public:
    static constexpr UINT kTemplateId = 325;
    static constexpr int kPathCombo = 1793;
    static constexpr int kBrowseButton = 1826;
    static constexpr const char* kBrowseTitle = "Select a Path Containing a Migration Control File";
    CMigRelWizImpPath();

protected:
    BOOL CheckPath(std::string& path, std::string& controlFile) override;
    LRESULT NextPage() const override;

private:
    void OnBrowse();
};

class CMigRelWizExpPath : public CMigRelWizPathPage {
public:
    static constexpr UINT kTemplateId = 338;
    static constexpr int kPathCombo = 2100;
    CMigRelWizExpPath();

protected:
    BOOL CheckPath(std::string& path, std::string& controlFile) override;
    LRESULT NextPage() const override;
};
