#include "core/TypedValue.h"

#include "core/TypedValueRep.h"
#include "platform/base/StrUtil.h"

void StampTypedValue(int type, void* value, BOOL inserting, const std::string& userId) {
    switch (type) {
    case tcDateStampWrite:
    case tcTimeOfDayStampWrite:
    case tcDateTimeStampWrite:
        StampCurrentTime(value);
        break;
    case tcDateStampInsert:
    case tcTimeOfDayStampInsert:
    case tcDateTimeStampInsert:
        if (inserting)
            StampCurrentTime(value);
        break;
    case tcUserId:
        tv::Text(value) = userId;
        break;
    case tcTrimmedText:
        TrimFetchedValue(type, value);
        break;
    default:
        break;
    }
}

void TrimFetchedValue(int type, void* value) {
    if (type == tcTrimmedText)
        tv::Text(value) = str::TrimRight(tv::Text(value), " ");
}
