// The client's pictures: the PNG bytes of the files in this folder (compiled in by the build, one array
// per file, named after it) and their installation under the resource ids the program loads.
#pragma once

#include "platform/ui/ImageResource.h"

#include <span>

extern const std::span<const unsigned char> kSplashPng;
extern const std::span<const unsigned char> kAppIconPng;
extern const std::span<const unsigned char> kTreeBitmap151Png;
extern const std::span<const unsigned char> kTreeBitmap215Png;
extern const std::span<const unsigned char> kTreeBitmap145Png;
extern const std::span<const unsigned char> kTreeBitmap154Png;
extern const std::span<const unsigned char> kTreeBitmap214Png;
extern const std::span<const unsigned char> kTreeBitmap26574Png;
extern const std::span<const unsigned char> kTreeBitmap192Png;
extern const std::span<const unsigned char> kTreeBitmap156Png;
extern const std::span<const unsigned char> kTreeBitmap190Png;
extern const std::span<const unsigned char> kTreeBitmap191Png;
extern const std::span<const unsigned char> kTreeBitmap187Png;
extern const std::span<const unsigned char> kTreeBitmap186Png;
extern const std::span<const unsigned char> kTreeBitmap189Png;
extern const std::span<const unsigned char> kTreeBitmap193Png;
extern const std::span<const unsigned char> kTreeBitmap194Png;
extern const std::span<const unsigned char> kTreeBitmap195Png;
extern const std::span<const unsigned char> kTreeBitmap26568Png;
extern const std::span<const unsigned char> kTreeBitmap26573Png;
extern const std::span<const unsigned char> kToolBar2Png;
extern const std::span<const unsigned char> kToolBar4Png;
extern const std::span<const unsigned char> kToolBar6Png;
extern const std::span<const unsigned char> kToolBar7Png;
extern const std::span<const unsigned char> kBITBUTUPng;
extern const std::span<const unsigned char> kBITBUTDPng;
extern const std::span<const unsigned char> kBITBUTFPng;
extern const std::span<const unsigned char> kBITBUTXPng;
extern const std::span<const unsigned char> kMigRelWizardPng;

// Installs every client bitmap (by id and by name) and icon (later calls do nothing).
void InstallClientImages();
// The icons of a data format's document-definition tree (part of InstallClientImages).
void InstallDataFormatIcons();
// The further icons of a standard's document-definition tree (part of InstallClientImages).
void InstallStandardIcons();
// The further icons of the command tree of data transformation maps (part of InstallClientImages).
void InstallMapIcons();
// The cursors of the send/receive map Details page's drag (part of InstallClientImages).
void InstallDragCursors();
