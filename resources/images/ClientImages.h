// The client's pictures: the PNG bytes of the files in this folder (compiled in by the build, one array
// per file, named after it) and their installation under the resource ids the program loads.
#pragma once

#include "platform/ui/ImageResource.h"

#include <span>

extern const std::span<const unsigned char> kSplashPng;
extern const std::span<const unsigned char> kAppIconPng;

// Installs every client bitmap and icon (later calls do nothing).
void InstallClientImages();
