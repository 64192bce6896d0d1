// Speed of writing the data transformation control string: test-built symbol tables of 1,000, 5,000 and
// 10,000 element records, each element with a name, a string and a real constant, an S block with a move
// in the code, and a variable record for every tenth, written by the builder for platform codes 1 and 3,
// against a plain append of the same pieces of bytes into one preallocated buffer in the same run. The
// report gives the fastest and median of both times over the rounds, the ratio of the fastest, and how
// often the buffers grew.
//   bench_transform_image [rounds=N]
#include "bench/support/BenchTimes.h"
#include "compile/language/MapCSModel.h"
#include "compile/transform/MapCSBuilder.h"
#include "compile/transform/TargetPlatform.h"

#include <algorithm>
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

std::vector<CMapCSSymbol> Symbols(int count) {
    std::vector<CMapCSSymbol> symbols(count);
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
    }
    return symbols;
}

Result Build(const std::vector<CMapCSSymbol>& symbols, const std::vector<CMapCSDocument>& documents) {
    const auto start = Clock::now();
    CMapCSConstPool constants;
    CMapCSElementTable source;
    CMapCSElementTable target;
    CMapCSVariableTable variables;
    CMapCSCodeBuffer code;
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
        if (symbol.elementIndex % 10 == 0)
            variables.AddVariableRecord(symbol.uniqueName, 5, 1, 70);
    }
    code.EmitEnd();
    CMapCSBuilder builder("BENCHMAP", documents, constants, source, target, variables, code);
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

int RoundsArgument(int argc, char** argv) {
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument.starts_with("rounds="))
            return std::max(1, std::atoi(argument.substr(7).data()));
    }
    return 21;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = RoundsArgument(argc, argv);
#if defined(__GLIBC__)
    // Freed blocks stay with the process between rounds: otherwise the C library hands them back to the
    // system and every round pays first-touch page faults on whichever side allocated last, which on a
    // busy or virtual machine outweighs the writing being measured.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
#endif
    const std::vector<CMapCSDocument> documents = {{0, "F", "DICT", "ORDERS", 0, 0},
                                                   {1, "X", "DICT", "ORDERS", 1, 0}};
    std::printf("%d rounds\n", rounds);
    std::printf("%8s %4s %10s %12s %12s %12s %12s %7s %14s\n", "records", "code", "bytes", "builder min",
                "builder med", "plain min", "plain med", "ratio", "reallocations");
    for (const int32_t platform : {kTargetHexFloat, kTargetLittleEndian}) {
        SetTargetPlatform(platform);
        for (const int count : {1000, 5000, 10000}) {
            const std::vector<CMapCSSymbol> symbols = Symbols(count);
            std::vector<double> ours;
            std::vector<double> plain;
            Result image;
            for (int round = 0; round < rounds; ++round) {
                image = Build(symbols, documents);
                ours.push_back(image.seconds * 1e3);
                plain.push_back(PlainAppend(symbols, image.bytes).seconds * 1e3);
            }
            std::printf("%8d %4d %10zu %12.3f %12.3f %12.3f %12.3f %7.2f %14zu\n", count, platform,
                        image.bytes, Fastest(ours), Median(ours), Fastest(plain), Median(plain),
                        Fastest(ours) / Fastest(plain), image.reallocations);
        }
    }
    return 0;
}
