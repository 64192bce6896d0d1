// Copybook files for the parser's tests, and a parse with look-ups into its items and messages.
#pragma once

#include "copybook/CopybookParser.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace copybooktest {
// Writes text exactly as given to a new file in the test folder; returns its path.
std::string WriteFile(const std::string& text);
// Writes lines in fixed source format: a sequence number in columns 1-6, then the line from column 7 on
// when it starts with an indicator (* / -), else a blank indicator and the line from column 8 on.
std::string WriteCopybook(const std::vector<std::string>& lines);

struct MessageInfo {
    int messageId;
    bool isError;
    int line;
    std::string token;
    bool operator==(const MessageInfo&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const MessageInfo& m) {
        return out << (m.isError ? "error " : "warning ") << m.messageId << " line " << m.line << " token '"
                   << m.token << "'";
    }
};

// One parse of a copybook given as lines (fixed format).
class ParsedCopybook {
public:
    explicit ParsedCopybook(const std::vector<std::string>& lines);
    static ParsedCopybook FromPath(const std::string& path);

    int status() const { return status_; }
    CCopybookParser& parser() { return *parser_; }
    // The item of that name (the first in the items list), or nullptr.
    const CCopybookItem* Item(const std::string& name) const;
    const CCopybookItem& Root() const { return *parser_->GetItems()->front(); }
    std::vector<std::string> ChildNames(const std::string& name) const;
    std::vector<std::string> ItemNames() const;
    // The messages in list order (newest error first, then the warnings).
    std::vector<MessageInfo> Messages() const;

private:
    ParsedCopybook() = default;
    std::unique_ptr<CCopybookParser> parser_ = std::make_unique<CCopybookParser>();
    int status_ = -1;
};
} // namespace copybooktest
