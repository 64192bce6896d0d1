// cpydump: parses a COBOL copybook with libcpyparse and prints the status, every item and every message.
//   cpydump COPYBOOK
// Exit code: 0 for status 0, 1 otherwise, 2 for a wrong command line.
#include "copybook/CopybookMessageTexts.h"
#include "copybook/CopybookParser.h"

#include <cstdio>
#include <string>

namespace {
std::string_view MessageText(int id) {
    for (const CopybookMessageText& entry : kCopybookMessageTexts) {
        if (entry.id == id)
            return entry.text;
    }
    return {};
}

// The parser's messages start "Line %d" and end with the token's %s; the file messages' codes are not
// carried by the message, so their texts are shown as stored.
std::string FormatMessage(const CCopybookMessage& message) {
    const std::string_view text = MessageText(message.messageId);
    if (!text.starts_with("Line %d"))
        return std::string(text);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 'd' || text[i + 1] == 's')) {
            out += text[i + 1] == 'd' ? std::to_string(message.line) : message.token;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

const char* DisplayName(const CCopybookItem& item) {
    return item.name.empty() ? "(root)" : item.name.c_str();
}

std::string ChildNames(const CCopybookItem& item) {
    std::string names;
    for (const CCopybookItem* child : item.children)
        names += (names.empty() ? "" : ",") + child->name;
    return names;
}

void PrintItem(const CCopybookItem& item) {
    std::printf("%s level=%d kind=%d type=%s length=%d occurs=%d id=%s picture=%s redefines=%s line=%d "
                "flags=0x%08x parent=%s children=%s\n",
                DisplayName(item), item.level, item.kind, item.dataType, item.length, item.occurs,
                item.idText.c_str(), item.picture.c_str(), item.redefines.c_str(), item.line, item.flags,
                item.parent ? DisplayName(*item.parent) : "-", ChildNames(item).c_str());
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cpydump COPYBOOK\n");
        return 2;
    }
    CCopybookParser parser;
    const int status = parser.Parse(argv[1]);
    std::printf("status %d\n", status);
    std::printf("items %zu\n", parser.GetItems()->size());
    for (const auto& item : *parser.GetItems())
        PrintItem(*item);
    std::printf("messages %zu\n", parser.GetMessages()->size());
    for (const auto& message : *parser.GetMessages()) {
        std::printf("%s %d line %d token \"%s\": %s\n", message->isError ? "error" : "warning",
                    message->messageId, message->line, message->token.c_str(),
                    FormatMessage(*message).c_str());
    }
    return status == 0 ? 0 : 1;
}
