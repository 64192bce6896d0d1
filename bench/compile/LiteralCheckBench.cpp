// Speed of the host literal checks: a realistic mix of literals (conditions, variables, error literals,
// envelope literals, text) checked through the literal validator with the host value checks, as the
// data-format field and element editors check them, against a plain pass over the same literals doing the
// upper-casing and the character-set scan that the checks ask of the EDITS service. Both run on 10,000
// and 100,000 literals; the report gives both times, checks per second and the ratio.
#include "compile/literal/HostLiteralEditUnit.h"
#include "compile/literal/ValidateLiteral.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Sample {
    const char* field;
    const char* literal;
    char kind;
};

constexpr Sample kMix[] = {
    {"", "&IF(QTY > 0 AND STATUS NE 'X') 'Y'", 'S'},
    {"", "&SET ORDERNO,1,*", 'S'},
    {"", "&SAVE TOTAL", 'R'},
    {"", "&ERR(1,100,200,'MISSING VALUE')", 'S'},
    {"SENDER", "&ISA06", 'R'},
    {"CONTROL", "&GS06", 'R'},
    {"", "'ORDERS'", 'S'},
    {"PODATE", "&DATE", 'S'},
    {"ORDERNO", "&IFDATA &SET FLAG", 'S'},
    {"", "&E(AMOUNT * 100 / RATE)", 'S'},
    {"QTY", "", 'S'},
    {"", "&ASSERT1(COUNT <= 99) 'N'", 'S'},
};

std::vector<LiteralRecord> Literals(std::size_t count) {
    std::vector<LiteralRecord> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Sample& sample = kMix[i % std::size(kMix)];
        records.push_back(MakeLiteralRecord("", sample.field, "AN", {}, sample.literal, sample.kind));
    }
    return records;
}

constexpr std::string_view kAllowed =
    "0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz!@#$%&*()_-+=':;<,>.?/";

// The upper-casing and character-set scan of each literal, nothing else.
std::size_t PlainPass(const std::vector<LiteralRecord>& records) {
    std::size_t refused = 0;
    for (const LiteralRecord& record : records) {
        char upper[sizeof record.literal];
        std::transform(record.literal, record.literal + sizeof upper, upper,
                       [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
        refused += std::any_of(upper, upper + sizeof upper, [](char c) {
            return c != ' ' && c != '\0' && kAllowed.find(c) == kAllowed.npos;
        });
    }
    return refused;
}

std::size_t Checked(const std::vector<LiteralRecord>& records) {
    CValidateLiteral validator;
    std::size_t accepted = 0;
    for (const LiteralRecord& record : records)
        accepted += validator.Validate(record) ? 1 : 0;
    return accepted;
}

template <class Run> double Seconds(Run&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main() {
    SetLiteralEditUnit(&RunHostLiteralEdits);
    double perLiteral[2] = {};
    int run = 0;
    for (const std::size_t count : {std::size_t(10000), std::size_t(100000)}) {
        const std::vector<LiteralRecord> records = Literals(count);
        std::size_t accepted = 0;
        std::size_t refused = 0;
        const double checks = Seconds([&] { accepted = Checked(records); });
        const double plain = Seconds([&] { refused = PlainPass(records); });
        if (accepted != count || refused != 0) {
            std::printf("a literal of the mix was refused (%zu of %zu accepted)\n", accepted, count);
            return 1;
        }
        std::printf("%6zu literals: checks %8.2f ms (%9.0f checks/s), plain pass %7.2f ms (%10.0f/s), "
                    "ratio %.2f\n",
                    count, checks * 1000, double(count) / checks, plain * 1000, double(count) / plain,
                    checks / plain);
        perLiteral[run++] = checks / double(count);
    }
    std::printf("time per check, 100,000 against 10,000: %.2f (1.00 is linear)\n",
                perLiteral[1] / perLiteral[0]);
    return 0;
}
