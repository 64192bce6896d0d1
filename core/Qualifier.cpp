/*
 * Expands the placeholder in SQL text: with the qualifier "PROD", "&HLQ.ORDERS" becomes
 * "PROD.ORDERS", and with an empty one it becomes "ORDERS".
 */
#include "core/Qualifier.h"

#include "platform/base/StrUtil.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kPlaceholder = "&HLQ.";
} // namespace

BOOL SubstituteQualifier(const std::string& qualifier, std::string& sql, std::string& result) {
    try {
        result = sql.empty() ? std::string()
                             : str::ReplaceAll(sql, kPlaceholder, qualifier.empty() ? "" : qualifier + ".");
        // Cleared only after the replacement, so sql still holds its text if that throws.
        sql.clear();
        return TRUE;
    } catch (...) {
        ReportCurrentException("Utility", __LINE__);
        return FALSE;
    }
}
