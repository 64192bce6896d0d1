// The library-wide working state of a parse: one parse runs at a time in the process, on the current
// parser object.
#pragma once

#include "copybook/CopybookParser.h"
#include "copybook/GroupLengths.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

enum class CopybookStartCondition { Normal, DoubleQuoted, Apostrophe, Picture };

// The scanner's and the token filter's state; reset for every parse.
struct CopybookScanState {
    std::string line;    // the kept text of the line being scanned
    size_t position = 0; // next character of line to scan
    CopybookStartCondition condition = CopybookStartCondition::Normal;
    bool endFlag = false;
    bool skipMode = false;
    int32_t lastInteger = 0;
    std::string tokenText; // text of the last token, valid until the next one
};

struct CopybookState {
    CCopybookParser* parser = nullptr;
    std::unique_ptr<CCopybookItem> currentItem; // the entry being built
    std::unordered_map<std::string, CCopybookItem*> nameMap;
    std::vector<std::unique_ptr<CCopybookItem>> pendingWrappers;
    CCopybookItem* redefinesRecord = nullptr;
    int lineCounter = 1;
    CopybookScanState scan;

    // Items of the items list that can still become a parent, with rising levels: the last item with a
    // level below L is always among them, so finding a parent does not walk the whole list.
    std::vector<CCopybookItem*> openItems;
    // The FILLER-SIZE-... names among each item's children, so that a clash is found without a scan.
    std::unordered_map<const CCopybookItem*, std::unordered_set<std::string>> childNames;
    // Per base name, the first number MakeUniqueItemName has not yet found taken (names are never removed
    // from the name map during a parse, so smaller numbers stay taken).
    std::unordered_map<std::string, int> uniqueNameNext;
    // The groups' summed lengths, which SYNC slack needs for every synchronized item.
    GroupLengths groupLengths;

    // Empties everything but the parser link.
    void Clear();
};

CopybookState& State();

// Record a message on the current parser; status 7 when it cannot be stored.
void AddCopybookError(int messageId, const std::string& token, int line);
void AddCopybookWarning(int messageId, const std::string& token, int line);
