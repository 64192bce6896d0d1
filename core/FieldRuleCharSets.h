// The character sets that the validation rules of the field maps name as their parameter: the
// allowed characters (rule 4) or the allowed first characters (rule 5) of a field.
#pragma once

#include <string_view>

inline constexpr std::string_view kCharSet1 =
    "0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz!@#$%&*()_-+=':;<,>.?/";
inline constexpr std::string_view kCharSet2 =
    " 0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz!@#$%&*()_-+=':;<,>.?/";
inline constexpr std::string_view kCharSet3 =
    "0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz!@#$%*()_-+=':;<,>.?/";
inline constexpr std::string_view kCharSet4 =
    "0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz#@$";
inline constexpr std::string_view kCharSet5 =
    "0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz@#$_";
inline constexpr std::string_view kCharSet6 = "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz@#_";
inline constexpr std::string_view kCharSet7 =
    "0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz@#$";
inline constexpr std::string_view kCharSet8 =
    "0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz.%_/";
