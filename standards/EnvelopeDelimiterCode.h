// An envelope delimiter given as an EBCDIC character code, as the code of the same character on a system's
// server platform: unchanged on an EBCDIC platform, the ASCII code of the character that the separator-name
// lists give the same name otherwise (the blank that means "use the default" and the new-line control,
// whose names differ between the two lists, go to the ASCII blank and line feed). A character that ASCII
// lacks gives 0, "use the default".
#pragma once

#include <string>

unsigned char EnvelopeDelimiterCode(unsigned char ebcdicCode, const std::string& platform);
