// The trading partner's option pages in their editor on the offscreen platform, on SQLite and on the
// PostgreSQL server of the pg tests:
// - the first drop-down of the "Network Security Profile ID" list (1418) over 10,000 network security
//   profiles, as the page reads it, against a plain SELECT of their keys in the same run (goal: at most 2x);
// - Move Next through 1,000 partners with "Company Info", "EDI Options", "VL Proc Options" and "User Fields"
//   open: the statements of each step (the partner's row and one read of the user field labels, the same
//   for every step) and whether a separator list was filled again.
// Prints the times (fastest and median of the rounds), statements and ratio.
//   bench_partner_pages
#include "bench/support/BenchQueryServices.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/BenchTimes.h"
#include "bench/support/CancelEveryBox.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/EDIEditTabPage.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "partner/TPTabPages.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/CompositionRoot.h"
#include "shell/OdbcStatement.h"
#include "tests/editor/EditorHost.h"
#include "tests/support/PartnerFixture.h"
#include "tools/schema/SchemaDdl.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kProfiles = 10000;
constexpr long kPartners = 1000;
constexpr int kRounds = 5;
constexpr int kPartnerKind = 200;
constexpr int kLabelKind = 7;
constexpr int kCoInfoPage = 1;
constexpr int kEDIOptionsPage = 3;
constexpr int kVLProcPage = 4;
constexpr int kUserFieldsPage = 5;
constexpr int kSecurityList = 1418;

void WriteRows(CDatabase& db, const BenchTarget& target, bool postgres, std::vector<std::string>& keys) {
    std::vector<PartnerFixture::Partner> partners;
    for (long p = 1; p <= kPartners; ++p) {
        char nickname[16];
        std::snprintf(nickname, sizeof nickname, "TP%05ld", p);
        partners.push_back({nickname, 'E', "ZZ", nickname, "", ""});
        keys.emplace_back(nickname);
    }
    PartnerFixture(db, target.qualifier, postgres).WritePartners(partners);
    const std::string key =
        postgres ? "'S' || lpad(i::text, 7, '0')" : "'S' || substr('0000000' || i, -7, 7)";
    db.ExecuteSQL(
        "INSERT INTO " + Qualified(target, "EDIPSSP") +
        " (SECID, LOGLOCK) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(kProfiles) + ") SELECT " + key + ", '' FROM n");
    const SchemaDdl ddl(postgres ? SqlDialect::PostgreSQL : SqlDialect::SQLite, target.qualifier);
    for (const std::string& statement : ddl.Statements(SchemaPart::Configuration))
        if (statement.find("EDISCRN") != std::string::npos)
            db.ExecuteSQL(statement);
    for (int n = 1; n <= 10; ++n)
        db.ExecuteSQL("INSERT INTO " + Qualified(target, "EDISCRN") +
                      " (KEYNAME, DATA, SCREEN, LOGLOCK) VALUES ('U" + std::to_string(100 + n) +
                      "', 'User field " + std::to_string(n) + "', 'TPUF', '')");
}

CEDIEditTabPage* Select(CEDIEditTabView& view, int index) {
    if (!view.SelectPage(index))
        return nullptr;
    ui::ProcessPendingEvents();
    return dynamic_cast<CEDIEditTabPage*>(view.GetPage(index));
}

void Run(const char* driver, const BenchTarget& target) {
    const bool postgres = std::string(driver) == "PostgreSQL";
    CDatabase db;
    db.OpenEx(target.connect);
    std::vector<std::string> keys;
    WriteRows(db, target, postgres, keys);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier), "OVX")) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    // The labels are read from the configuration system; here the benchmark's own system holds them.
    BenchQueryServices configuration(&system);
    EditorHost host;
    long statements = 0;
    std::vector<CEDIDatabase*> links{system.GetDatabaseFor(kPartnerKind)};
    if (system.GetDatabaseFor(kLabelKind) != links.front())
        links.push_back(system.GetDatabaseFor(kLabelKind));
    for (CEDIDatabase* link : links)
        link->SetStatementObserver([&](const std::string&) { ++statements; });

    // The security list: each round a fresh editor, whose list has not been read yet, then the plain SELECT:
    // the two alternate, so that a busy machine weighs on both alike.
    std::vector<double> dropDowns;
    std::vector<double> plains;
    long plainRows = 0;
    long dropStatements = 0, listed = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto manager = std::make_unique<CEDIObManager>();
        manager->m_bAutoDelete = FALSE;
        if (!manager->Init(&system, kPartnerKind, nullptr) ||
            !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection({&keys.front()}) ||
            !manager->OnOpenDocument(nullptr)) {
            std::fprintf(stderr, "%s: the partner cannot be opened\n", driver);
            return;
        }
        auto* view = dynamic_cast<CEDIEditTabView*>(manager->GetEditorPages());
        CEDIEditTabPage* page = view != nullptr ? Select(*view, kEDIOptionsPage) : nullptr;
        if (page == nullptr)
            return;
        statements = 0;
        const auto start = BenchClock::now();
        page->SendMessage(WM_COMMAND, MAKEWPARAM(kSecurityList, CBN_DROPDOWN), 0);
        dropDowns.push_back(SecondsSince(start));
        dropStatements = statements;
        listed = dynamic_cast<CComboBox*>(page->GetDlgItem(kSecurityList))->GetCount();
        view->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        const auto plainStart = BenchClock::now();
        plainRows = long(OdbcStatement::Rows(db, "SELECT SECID FROM " + Qualified(target, "EDIPSSP")).size());
        plains.push_back(SecondsSince(plainStart));
    }
    std::printf("%s, first drop-down of the security profile list\n", driver);
    const double dropDown = Fastest(dropDowns), plain = Fastest(plains);
    std::printf("  as the page reads it: %ld entries in %.4f s (median %.4f s), %ld statements\n", listed,
                dropDown, Median(dropDowns), dropStatements);
    std::printf("  plain SELECT of SECID: %ld rows in %.4f s (median %.4f s), 1 statement\n", plainRows,
                plain, Median(plains));
    std::printf("  ratio: %.2f, of the medians %.2f (goal <= 2)\n", dropDown / plain,
                Median(dropDowns) / Median(plains));

    // Move Next through every partner with the four pages open.
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    bool opened =
        manager->Init(&system, kPartnerKind, nullptr) && manager->InitSelectionKeys(nullptr, nullptr, FALSE);
    for (const std::string& key : keys)
        opened = opened && manager->AddSelection({&key});
    opened = opened && manager->OnOpenDocument(nullptr);
    auto* view = opened ? dynamic_cast<CEDIEditTabView*>(manager->GetEditorPages()) : nullptr;
    if (view == nullptr) {
        std::fprintf(stderr, "%s: the partners cannot be opened\n", driver);
        return;
    }
    for (int index : {kCoInfoPage, kEDIOptionsPage, kUserFieldsPage, kVLProcPage})
        Select(*view, index);
    auto* separators = dynamic_cast<CComboBox*>(
        view->GetPage(kVLProcPage)->GetDlgItem(CTPTabPageVLProc::kSegmentDelimiterList));
    std::string firstEntry;
    separators->GetLBText(0, firstEntry);
    long fewest = 1 << 30, most = 0, steps = 0;
    const auto start = BenchClock::now();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        statements = 0;
        view->OnMoveNext();
        ui::ProcessPendingEvents();
        fewest = std::min(fewest, statements);
        most = std::max(most, statements);
        ++steps;
    }
    const double moving = SecondsSince(start);
    std::printf("%s, Move Next through %ld partners with four option pages open\n", driver, steps + 1);
    std::printf("  %.4f s in all, %.2f ms a step; statements a step: %ld to %ld\n", moving,
                1000 * moving / steps, fewest, most);
    std::printf("  separator list after the last step: %d entries (first \"%s\"), the partner shown: %s\n",
                separators->GetCount(), firstEntry.c_str(), view->GetPage(0)->GetDlgItemText(1385).c_str());
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
    manager.reset();
    for (CEDIDatabase* link : links)
        link->SetStatementObserver(nullptr);
    system.Disconnect();
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-partner-pages");
    if (!bench.IsReady())
        return 1;
    ui::StartHeadless();
    ComposeClientParts();
    ui::InstallWindowSeams();
    CancelEveryBox boxes;
    Run("SQLite", SqliteTarget(bench.Path(), "PARTNERPAGES"));
    RunOnPostgres(bench.Path(), "PGPARTNERPAGES",
                  [](const BenchTarget& target) { Run("PostgreSQL", target); });
    return 0;
}
