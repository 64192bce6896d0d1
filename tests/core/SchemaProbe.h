// Looks into what the schema tool made: rows of a query as texts, whether every registry descriptor's
// columns can be selected from its table or view, and the bytes of the files it wrote.
#pragma once

#include <string>
#include <vector>

class CDatabase;
class SchemaDdl;
enum class SchemaPart;

// The whole content of a file (empty when it cannot be read).
std::string FileBytes(const std::string& path);

// Every row of the query, each column as text (NULL as empty).
std::vector<std::vector<std::string>> QueryRows(CDatabase& db, const std::string& sql);

// The descriptors of the part whose columns cannot all be selected, with the driver's reason.
std::vector<std::string> UnselectableDescriptors(CDatabase& db, const SchemaDdl& ddl, SchemaPart part);
