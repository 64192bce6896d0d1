// The page registry: which pages the editor of each page kind shows, in which order, under which titles,
// and which page opens first for a new and for an existing object. The rows are searched in table order;
// the first row of a kind wins.
#pragma once

#include "platform/base/Types.h"

#include <span>

// One page: the page class (by its run-time class name), its dialog template and its tab title.
struct PageRegistryPage {
    const char* className;
    UINT dialogId;
    const char* title;
};

struct PageRegistryRow {
    int kind;
    std::span<const PageRegistryPage> pages;
    int startPageNew;
    int startPageExisting;
};

std::span<const PageRegistryRow> PageRegistry();
// The first row of the kind, or nullptr.
const PageRegistryRow* FindPageRegistryRow(int kind);
