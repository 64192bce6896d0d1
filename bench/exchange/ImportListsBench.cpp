// Scan speed of an import file: the record index and the object lists of a 100,000-record tagged file
// (code lists with their entries, standards with their transactions), against a plain std::getline pass
// over the same file. Prints both times, records per second and the ratio.
//   bench_import_lists [REPEATS]
#include "exchange/EIFile.h"
#include "resources/strings/StringTables.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
// A lower bound, tested only between objects, so the last object is written whole. A code list
// adds 42 lines and a standard 22, so the header line, 1,562 pairs of 64 and one more code list
// end the file at 100,011 lines.
constexpr int kRecords = 100000;

std::string WriteImportFile() {
    // mkstemp overwrites the X's in place, so this must be a writable array; afterwards it holds
    // the real file name.
    char path[] = "/tmp/import_lists_bench.XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        std::exit(1);
    // Only the unique name is needed: the stream below opens the empty file again by path.
    close(fd);
    std::ofstream file(path, std::ios::binary);
    file << "0C1ADMIN   240131101500ENU010401000000\r\n";
    int records = 1;
    for (int object = 0; records < kRecords; ++object) {
        const std::string id = std::to_string(object);
        if (object % 2 == 0) {
            file << "8B1  TBLID(T" << id << ")  TBLDSC(Code list " << id
                 << ")  FLAGS(00)  KEYLN(8)  RECLN(43)"
                 << "  TBLTYPE(V)  FLD1LEN(035)  FLD1TYPE(AN)\r\n";
            for (int entry = 0; entry < 40; ++entry)
                file << "8B2  TBLID(T" << id << ")  VAR1(V" << entry << ")  VAR2(Value number " << entry
                     << " of list " << id << ")\r\n";
            records += 41;
        } else {
            file << "1Y1  STDID(S" << id << ")  AGENCY(X)  VERSION(004010)  DESCRIPT(Standard " << id
                 << ")\r\n";
            for (int transaction = 0; transaction < 20; ++transaction)
                file << "1Y2  STDID(S" << id << ")  STDTRID(" << 800 + transaction << ")  FNGRPID(PO)"
                     << "  DESCRIPT(Transaction " << transaction << ")\r\n";
            records += 21;
        }
        file << "000\r\n";
        ++records;
    }
    // The stream's destructor flushes and closes the file on return, so the caller can read it in
    // full.
    return path;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Returns the lowest time of the passes, the one least disturbed by other load. With repeats below
// 1 nothing runs and the result stays 1e30.
template <typename Run> double BestSeconds(int repeats, Run run) {
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}
} // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is no number, which is raised to one pass.
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    InstallClientStrings();
    const std::string path = WriteImportFile();

    std::size_t indexed = 0;
    std::size_t objects = 0;
    const double scan = BestSeconds(repeats, [&] {
        // A new object in each pass, so each time includes opening the file and building both from
        // the start.
        CEIFile file;
        if (!file.OpenExisting(path) || !file.BuildRecordIndex() || !file.BuildObjectList())
            std::exit(1);
        indexed = file.GetRecordIndex().size();
        objects = file.GetObjectList().size();
    });

    std::size_t lines = 0;
    const double plain = BestSeconds(repeats, [&] {
        std::ifstream file(path, std::ios::binary);
        std::string line;
        // Without this reset the count would add up over the passes, to 500,055 after five.
        lines = 0;
        while (std::getline(file, line))
            ++lines;
    });

    std::printf("import file: %zu lines, %zu index entries, %zu listed objects\n", lines, indexed, objects);
    // Both rates divide the same getline count, so they compare directly.
    std::printf("record index + object lists: %.4f s (%.0f records/s)\n", scan, double(lines) / scan);
    std::printf("std::getline pass:            %.4f s (%.0f records/s)\n", plain, double(lines) / plain);
    std::printf("ratio (lists / getline):      %.2f\n", scan / plain);
    unlink(path.c_str());
    return 0;
}
