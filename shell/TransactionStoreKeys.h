// The primary keys of the transaction-store tables at the fix-pack level: the document id joins each key,
// replacing the base release's primary index. Every key field is ascending.
#pragma once

#include <array>
#include <initializer_list>

struct TransactionStoreKey {
    const char* table;
    const char* oldIndex; // dropped when present
    const char* newIndex; // created when missing
    std::initializer_list<const char*> fields;
};

// The field every transaction-store table gains.
inline constexpr const char* kDocumentIdField = "DOCID";
inline constexpr int kDocumentIdLength = 8;

inline constexpr std::array<TransactionStoreKey, 3> kTransactionStoreKeys = {{
    {"EDITSTU",
     "PKEDITSTU",
     "EDITSTUX",
     {"TPNICKNM", "DIREC", "INTCTLNO", "RECVERID", "GRPCTLNO", "TRNCTLNO", "DOCID"}},
    {"EDITSGP", "PKEDITSGP", "EDITSGPX", {"TPNICKNM", "DIREC", "INTCTLNO", "RECVERID", "GRPCTLNO", "DOCID"}},
    {"EDITSEV", "PKEDITSEV", "EDITSEVX", {"TPNICKNM", "DIREC", "INTCTLNO", "RECVERID", "DOCID"}},
}};
