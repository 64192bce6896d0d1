// The Raw Data page's list of fields for a format whose dictionary has 10,000 fields, read at the first
// drop-down of its Trading Partner combo as the page reads it (the dictionary's fields through the format
// row's relation, into the combo) on the offscreen platform, against a plain ODBC fetch of the same rows.
// Prints both times, the statements each sent and the ratio.
#include "bench/dataformat/FormatBench.h"
#include "bench/support/BenchEditedObject.h"
#include "dataformat/ADFHeaderTabPageRaw.h"
#include "dataformat/DataFormatKinds.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WinApp.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr const char* kDictionary = "BENCHDICT";
constexpr const char* kFormat = "RAWFORMAT";
// Ten records of 1,000 fields each: 10,000 fields in the dictionary.
constexpr DataFormatFixture::FormatSize kSize{10, 1000};
constexpr int kTradingPartner = 2; // its place among the page's ten combos
constexpr int kTradingPartnerCombo = 1663;
constexpr int kRounds = 5;

// The page as its editor holds it, for the benchmark's own document.
class HostedRawPage : public CADFHeaderTabPageRaw {
public:
    explicit HostedRawPage(CEDIObManager* document) { m_pDocument = document; }
};

} // namespace

int main() {
    ui::StartHeadless();
    ui::InstallWindowSeams();
    FormatBench bench(kDictionary, kFormat, kSize);
    if (!bench.IsReady())
        return 1;
    CWinApp app;
    std::unique_ptr<CEDIObManager> document =
        OpenForEditing(bench.System(), adf::kFormatKind, {kDictionary, kFormat});
    if (!document)
        return 1;

    bool listed = true;
    double ours = 0;
    long statements = 0;
    long entries = 0;
    for (int round = 1; round <= kRounds; ++round) {
        HostedRawPage page(document.get());
        if (!page.Create(CADFHeaderTabPageRaw::kDialogId, nullptr) || !page.LoadPage()) {
            std::fprintf(stderr, "the page cannot be made\n");
            return 1;
        }
        bench.TakeStatementCount();
        const auto start = BenchClock::now();
        page.OnDropDownList(kTradingPartner);
        ours += SecondsSince(start) / kRounds;
        statements = bench.TakeStatementCount();
        entries = dynamic_cast<CComboBox*>(page.GetDlgItem(kTradingPartnerCombo))->GetCount();
        listed = listed && page.IsListLoaded(kTradingPartner);
        page.DestroyWindow();
        ui::ProcessPendingEvents();
    }
    document.reset();

    long plainRows = 0;
    double plain = 0;
    for (int round = 1; round <= kRounds; ++round) {
        const auto start = BenchClock::now();
        plainRows = FetchPlain(BenchSystem::DataSource(),
                               std::string("SELECT * FROM EDIADFFIELD WHERE DICTIONARYNAME = '") +
                                   kDictionary + "' ORDER BY FIELDNAME");
        plain += SecondsSince(start) / kRounds;
    }

    std::printf("Raw Data page, Trading Partner list at its first drop-down (mean of %d): %ld entries in "
                "%.3f s, %ld statements\n",
                kRounds, entries, ours, statements);
    std::printf("plain ODBC fetch of the dictionary's fields (mean of %d): %ld rows in %.3f s, 1 statement\n",
                kRounds, plainRows, plain);
    std::printf("ratio list / plain fetch: %.1f\n", ours / plain);
    return listed && entries == plainRows ? 0 : 1;
}
