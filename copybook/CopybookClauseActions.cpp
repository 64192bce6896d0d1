// The grammar's clause actions: each stores one clause of the entry being built.
#include "copybook/CopybookGrammar.h"

#include "copybook/CopybookState.h"
#include "copybook/CopybookToken.h"

#include <algorithm>
#include <climits>
#include <new>

namespace {
CCopybookItem& Entry() {
    return *State().currentItem;
}
const std::string& TokenText() {
    return State().scan.tokenText;
}

// A text that cannot be stored (memory) ends the parse with status 7.
template <typename Store> void StoreClause(Store store) {
    try {
        store();
    } catch (const std::bad_alloc&) {
        State().parser->SetStatus(kStatusNoMemory);
    }
}

uint32_t UsageCode(int usageToken) {
    switch (usageToken) {
    case kTokenBinary:
        return kUsageBinary;
    case kTokenPacked:
        return kUsagePacked;
    case kTokenComp1:
        return kUsageComp1;
    case kTokenComp2:
        return kUsageComp2;
    case kTokenIndex:
        return kUsageIndex;
    default:
        return kUsageDisplay;
    }
}
} // namespace

void OnLevelNumber() {
    // Level numbers are 16-bit; a longer digit string stays an (invalid) high level instead of wrapping.
    int64_t level = 0;
    for (char c : TokenText())
        level = std::min<int64_t>(level * 10 + (c - '0'), INT16_MAX);
    Entry().level = static_cast<int16_t>(level);
}

void OnDataName() {
    StoreClause([] { Entry().name = TokenText(); });
}

void OnRedefinesClause() {
    StoreClause([] { Entry().SetRedefines(TokenText()); });
}

void OnPictureString() {
    StoreClause([] { Entry().SetPicture(TokenText()); });
}

void OnUsageClause(int usageToken) {
    Entry().AddFlags(UsageCode(usageToken));
}

void OnSyncClause(int sideToken) {
    Entry().AddFlags((sideToken == kTokenRight ? kSyncRight : kSyncLeft) << kFlagSyncShift);
}

void OnSignClause(unsigned signCode) {
    Entry().AddFlags(signCode << kFlagSignShift);
}

void OnValueLiteral() {
    StoreClause([] { Entry().SetValue(TokenText(), kFlagValueLiteral); });
}

void OnValueOther() {
    StoreClause([] { Entry().SetValue(TokenText(), kFlagValueNumber); });
}

void OnOccursClause() {
    Entry().occurs = State().scan.lastInteger;
}

void OnDataEntryEnd() {
    State().parser->AddItem(std::move(State().currentItem));
}
