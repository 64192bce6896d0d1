#include "core/TypedValue.h"

#include "core/TypedValueRep.h"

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
    if (type != tcTrimmedText)
        return;
    // Trimmed in place: the characters stay in the room reserved for the column, where statements are
    // bound to them.
    std::string& text = tv::Text(value);
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
}
