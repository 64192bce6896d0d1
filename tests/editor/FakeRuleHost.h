// A rule host for tests: one row whose caption, limits, field texts, object state and child answers the
// test sets, recording the values stored back and the beeps. Installed while it lives.
#pragma once

#include "core/rules/RuleHost.h"

#include <map>
#include <string>
#include <vector>

// Hand this to code that asks the installed rule host. Construction registers the object through
// SetRuleHost and destruction sets the host to null rather than bringing an earlier one back, so
// keep only one alive at a time.
struct FakeRuleHost : CRuleHost {
    FakeRuleHost() { SetRuleHost(this); }
    ~FakeRuleHost() override { SetRuleHost(nullptr); }

    std::string GetFieldCaption(CEDIObRow*, int) override { return caption; }
    int GetMinimumLength(CEDIObRow*, int) override { return minimumLength; }
    int GetMaximumLength(CEDIObRow*, int) override { return maximumLength; }
    // Indexing the map adds an empty string for a field the test never set, so such a field reads
    // as empty text.
    std::string GetFieldText(CEDIObRow*, int field) override { return fieldTexts[field]; }
    int GetObjectType(CEDIObRow*) override { return objectType; }
    BOOL IsImporting(CEDIObRow*) override { return importing; }
    BOOL HasEditorView(CEDIObRow*) override { return editorView; }
    BOOL IsSaving(CEDIObRow*) override { return saving; }
    BOOL StoreValue(CEDIObRow*, int, int sourceType, const void* value) override {
        // Only source type 4 is read as a std::string; a value of another type is not recorded,
        // yet still gets storeAnswer.
        if (sourceType == 4)
            stored.push_back(*static_cast<const std::string*>(value));
        return storeAnswer;
    }
    ChildLookup FindChildRecord(CEDIObRow*, int relation) override {
        // Noted before the lookup, so a relation without a prepared answer is recorded too and
        // then gives NoRecord.
        relationsAsked.push_back(relation);
        const auto answer = children.find(relation);
        return answer == children.end() ? ChildLookup::NoRecord : answer->second;
    }
    ChildLookup ReadChildFirstRowInteger(CEDIObRow*, int, int, LONG& value) override {
        // Written whatever the answer is, also with the default NotOpened.
        value = recordIdType;
        return recordIdInfo;
    }
    void Beep() override { ++beeps; }

    std::string caption = "Name";
    int minimumLength = 0;
    int maximumLength = 30;
    std::map<int, std::string> fieldTexts;
    int objectType = 0;
    BOOL importing = FALSE;
    BOOL editorView = FALSE;
    BOOL saving = FALSE;
    BOOL storeAnswer = TRUE;
    std::map<int, ChildLookup> children;
    ChildLookup recordIdInfo = ChildLookup::NotOpened;
    LONG recordIdType = 0;

    std::vector<std::string> stored;
    std::vector<int> relationsAsked;
    int beeps = 0;
};
