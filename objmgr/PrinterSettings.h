// PrinterSettings: the printer a batch print goes to, as the printer setup dialog leaves it: driver,
// device and port names and the device mode block of the chosen printer.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

struct PrinterSettings {
    std::string driver;
    std::string device;
    std::string port;
    std::vector<BYTE> deviceMode;
};
