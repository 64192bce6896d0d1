/*
 * Puts the three element dialogs behind the page's IMapQualifyDialog seam.
 * InstallMapElementDialogs registers one factory per dialog kind, and each factory makes a new
 * seam object. Init only stores the request in that object; DoModal hands it to the matching Run
 * function, which creates the dialog on the stack, prepares it and runs it modally. Results go
 * straight into the vectors the request points to, so these must live until DoModal returns.
 */
#include "mapedit/MapDlgQualElementRun.h"

#include "mapedit/MapDlgACFields.h"
#include "mapedit/MapDlgQualElementAdd.h"
#include "mapedit/MapDlgQualElementEdit.h"
#include "mapedit/MapQualifyDialogs.h"

namespace {
constexpr INT_PTR kNotPrepared = -1;

// The request is kept until DoModal, which makes, prepares and runs the dialog in one step.
class CApplControlFieldsSeam : public IMapQualifyDialog {
public:
    using IMapQualifyDialog::Init;
    // The using declaration keeps the base's other Init overloads visible, which this override
    // would otherwise hide. Nothing is checked here: a request that cannot be prepared shows only
    // in DoModal's answer.
    BOOL Init(const MapApplControlFieldsRequest& request) override {
        m_request = request;
        return TRUE;
    }
    INT_PTR DoModal() override {
        return RunMapApplControlFieldsDialog(m_request.object, m_request.rows, m_request.path, m_request.field);
    }

private:
    MapApplControlFieldsRequest m_request;
};

// Takes addresses into the caller's vector and copies no element, so that vector must not grow,
// shrink or go away while the result is used. Order is kept: pointer 2 is element 2 of the
// request. A null list gives an empty one.
std::vector<const MapElementInfo*> PointersTo(const std::vector<MapElementInfo>* infos) {
    std::vector<const MapElementInfo*> pointers;
    if (infos != nullptr)
        for (const MapElementInfo& info : *infos)
            pointers.push_back(&info);
    return pointers;
}

class CQualElementAddSeam : public IMapQualifyDialog {
public:
    using IMapQualifyDialog::Init;
    BOOL Init(const MapElementQualifyAddRequest& request) override {
        m_request = request;
        m_candidates = PointersTo(request.candidates);
        return TRUE;
    }
    INT_PTR DoModal() override {
        return RunMapQualElementAddDialog(m_request.document, m_request.element, &m_candidates, m_request.chosen,
                                          m_request.values);
    }

private:
    MapElementQualifyAddRequest m_request;
    // DoModal passes this list by address, so it is a member and lives as long as the seam object.
    std::vector<const MapElementInfo*> m_candidates;
};

class CQualElementEditSeam : public IMapQualifyDialog {
public:
    using IMapQualifyDialog::Init;
    BOOL Init(const MapElementQualifyEditRequest& request) override {
        m_request = request;
        m_qualified = PointersTo(request.qualified);
        return TRUE;
    }
    INT_PTR DoModal() override {
        return RunMapQualElementEditDialog(m_request.document, m_request.element, &m_qualified,
                                           m_request.currentValues, m_request.values);
    }

private:
    MapElementQualifyEditRequest m_request;
    std::vector<const MapElementInfo*> m_qualified;
};
} // namespace

// The window given to each factory is ignored, as neither the seam classes nor the Run functions
// take an owner.
void InstallMapElementDialogs() {
    InstallMapQualifyDialog(MapQualifyDialog::applicationControlFields,
                            [](CWnd*) { return std::make_unique<CApplControlFieldsSeam>(); });
    InstallMapQualifyDialog(MapQualifyDialog::elementQualificationAdd,
                            [](CWnd*) { return std::make_unique<CQualElementAddSeam>(); });
    InstallMapQualifyDialog(MapQualifyDialog::elementQualificationEdit,
                            [](CWnd*) { return std::make_unique<CQualElementEditSeam>(); });
}

INT_PTR RunMapApplControlFieldsDialog(CEDIObject* object, std::vector<CEDIObRow*>* rows,
                                      const std::string& path, const std::string& field) {
    CDlgMapACFields dialog;
    return dialog.Open(object, rows, path, field) ? dialog.DoModal() : kNotPrepared;
}

// Init must succeed before DoModal; if it fails, no window is run and the caller gets kNotPrepared
// instead of a dialog result.
INT_PTR RunMapQualElementAddDialog(CEDIObManager* document, const MapElementInfo* qualifying,
                                   const std::vector<const MapElementInfo*>* candidates, std::vector<UINT>* chosen,
                                   std::vector<std::string>* values) {
    CDlgMapQualElementAdd dialog;
    return dialog.Init(document, qualifying, candidates, chosen, values) ? dialog.DoModal() : kNotPrepared;
}

INT_PTR RunMapQualElementEditDialog(CEDIObManager* document, const MapElementInfo* qualifying,
                                    const std::vector<const MapElementInfo*>* qualified,
                                    const std::vector<std::string>* current,
                                    std::vector<std::string>* values) {
    CDlgMapQualElementEdit dialog;
    return dialog.Init(document, qualifying, qualified, current, values) ? dialog.DoModal() : kNotPrepared;
}
