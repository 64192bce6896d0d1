// The options of dialog 205 in button order: the radio button, the importer's option it stands for, and its
// label and explanation with the usage wording and with the map-rule wording.
#pragma once

#include "platform/base/Types.h"

// How imported usages and map rules that collide with an existing active one are settled.
enum UsageImportOption : int { kDoNotReplace = 0, kForceActive = 1, kReplaceActive = 2 };

struct ImportUsageOptionText {
    const char* label;
    const char* explanation;
};

struct ImportUsageOptionChoice {
    int button;
    UsageImportOption option;
    ImportUsageOptionText usages;
    ImportUsageOptionText mapRules;
};

inline constexpr ImportUsageOptionChoice kImportUsageOptionChoices[] = {
    {1669,
     kDoNotReplace,
     {"Do not replace the existing active usages",
      "Select this option to prevent active imported usages from replacing an existing active usage. Active "
      "imported usages whose key matches an existing active usage are imported as inactive."},
     {"Do not replace the existing active map rules",
      "Select this option to prevent active imported map rules from replacing an existing active map rule. "
      "Active imported map rules whose key matches an existing active map rule are imported as inactive."}},
    {1666,
     kReplaceActive,
     {"Replace the existing usage with active imported usage",
      "Select this option to cause an active imported usage to replace any existing active usage that "
      "matches "
      "the key of the imported usage."},
     {"Replace the existing map rule with active imported map rule",
      "Select this option to cause an active imported map rule to replace any existing active map rule that "
      "matches the key of the imported map rule."}},
    {1667,
     kForceActive,
     {"Force all imported usages to be active",
      "Select this option to force all imported usages to be the active usages. This will also deactivate "
      "any "
      "existing active usages that match the key of an imported usage."},
     {"Force all imported map rules to be active",
      "Select this option to force all imported map rules to be the active map rules. This will also "
      "deactivate any existing active map rules that match the key of an imported map rule."}},
};
