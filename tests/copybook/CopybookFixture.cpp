/*
 * Writes copybooks to numbered files in the test folder, parses them and copies out the results in
 * a form the tests can compare. Lines go through WriteCopybook to WriteFile and from there to the
 * parser; a file written by hand enters through FromPath. The look-ups read the parser's own
 * lists, so item pointers are good just as long as the ParsedCopybook lives.
 */
#include "tests/copybook/CopybookFixture.h"

#include "tests/support/TestEnvironment.h"

#include <fstream>

namespace copybooktest {
std::string WriteFile(const std::string& text) {
    // Gives each call its own file name within the process.
    static int counter = 0;
    std::string path = testenv::Root() + "/copybook" + std::to_string(++counter) + ".cbl";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the parser opens it. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string WriteCopybook(const std::vector<std::string>& lines) {
    std::string text;
    int sequence = 0;
    for (const std::string& line : lines) {
        char number[16];
        // Numbers run 000100, 000200 and so on.
        std::snprintf(number, sizeof number, "%06d", sequence += 100);
        const bool indicator = !line.empty() && (line[0] == '*' || line[0] == '/' || line[0] == '-');
        text += std::string(number) + (indicator ? "" : " ") + line + "\n";
    }
    return WriteFile(text);
}

ParsedCopybook::ParsedCopybook(const std::vector<std::string>& lines) {
    status_ = parser_->Parse(WriteCopybook(lines).c_str());
}

ParsedCopybook ParsedCopybook::FromPath(const std::string& path) {
    ParsedCopybook parsed;
    parsed.status_ = parsed.parser_->Parse(path.c_str());
    return parsed;
}

const CCopybookItem* ParsedCopybook::Item(const std::string& name) const {
    for (const auto& item : *parser_->GetItems()) {
        if (item->name == name)
            return item.get();
    }
    return nullptr;
}

std::vector<std::string> ParsedCopybook::ChildNames(const std::string& name) const {
    std::vector<std::string> names;
    // The root item has an empty name, so an empty argument means the root. An unknown name gives
    // an empty list, not a failure.
    const CCopybookItem* item = name.empty() ? &Root() : Item(name);
    if (item) {
        for (const CCopybookItem* child : item->children)
            names.push_back(child->name);
    }
    return names;
}

std::vector<std::string> ParsedCopybook::ItemNames() const {
    std::vector<std::string> names;
    for (const auto& item : *parser_->GetItems())
        names.push_back(item->name);
    return names;
}

std::vector<MessageInfo> ParsedCopybook::Messages() const {
    std::vector<MessageInfo> messages;
    for (const auto& m : *parser_->GetMessages())
        messages.push_back({m->messageId, m->isError != 0, m->line, m->token});
    return messages;
}
} // namespace copybooktest
