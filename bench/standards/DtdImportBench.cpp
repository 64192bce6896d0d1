// Importing a DTD file of 20,000 lines as an XML DTD (the file read into text rows and the object saved,
// as the import command does once its dialog is answered) against a prepared INSERT loop of the same rows
// in one transaction, on SQLite and on the PostgreSQL server of the pg tests. Prints the times and the ratio.
//   bench_dtd_import
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/CancelEveryBox.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/ObjectFactory.h"
#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "exchange/EIFile.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "shell/CompositionRoot.h"
#include "shell/OdbcStatement.h"
#include "standards/DtdTextRows.h"
#include "standards/XMLDTDHeaderObject.h"
#include "standards/XmlDtdKinds.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Times the same DTD text going into EDIDTD twice: first through the object manager reading
// big.dtd, then by a bare INSERT loop over the text in memory. The file is written once, and each
// database then gets its own pair of runs, with the dictionary row XD added before the system
// opens. The two copies differ by name, BIGDTD and PLAINDTD, so both can stand in the table at
// once. Opening the connections and initialising the manager stay outside the clocks.
constexpr int kLines = 20000;

// The import dialog's answer: the DTD's dictionary and name.
class AnsweredDtd : public CXMLDTDHeaderObject {
public:
    // Writes the answer straight into the header row. The dictionary has to match the EDIXMLDICT
    // row inserted in Run, and the name has to match the one Run counts afterwards.
    BOOL OnImportExisting(const std::string&, void*, CEDIObRow* row) override {
        const std::string dictionary = "XD";
        const std::string name = "BIGDTD";
        return row->SetValue(dtdkind::kDtdDictField, tcText, &dictionary, FALSE, TRUE) &&
               row->SetValue(dtdkind::kDtdNameField, tcText, &name, FALSE, TRUE);
    }
};

// Declarations of ordinary length, every tenth one a long comment that takes two rows.
std::string DtdText() {
    std::ostringstream text;
    for (int line = 1; line <= kLines; ++line) {
        if (line % 10 == 0)
            text << "<!-- " << std::string(300, 'c') << " -->\n";
        else
            text << "<!ELEMENT e" << line << " (a" << line << ", b" << line << "*, c" << line << "?)>\n";
    }
    return text.str();
}

double ImportThroughObject(CEDILogicalDB& system, const std::string& path, bool& ok) {
    CEDIObManager manager;
    // The manager is a local, destroyed at the end of this scope, so automatic deletion is
    // switched off before anything else is done with it.
    manager.m_bAutoDelete = FALSE;
    CEIFile file;
    ok = manager.Init(&system, dtdkind::kDtd, nullptr) && file.OpenPath(path, FALSE);
    const auto start = BenchClock::now();
    // A failed set-up skips the import, and the time returned is then close to zero. The caller
    // must read ok before trusting the seconds.
    ok = ok && manager.ImportObjectFile(&file, path);
    const double seconds = SecondsSince(start);
    file.Close();
    return seconds;
}

// Splits the text with the same SplitLine helper the stored rows need, and counts that work in its
// time. The header row, all text rows and the commit share one transaction, and rows returns the
// number of rows inserted.
double InsertPlain(CDatabase& db, const std::string& qualifier, const std::string& text, long& rows) {
    const std::string prefix = qualifier.empty() ? "" : qualifier + ".";
    const auto start = BenchClock::now();
    db.BeginTrans();
    OdbcStatement(db, "INSERT INTO " + prefix + "EDIDTDHDR (DICT, NAME) VALUES ('XD', 'PLAINDTD')").Execute();
    OdbcStatement insert(db, "INSERT INTO " + prefix +
                                 "EDIDTD (NAME, DICT, SEQNO, DATA, CONT) VALUES ('PLAINDTD', 'XD', ?, ?, ?)");
    rows = 0;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        // The newline stays with its line, and a last line without one runs to the end of the
        // text. Since next is always beyond begin, the loop ends.
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        for (const auto& part : dtdtext::SplitLine(std::string_view(text).substr(begin, next - begin)))
            insert.Execute({std::to_string(++rows), std::string(part.data), part.continued ? "1" : ""});
        begin = next;
    }
    db.CommitTrans();
    return SecondsSince(start);
}

void Run(const char* driver, const BenchTarget& target, const std::string& path, const std::string& text) {
    CDatabase db;
    db.OpenEx(target.connect);
    const std::string prefix = target.qualifier.empty() ? "" : target.qualifier + ".";
    OdbcStatement(db, "INSERT INTO " + prefix + "EDIXMLDICT (DICT, DESCRIPT) VALUES ('XD', '')").Execute();
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier))) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    bool ok = false;
    const double ours = ImportThroughObject(system, path, ok);
    // Counted through db rather than through the system that did the import, so the figure shows
    // what reached the table. COUNT gives one row even for no matches, which makes at(0) valid.
    const std::string stored =
        OdbcStatement::Rows(db, "SELECT COUNT(*) FROM " + prefix + "EDIDTD WHERE NAME = ?", {"BIGDTD"})
            .at(0)
            .at(0);
    long rows = 0;
    const double plain = InsertPlain(db, target.qualifier, text, rows);
    std::printf("%s\n", driver);
    std::printf("  DTD of %d lines imported (read into text rows and saved): %s rows in %.3f s%s\n", kLines,
                stored.c_str(), ours, ok ? "" : " (FAILED)");
    std::printf("  prepared INSERT loop of the same rows in one transaction: %ld rows in %.3f s\n", rows,
                plain);
    std::printf("  ratio: %.2f\n", ours / plain);
    system.Disconnect();
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-dtdimport");
    if (!bench.IsReady())
        return 1;
    ComposeClientParts();
    // Must come before Run, whose manager works with the object class registered for this kind.
    RegisterObjectClass(GetObjectClassName(dtdkind::kDtd),
                        [] { return static_cast<CEDIObject*>(new AnsweredDtd); });
    CancelEveryBox boxes;
    const std::string text = DtdText();
    const std::string path = bench.Path() + "/big.dtd";
    // The temporary stream is flushed and closed at the end of this statement, before Run reads
    // the file. Binary mode keeps each newline a single byte, so the file and the text in memory
    // are identical.
    std::ofstream(path, std::ios::binary) << text;
    Run("SQLite", SqliteTarget(bench.Path(), "DTDIMPORT"), path, text);
    RunOnPostgres(bench.Path(), "PGDTDIMPORT",
                  [&](const BenchTarget& target) { Run("PostgreSQL", target, path, text); });
    return 0;
}
