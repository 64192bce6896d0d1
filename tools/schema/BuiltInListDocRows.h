// The built-in list windows of a new configuration database: their TListDoc rows, and the stored queries
// their tabs run that are not built in otherwise.
#pragma once

#include "tools/schema/BuiltInQueryRows.h"

#include <vector>

class CDatabase;
class SchemaDdl;

// Appends a TQuery row for every tab query whose type and name none of the rows has.
void AppendTabQueryRows(std::vector<StoredQueryRow>& rows);
// Every stored query a new configuration database gets: the built-in ones and the tab queries.
std::vector<StoredQueryRow> ConfigurationQueryRows();
// Adds the TListDoc rows that are not there yet; a row of the same name and tab is kept as it is.
void InsertBuiltInListDocs(CDatabase& db, const SchemaDdl& ddl);
