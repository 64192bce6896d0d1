// Linking finished entries into the item tree, and the final classification pass.
#include "copybook/CopybookItemTree.h"

#include "copybook/CopybookParser.h"
#include "copybook/CopybookState.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_set>

namespace {
constexpr size_t kMaxNameLength = 30;
constexpr int16_t kConditionLevel = 88;
constexpr const char* kRedefinesRecordName = "VELTRANE-REDEFINES";
constexpr const char* kWrapperName = "VL-MULTI-OCCUR-FLD-PARENT";

constexpr std::string_view kSizeNamePrefix = "FILLER-SIZE-";

std::string SizeName(int length) {
    return std::string(kSizeNamePrefix) + std::to_string(length);
}

std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool HasChildNamed(const CCopybookItem* parent, const std::string& name) {
    const auto& names = State().childNames;
    auto it = names.find(parent);
    return it != names.end() && it->second.count(name) != 0;
}

// firstLink: the child was made for this link (not merged, nor a slack item used again).
void AppendChild(CCopybookItem* parent, CCopybookItem* child, bool firstLink) {
    parent->children.push_back(child);
    State().groupLengths.ChildAppended(parent, child, firstLink);
    // Only filler and slack names are ever looked for among the children.
    if (child->name.starts_with(kSizeNamePrefix))
        State().childNames[parent].insert(child->name);
}

// "FILLER-SIZE-n", or with "-POS-p" when the parent already has a child of that name.
std::string FillerName(const CCopybookItem* parent, int length) {
    std::string name = SizeName(length);
    if (HasChildNamed(parent, name))
        name += "-POS-" + std::to_string(parent->children.size() + 1);
    return name;
}

// Whether making item a child of parent would close a loop (item is parent or one of its ancestors).
bool WouldLoop(const CCopybookItem* item, const CCopybookItem* parent) {
    std::vector<const CCopybookItem*> pending{item};
    std::unordered_set<const CCopybookItem*> seen{item};
    while (!pending.empty()) {
        const CCopybookItem* node = pending.back();
        pending.pop_back();
        if (node == parent)
            return true;
        for (const CCopybookItem* child : node->children) {
            if (seen.insert(child).second)
                pending.push_back(child);
        }
    }
    return false;
}

int16_t LineNumber(int line) {
    return static_cast<int16_t>(std::min(line, INT16_MAX));
}
} // namespace

std::string MakeUniqueItemName(const std::string& name) {
    CopybookState& state = State();
    std::string base = name.substr(0, kMaxNameLength);
    if (!state.nameMap.count(base))
        return base;
    int& number = state.uniqueNameNext[base];
    for (number = std::max(number, 1);; ++number) {
        const std::string digits = std::to_string(number);
        const size_t at = std::min(base.size(), kMaxNameLength - digits.size());
        std::string candidate = base.substr(0, at) + digits;
        if (!state.nameMap.count(candidate))
            return candidate;
    }
}

std::string RecordIdText(uint16_t recordCounter) {
    // Letters in bijective base 26: A..Z, AA..ZZ, then AAA.. for the 703rd record on.
    std::string id;
    for (unsigned n = recordCounter + 1u; n > 0; n = (n - 1) / 26)
        id.insert(id.begin(), static_cast<char>('A' + (n - 1) % 26));
    return id;
}

namespace {
class ItemLinker {
public:
    explicit ItemLinker(CCopybookParser& parser) : parser_(parser), state_(State()) {}

    bool Link(std::unique_ptr<CCopybookItem> item) {
        if (item->level == 66 || item->level == 77)
            return true;
        item->line = LineNumber(state_.lineCounter);
        if (item->name.empty())
            item->name = item->redefines;
        CCopybookItem* parent =
            (!item->redefines.empty() && item->level != 1) ? RedefinesRecord() : FindParent(item->level);
        if (!parent)
            return false;
        item->parent = parent;
        item->AnalyzePicture();

        CCopybookItem* merged = nullptr;
        if (item->level != 0 && item->level != kConditionLevel) {
            item->name = UpperCase(item->name);
            if (item->name == "FILLER") {
                item->name = FillerName(parent, item->length);
                item->picture = "X(" + std::to_string(item->length) + ")";
            }
            merged = MergeTarget(*item, parent);
            if (!merged)
                item->name = MakeUniqueItemName(item->name);
        }
        if (item->level == 1 && !merged) {
            item->idText = RecordIdText(static_cast<uint16_t>(parser_.recordCounter));
            ++parser_.recordCounter;
        }
        const int slack = item->GetSyncSlack();
        if (slack > 0)
            AppendSlack(parent, slack, item->level);
        const int16_t level = item->level;
        const int32_t occurs = item->occurs;
        CCopybookItem* linked = merged;
        if (!merged) {
            linked = AppendToItems(std::move(item));
            state_.nameMap[linked->name] = linked;
        }
        AppendChild(parent, linked, !merged);
        if (occurs > 1)
            AddWrapper(level, occurs, parent, linked);
        return true;
    }

private:
    // The last item of the items list with a lower level, the REDEFINES record aside.
    CCopybookItem* FindParent(int16_t level) const {
        const auto& open = state_.openItems;
        auto firstNotLower = std::lower_bound(open.begin(), open.end(), level,
                                              [](const CCopybookItem* i, int16_t l) { return i->level < l; });
        return firstNotLower == open.begin() ? nullptr : *(firstNotLower - 1);
    }

    CCopybookItem* AppendToItems(std::unique_ptr<CCopybookItem> item, bool canBeParent = true) {
        CCopybookItem* raw = item.get();
        parser_.items.push_back(std::move(item));
        if (canBeParent) {
            auto& open = state_.openItems;
            while (!open.empty() && open.back()->level >= raw->level)
                open.pop_back();
            open.push_back(raw);
        }
        return raw;
    }

    CCopybookItem* RedefinesRecord() {
        if (!state_.redefinesRecord) {
            auto record = std::make_unique<CCopybookItem>();
            record->name = kRedefinesRecordName;
            record->level = 1;
            record->kind = kKindRecord;
            record->idText = "0";
            record->parent = parser_.items.front().get();
            state_.redefinesRecord = AppendToItems(std::move(record), false);
            state_.nameMap[kRedefinesRecordName] = state_.redefinesRecord;
        }
        return state_.redefinesRecord;
    }

    // An elementary item of the same name, data type and length that the entry is merged with. An item
    // that is the parent or one of its ancestors is never reused: the tree would loop.
    CCopybookItem* MergeTarget(const CCopybookItem& item, const CCopybookItem* parent) const {
        auto found = state_.nameMap.find(item.name);
        if (found == state_.nameMap.end())
            return nullptr;
        CCopybookItem* existing = found->second;
        if (!existing->IsElementary() || std::string_view(existing->dataType) != item.dataType ||
            existing->length != item.length || WouldLoop(existing, parent))
            return nullptr;
        return existing;
    }

    void AppendSlack(CCopybookItem* parent, int slack, int16_t level) {
        std::string name = FillerName(parent, slack);
        auto found = state_.nameMap.find(name);
        if (found != state_.nameMap.end()) {
            if (!WouldLoop(found->second, parent)) {
                AppendChild(parent, found->second, false);
                return;
            }
            name = MakeUniqueItemName(name);
        }
        auto item = std::make_unique<CCopybookItem>();
        item->name = name;
        item->kind = kKindField;
        item->level = level;
        item->length = slack;
        item->parent = parent;
        item->picture = "X(" + std::to_string(slack) + ")";
        CCopybookItem* linked = AppendToItems(std::move(item));
        state_.nameMap[linked->name] = linked;
        AppendChild(parent, linked, true);
    }

    void AddWrapper(int16_t level, int32_t occurs, CCopybookItem* parent, CCopybookItem* child) {
        auto wrapper = std::make_unique<CCopybookItem>();
        wrapper->kind = kKindStructure;
        wrapper->level = level;
        wrapper->occurs = occurs;
        wrapper->parent = parent;
        wrapper->children.push_back(child);
        state_.pendingWrappers.push_back(std::move(wrapper));
    }

    CCopybookParser& parser_;
    CopybookState& state_;
};

// The places of the wrapped items among their parents' children, found in one pass over each parent, so
// that placing many wrappers in one record does not search its children again for each.
class WrappedPlaces {
public:
    explicit WrappedPlaces(const std::vector<std::unique_ptr<CCopybookItem>>& wrappers) {
        for (const auto& wrapper : wrappers)
            places_[wrapper->parent][wrapper->children.front()];
        for (auto& [parent, children] : places_) {
            for (size_t index = 0; index < parent->children.size(); ++index) {
                auto found = children.find(parent->children[index]);
                if (found != children.end())
                    found->second.indexes.push_back(index);
            }
        }
    }

    // The first place of child among parent's children that no earlier call took; null when none is left.
    CCopybookItem** TakeFirst(CCopybookItem* parent, const CCopybookItem* child) {
        Places& places = places_[parent][child];
        if (places.next == places.indexes.size())
            return nullptr;
        return &parent->children[places.indexes[places.next++]];
    }

private:
    struct Places {
        std::vector<size_t> indexes;
        size_t next = 0;
    };
    std::unordered_map<CCopybookItem*, std::unordered_map<const CCopybookItem*, Places>> places_;
};
} // namespace

bool CCopybookParser::AddItem(std::unique_ptr<CCopybookItem> item) {
    bool linked = false;
    try {
        linked = ItemLinker(*this).Link(std::move(item));
    } catch (const std::exception&) {
        linked = false;
    }
    State().currentItem = std::make_unique<CCopybookItem>();
    return linked;
}

void CCopybookParser::ClassifyItems() {
    CopybookState& state = State();
    for (const auto& item : items) {
        if (item->level == 0) {
            item->kind = kKindDataFormat;
        } else if (item->level == 1) {
            item->kind = kKindRecord;
            item->SumChildLengths();
        } else if (item->level == kConditionLevel) {
            item->kind = kKindCodeListValue;
        } else if (item->IsElementary()) {
            item->kind = kKindField;
        } else {
            item->kind = kKindStructure;
        }
        if (item->kind == kKindField && !item->children.empty()) {
            item->idText = std::to_string(fieldSequence);
            ++fieldSequence;
        }
    }
    if (state.redefinesRecord)
        items.front()->children.push_back(state.redefinesRecord);
    // An elementary item that occurs more than once is put into a structure of its own, in the first place
    // among its parent's children that the item still holds; a group keeps its own occurs and needs none.
    WrappedPlaces places(state.pendingWrappers);
    for (auto& wrapper : state.pendingWrappers) {
        CCopybookItem* child = wrapper->children.front();
        if (!child->IsElementary())
            continue;
        wrapper->name = MakeUniqueItemName(kWrapperName);
        CCopybookItem** place = places.TakeFirst(wrapper->parent, child);
        if (!place)
            continue; // its entry was lost while being linked
        *place = wrapper.get();
        state.nameMap[wrapper->name] = wrapper.get();
        items.push_back(std::move(wrapper));
    }
    state.pendingWrappers.clear();
}
