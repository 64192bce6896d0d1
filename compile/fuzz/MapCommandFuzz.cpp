// Feeds arbitrary bytes as one mapping command, its rows joined, to what the map editor runs on a stored
// command when it opens a map: the tokenizer to the end of the line, the syntax check and the display form.
// Nothing may crash, overflow the stack, hang or read out of bounds, however deep the text nests.
#include "compile/language/MapCmdMessageSink.h"
#include "compile/language/MapCmdProcessor.h"
#include "compile/language/MapCmdTokenizer.h"
#include "resources/strings/StringTables.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Errors are formatted as the editor would show them, then dropped.
class DiscardingSink : public IMapCmdMessageSink {
public:
    void ReportMessage(const char*, int, UINT id, const std::string& argument) override {
        FormatMapCmdMessage(id, argument);
    }
};

// Every call to the tokenizer consumes input or ends, so the end of the line must come.
void TokenizeToTheEnd(const std::string& text) {
    CMapCmdTokenizer tokenizer(text, 0, 1);
    CMapCmdToken token;
    for (std::size_t call = 0; call <= text.size() + 1; ++call) {
        if (!tokenizer.NextToken(token) || token.GetKind() == kTokEndOfLine)
            return;
    }
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static DiscardingSink sink;
    static const bool ready = [] {
        InstallClientStrings();
        SetMapCmdMessageSink(&sink);
        return true;
    }();
    (void)ready;

    const std::string text(reinterpret_cast<const char*>(data), size);
    TokenizeToTheEnd(text);
    CMapCmdProcessor processor(nullptr, 1);
    processor.ValidateCommandText(text);
    processor.GetMessage();
    processor.ToDisplayForm(text);
    return 0;
}
