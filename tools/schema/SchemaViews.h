// The registry tables that are views over other tables: their SELECT texts, with "&HLQ." where the
// qualifier goes. Each view gives the columns of its table descriptor, in order.
#pragma once

#include <span>

struct ViewDefinition {
    const char* name;
    const char* select;
};

std::span<const ViewDefinition> SchemaViews();
