// CInteger: one integer as an object, for collections of objects (the DTD model's per-element counters).
// Its serialisation keeps nothing.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

class CInteger : public CObject {
    DECLARE_SERIAL(CInteger)

public:
    CInteger() = default;
    explicit CInteger(LONG value) : m_nValue(value) {}

    void Serialize(CArchive& ar) override;

    LONG m_nValue = 0;
};
