#include "standards/TrxHandles.h"

IMPLEMENT_DYNCREATE(CTrxHandles, CEDIObject)

namespace {
constexpr int kPrint = 9;
constexpr int kPrintPreview = 10;
} // namespace

std::string CTrxHandles::GetTableName(BOOL qualified) {
    if (GetAction() != kPrint && GetAction() != kPrintPreview)
        return CEDIObject::GetTableName(qualified);
    // The view's name as the base gives it, qualified the same way.
    const std::string view = CEDIObject::GetTableName(qualified);
    const std::size_t dot = view.rfind('.');
    return (dot == std::string::npos ? std::string() : view.substr(0, dot + 1)) + kPrintTable;
}
