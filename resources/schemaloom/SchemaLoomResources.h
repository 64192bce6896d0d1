// The converter program's resources: its dialog templates and its string table part.
#pragma once

#include "platform/base/StringTable.h"
#include "platform/ui/DialogTemplate.h"

#include <span>

extern const DialogTemplate kAboutDialog;
extern const DialogTemplate kConversionDialog;
extern const DialogTemplate kStatusDialog;

std::span<const StringEntry> SchemaLoomStrings();

// Installs the templates and strings (once; later calls do nothing).
void InstallSchemaLoomResources();
