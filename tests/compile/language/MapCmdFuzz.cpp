// Fuzz target of the command language. The input is a command tree in lines: the first byte of each line
// picks the node's SUBTYPE and whether it nests under the previous node, the rest is the command text.
// Each line is tokenized, validated and shown in display form; then the whole tree compiles over the
// sample map. Nothing may crash, hang or read out of bounds, whatever the text.
#include "compile/language/MapCmdProcessor.h"
#include "compile/language/MapCmdTokenizer.h"
#include "resources/strings/StringTables.h"
#include "tests/compile/language/SampleMap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

class DiscardingSink : public IMapCmdMessageSink {
public:
    void ReportMessage(const char*, int, UINT id, const std::string& argument) override {
        FormatMapCmdMessage(id, argument);
    }
};

void TokenizeAll(const std::string& line) {
    CMapCmdTokenizer tokenizer(line, 0, 1);
    CMapCmdToken token;
    for (std::size_t guard = 0; guard <= line.size() + 1; ++guard) {
        if (tokenizer.NextToken(token) && token.GetKind() == kTokEndOfLine) {
            return;
        }
    }
    __builtin_trap(); // every call consumes input, so the end token must come
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        InstallClientStrings();
        return true;
    }();
    (void)ready;
    DiscardingSink sink;
    SetMapCmdMessageSink(&sink);

    static constexpr const char* kSubTypes[] = {"", "C", "D", "E", "F", "Q", "O", "G"};
    ModelDouble model;
    sample_map::Build(model);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    int nextId = 100;
    int previous = 2;
    for (std::size_t start = 0; start < input.size();) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) {
            end = input.size();
        }
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        const unsigned char selector = line.empty() ? 0 : static_cast<unsigned char>(line[0]);
        const std::string text(line.empty() ? line : line.substr(1));

        TokenizeAll(text);
        CMapCmdProcessor validator(nullptr, selector & 0x10);
        validator.ValidateCommandText(text);
        validator.ToDisplayForm(text);

        const int parent = (selector & 0x08) && previous != 2 ? previous : 2;
        model.AddNode(nextId, parent, "C", kSubTypes[selector & 0x07], text);
        previous = nextId++;
    }
    model.Walk(2, model.SymbolOf(sample_map::kSource, "\\Doc\\Rec"));
    CMapCmdProcessor variables(&model, 0);
    int entry = 0;
    int exit = 0;
    variables.EmitScopedVariableBlocks(entry, exit);
    variables.EmitLocalVariableInit();
    model.code.Disassemble();
    SetMapCmdMessageSink(nullptr);
    return 0;
}
