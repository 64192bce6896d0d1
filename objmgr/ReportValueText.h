// The texts stored values are shown with in reports, as the program's lists show them: a column's display
// exit, yes/no words, the user's date and time formats. A layout names the conversion of a column as the
// format "objecttype.COLUMN"; the program installs ReportValueText as the engine's value formatter.
#pragma once

#include <string>

// The format that shows the column of the object type's table as lists show it.
std::string ReportValueFormatOf(int objectType, const std::string& column);
// The text of a stored value under such a format; the value itself for any other format.
std::string ReportValueText(const std::string& format, const std::string& stored);
