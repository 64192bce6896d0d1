// The message that stops a compile at a stored number its 16-bit field of the control string cannot hold.
#pragma once

#include <string>

// `named`: the column, the object's kind and its key, as the message quotes them.
inline std::string TooWideNumberMessage(const std::string& number, const std::string& named) {
    return "15884 - The value " + number + " of " + named +
           " does not fit its field of the control string, which holds -32768 to 32767.  The compile was "
           "stopped.";
}
