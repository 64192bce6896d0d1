// Creates the rule of a rule number from the parameter its rule list gives it.
#pragma once

#include "core/FieldMap.h"
#include "core/rules/Rule.h"

#include <memory>

inline constexpr int kHighestRuleNumber = 22;

// The rule of that number, pointing into the parameter (which must outlive it); nullptr for a number
// without a rule (8, negative numbers and numbers above 22).
std::unique_ptr<CRule> CreateRule(int number, const RuleDesc& parameter);
