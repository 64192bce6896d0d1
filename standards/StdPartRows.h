// CStdPartRows: reads the rows of one standards kind (segment or element headers, their member rows) for
// many ids of one dictionary at once: one statement per chunk of ids, the dictionary and every id bound, so
// loading a definition costs a handful of statements however many segments and elements it refers to.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <string>
#include <vector>

class CEDIObject;
struct EDIObjectContext;

class CStdPartRows {
public:
    // Ids bound per statement: well below every driver's limit of parameter markers.
    static constexpr std::size_t kChunkSize = 200;

    // Rows of the kind whose field 0 is the dictionary and field 1 the id; `fields` are the fields handed to
    // each row's callback (by position in that list), `orderField` sorts the rows within one id (-1: none).
    CStdPartRows(EDIObjectContext* context, int kind, std::vector<int> fields, int orderField);

    using RowSink = std::function<BOOL(const std::string& id, const std::vector<std::string>& values)>;
    // Calls the sink once per row found for the ids, in id order and then in the order field's order; FALSE
    // when a statement failed or the sink answered FALSE.
    BOOL Read(const std::string& dictionary, const std::vector<std::string>& ids, const RowSink& sink);

private:
    BOOL ReadChunk(const std::string& dictionary, const std::string* ids, std::size_t count,
                   const RowSink& sink);

    EDIObjectContext* m_pContext;
    int m_nKind;
    std::vector<int> m_fields;
    int m_nOrderField;
};
