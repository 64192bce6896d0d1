// IQueryRowSink: where a query run shows its rows as they arrive (a list page's grid). The run hands over
// the first section at once and every later row as it is taken, dispatching window messages between rows;
// the sink's life token tells the run whether the sink is still there after a dispatch.
#pragma once

#include "platform/base/Types.h"

#include <memory>

class CQuery;

class IQueryRowSink {
public:
    virtual ~IQueryRowSink() = default;
    // Shows the query's current rows and its column layout.
    virtual BOOL LoadSection(CQuery* section) = 0;
    // Shows row i of the query.
    virtual BOOL LoadRow(CQuery* section, int i) = 0;
    // Expires when the sink is destroyed.
    virtual std::weak_ptr<const int> GetLifeToken() const = 0;
};
