#include "compile/EnvelopeCtlStrObj.h"

IMPLEMENT_DYNCREATE(CEnvelopeCtlStrObj, CEDIObject)

namespace {
constexpr int kEnvelopeStandardType = 305;
} // namespace

int CEnvelopeCtlStrObj::GetCompileObjectType() {
    return kEnvelopeStandardType;
}
