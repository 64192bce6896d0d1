// The item record's own rules: elementary items, lengths of groups, SYNC slack and clause setters.
#include "copybook/CopybookParser.h"

#include "copybook/CopybookMessageIds.h"
#include "copybook/CopybookState.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unordered_map>

namespace {
constexpr int16_t kFirstSubordinateLevel = 2;
constexpr int16_t kLastSubordinateLevel = 87;
constexpr int16_t kConditionLevel = 88;
} // namespace

uint32_t CCopybookItem::GetEffectiveUsage() const {
    // Only the immediate parent's usage counts.
    if (parent && parent->GetUsage() != kUsageDisplay)
        return parent->GetUsage();
    return GetUsage();
}

bool CCopybookItem::IsElementary() const {
    if (level < kFirstSubordinateLevel || level > kLastSubordinateLevel)
        return false;
    const uint32_t usage = GetEffectiveUsage();
    if (picture.empty() && usage != kUsageComp1 && usage != kUsageComp2 && usage != kUsageIndex)
        return false;
    return children.empty() || children.front()->level == kConditionLevel;
}

void CCopybookItem::SumChildLengths() {
    if (IsElementary())
        return;
    // Post-order over the groups below; an item shared by several parents is summed once, and an item
    // already on the path (which linking never creates) counts with the length it has.
    enum class Visit { InProgress, Done };
    std::unordered_map<const CCopybookItem*, Visit> visits;
    std::vector<std::pair<CCopybookItem*, size_t>> path{{this, 0}};
    visits[this] = Visit::InProgress;
    while (!path.empty()) {
        CCopybookItem* node = path.back().first;
        size_t& next = path.back().second;
        if (next < node->children.size()) {
            CCopybookItem* child = node->children[next++];
            if (!child->IsElementary() && visits.emplace(child, Visit::InProgress).second)
                path.emplace_back(child, 0);
            continue;
        }
        int64_t sum = 0;
        for (const CCopybookItem* child : node->children)
            sum = std::min<int64_t>(sum + child->length, INT32_MAX);
        node->length = static_cast<int32_t>(sum);
        visits[node] = Visit::Done;
        path.pop_back();
    }
}

int CCopybookItem::GetSyncSlack() {
    if (GetSync() == kSyncNone)
        return 0;
    if (!IsElementary()) {
        AddCopybookWarning(kMsgUnsupportedKeyword, "SYNC", line);
        return 0;
    }
    CCopybookItem* record = parent;
    while (record && record->level != 1)
        record = record->parent;
    if (!record || record == State().redefinesRecord)
        return 0;
    // The record's length as summing it now would give, without walking the whole record each time.
    const int64_t offset = State().groupLengths.Sum(record);
    // Our record layout aligns long items to 4 and short ones to 2 bytes, not to a compiler's boundaries.
    if (length > 4)
        return static_cast<int>((4 - offset % 4) % 4);
    return static_cast<int>(offset % 2);
}

void CCopybookItem::SetDataType(const char* code) {
    std::memset(dataType, 0, sizeof dataType);
    std::strncpy(dataType, code, sizeof dataType - 1);
}

void CCopybookItem::SetValue(const std::string& text, uint32_t valueFlag) {
    AddFlags(valueFlag);
    if (idText.empty())
        idText = text;
}

void CCopybookItem::SetPicture(const std::string& text) {
    picture = text;
    AddFlags(kFlagPicture);
}

void CCopybookItem::SetRedefines(const std::string& text) {
    redefines = text;
}
