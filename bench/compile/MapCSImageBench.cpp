// Speed of writing the data transformation control string: test-built symbol tables of 1,000, 5,000 and
// 10,000 element records, each element with a name, a string and a real constant, an S block with a move
// in the code, and a variable record for every tenth, written by the builder for platform codes 1 and 3,
// against a plain append of the same pieces of bytes into one preallocated buffer in the same run. Before
// writing, the builder is told the sections' sizes that the symbol table knows (records of each side,
// variable records, constants, texts and code), as a compile tells it from its model; estimate=P gives
// it P percent of them instead, to show the growth past a short figure. The report gives the fastest and
// median of both times over the rounds, the ratio of the fastest, and how often the buffers moved.
//   bench_transform_image [rounds=N] [estimate=P]
#include "bench/support/BenchTimes.h"
#include "compile/language/MapCSModel.h"
#include "compile/transform/MapCSBuilder.h"
#include "compile/transform/TargetPlatform.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

struct Result {
    double seconds = 0;
    std::size_t bytes = 0;
    std::size_t reallocations = 0;
};

bool HasVariable(const CMapCSSymbol& symbol) {
    return symbol.elementIndex % 10 == 0;
}

// The symbols with the figures that a compile's symbol table and variable list keep as entries are added.
struct SymbolTable {
    std::vector<CMapCSSymbol> symbols;
    std::array<int32_t, 2> records = {0, 0};
    std::size_t nameLength = 0;
    int32_t variables = 0;
};

SymbolTable Symbols(int count) {
    SymbolTable table;
    std::vector<CMapCSSymbol>& symbols = table.symbols;
    symbols.resize(count);
    for (int k = 0; k < count; ++k) {
        CMapCSSymbol& s = symbols[k];
        s.targetSide = k % 2 == 1;
        s.elementIndex = k / 2;
        s.hasRecord = true;
        s.uniqueName = "ELEMENT" + std::to_string(k);
        s.dataType = "C";
        s.nodeKind = 6;
        s.recordPosition = k / 2;
        s.documentPosition = 0;
        if (k >= 2)
            s.recordParent = &symbols[k % 2];
        ++table.records[s.targetSide ? 1 : 0];
        table.nameLength += s.uniqueName.size();
        table.variables += HasVariable(s) ? 1 : 0;
    }
    return table;
}

// What Build below writes for the table, from its figures alone, taken percent to a hundred.
CMapCSSectionSizes ExpectedSizes(const SymbolTable& table, int percent) {
    constexpr std::size_t kJumpAndEnd = 20;
    constexpr std::size_t kBlockAndMove = 44;
    const std::size_t count = table.symbols.size();
    CMapCSSectionSizes sizes;
    sizes.elementRecords = table.records;
    sizes.variableRecords = table.variables;
    sizes.constants = static_cast<int32_t>(2 * count);
    sizes.codeBytes = kJumpAndEnd + kBlockAndMove * count;
    // Each name as a string constant and as an element name (16-bit units and a zero unit), a real each,
    // alignment.
    sizes.dataBytes = 2 * 2 * (table.nameLength + count) + sizeof(double) * count + 3;
    const auto part = [percent](auto figure) {
        return static_cast<decltype(figure)>(figure * percent / 100);
    };
    for (int32_t& records : sizes.elementRecords)
        records = part(records);
    sizes.variableRecords = part(sizes.variableRecords);
    sizes.constants = part(sizes.constants);
    sizes.codeBytes = part(sizes.codeBytes);
    sizes.dataBytes = part(sizes.dataBytes);
    return sizes;
}

Result Build(const SymbolTable& table, const std::vector<CMapCSDocument>& documents, int estimatePercent) {
    const std::vector<CMapCSSymbol>& symbols = table.symbols;
    const auto start = Clock::now();
    CMapCSConstPool constants;
    CMapCSElementTable source;
    CMapCSElementTable target;
    CMapCSVariableTable variables;
    CMapCSCodeBuffer code;
    CMapCSBuilder builder("BENCHMAP", documents, constants, source, target, variables, code);
    builder.ReserveSections(ExpectedSizes(table, estimatePercent));
    const int jump = code.EmitJump(0);
    code.PatchJump(code.GetLength(), jump, 0);
    for (const CMapCSSymbol& symbol : symbols) {
        const CMapCSInstrOperand element{static_cast<int16_t>(symbol.targetSide ? 2 : 1), 0,
                                         symbol.elementIndex};
        const int begin = code.EmitBeginS(element, 0);
        const int text = constants.AddString(symbol.uniqueName);
        constants.AddReal(symbol.elementIndex * 0.25);
        code.EmitMove(element, {5, 0, text});
        code.PatchJump(code.GetLength(), begin, 1);
        if (HasVariable(symbol))
            variables.AddVariableRecord(symbol.uniqueName, 5, 1, 70);
    }
    code.EmitEnd();
    for (const CMapCSSymbol& symbol : symbols)
        builder.EmitElementRecord(symbol);
    if (!builder.WriteHeader())
        std::fprintf(stderr, "the image was refused\n");
    Result result;
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.bytes = builder.GetImageSize();
    for (const CMapCSByteBuffer* buffer :
         {&constants.GetDescriptors(), &constants.GetData(), &source.GetRecords(), &target.GetRecords(),
          &variables.GetRecords(), &code.GetBuffer(), &builder.GetImage()})
        result.reallocations += buffer->GetReallocations();
    return result;
}

// The same pieces (record heads, operands, descriptors, texts, records) copied into one block of the
// image's size, allocated beforehand: what a program that knew every size in advance would write.
Result PlainAppend(const std::vector<CMapCSSymbol>& symbols, std::size_t imageBytes) {
    const auto start = Clock::now();
    auto block = std::make_unique_for_overwrite<uint8_t[]>(imageBytes);
    std::size_t used = 0;
    const auto append = [&](const void* bytes, std::size_t count) {
        std::memcpy(block.get() + used, bytes, count);
        used += count;
    };
    const uint8_t head[20] = {0xFF, 0xFF, 0x00, 0x03};
    const uint8_t descriptor[16] = {0, 0, 0, 8};
    const uint8_t record[80] = {};
    uint16_t units[64];
    const double real = 0.25;
    append(head, 12);
    for (const CMapCSSymbol& symbol : symbols) {
        append(head, 20);
        append(descriptor, 16);
        const std::size_t length = std::min<std::size_t>(symbol.uniqueName.size(), 63);
        for (std::size_t k = 0; k <= length; ++k)
            units[k] = k < length ? static_cast<uint8_t>(symbol.uniqueName[k]) : 0;
        append(units, 2 * (length + 1));
        append(descriptor, 16);
        append(&real, 8);
        append(head, 8);
        append(head, 16);
        if (symbol.elementIndex % 10 == 0)
            append(record, 80);
        append(record, 36);
        append(units, 2 * (length + 1));
    }
    // The block is freed unread, so without this the compiler may drop the writes (and the allocation)
    // and time nothing.
    asm volatile("" : : "r"(block.get()) : "memory");
    Result result;
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.bytes = used;
    return result;
}

// The value of name=N among the arguments, at least `least`, or the fallback.
int NumberArgument(int argc, char** argv, std::string_view name, int fallback, int least) {
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=')
            return std::max(least, std::atoi(argument.substr(name.size() + 1).data()));
    }
    return fallback;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = NumberArgument(argc, argv, "rounds", 21, 1);
    const int estimate = NumberArgument(argc, argv, "estimate", 100, 0);
#if defined(__GLIBC__)
    // Freed blocks stay with the process between rounds: otherwise the C library hands them back to the
    // system and every round pays first-touch page faults on whichever side allocated last, which on a
    // busy or virtual machine outweighs the writing being measured.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
#endif
    const std::vector<CMapCSDocument> documents = {{0, "F", "DICT", "ORDERS", 0, 0},
                                                   {1, "X", "DICT", "ORDERS", 1, 0}};
    std::printf("%d rounds, sections told %d%% of their sizes\n", rounds, estimate);
    std::printf("%8s %4s %10s %12s %12s %12s %12s %7s %14s\n", "records", "code", "bytes", "builder min",
                "builder med", "plain min", "plain med", "ratio", "reallocations");
    for (const int32_t platform : {kTargetHexFloat, kTargetLittleEndian}) {
        SetTargetPlatform(platform);
        for (const int count : {1000, 5000, 10000}) {
            const SymbolTable table = Symbols(count);
            std::vector<double> ours;
            std::vector<double> plain;
            Result image;
            for (int round = 0; round < rounds; ++round) {
                image = Build(table, documents, estimate);
                ours.push_back(image.seconds * 1e3);
                plain.push_back(PlainAppend(table.symbols, image.bytes).seconds * 1e3);
            }
            std::printf("%8d %4d %10zu %12.3f %12.3f %12.3f %12.3f %7.2f %14zu\n", count, platform,
                        image.bytes, Fastest(ours), Median(ours), Fastest(plain), Median(plain),
                        Fastest(ours) / Fastest(plain), image.reallocations);
        }
    }
    return 0;
}
