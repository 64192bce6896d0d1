// PrinterSettings: the printer a batch print goes to, as the printer setup dialog leaves it: driver,
// device and port names and the device mode block of the chosen printer (PrinterDeviceMode), and which job
// of the batch is being printed: a PDF destination gets one file per job, the second and later ones named
// "name-2.pdf" and on.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

struct PrinterSettings {
    std::string driver;
    std::string device;
    std::string port;
    std::vector<BYTE> deviceMode;
    int jobNumber = 1;
};

// The port a job of the batch writes to: for device "PDF" and a job after the first, the file's name with
// "-n" before its extension; else the port itself.
std::string PortForJob(const PrinterSettings& printer);
