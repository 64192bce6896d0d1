// Feeds arbitrary bytes to CCopybookParser::Parse through a file and checks the invariants the client
// relies on: a status, the root first, errors at the head of the messages, a loop-free item tree.
#include "copybook/CopybookParser.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <unordered_map>

namespace {
char g_fuzzFile[] = "/tmp/cpyparse_fuzz.XXXXXX";

void RemoveFuzzFile() {
    unlink(g_fuzzFile);
}

// One file for all runs, removed at exit.
const char* FuzzFilePath() {
    static const bool created = [] {
        const int fd = mkstemp(g_fuzzFile);
        if (fd < 0)
            std::abort();
        close(fd);
        std::atexit(RemoveFuzzFile);
        return true;
    }();
    return created ? g_fuzzFile : nullptr;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// Depth-first over the children: meeting an item that is still on the way down means the tree loops.
enum class Mark { OnPath, Done };
void CheckNoLoops(const CCopybookItem* item, std::unordered_map<const CCopybookItem*, Mark>& marks) {
    auto [it, first] = marks.emplace(item, Mark::OnPath);
    if (!first) {
        Check(it->second == Mark::Done);
        return;
    }
    for (const CCopybookItem* child : item->children)
        CheckNoLoops(child, marks);
    marks[item] = Mark::Done;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = FuzzFilePath();
    FILE* file = fopen(path, "wb");
    if (!file)
        std::abort();
    fwrite(data, 1, size, file);
    fclose(file);

    CCopybookParser parser;
    const int status = parser.Parse(path);
    Check(status == parser.status && parser.copybook == nullptr);
    const CopybookItemList& items = *parser.GetItems();
    Check(!items.empty() && items.front()->level == 0);
    bool seenWarning = false;
    for (const auto& message : *parser.GetMessages()) {
        Check(!(message->isError && seenWarning));
        seenWarning = seenWarning || !message->isError;
    }
    Check((status == kStatusError) ==
          (!parser.GetMessages()->empty() && parser.GetMessages()->front()->isError));
    std::unordered_map<const CCopybookItem*, Mark> marks;
    for (const auto& item : items) {
        Check(item->length >= 0);
        CheckNoLoops(item.get(), marks);
    }
    return 0;
}
