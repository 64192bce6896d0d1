// The converter program's resources: its dialog templates, and the installation of them with its strings
// (SchemaLoomStrings.h).
#pragma once

#include "platform/ui/DialogTemplate.h"

extern const DialogTemplate kAboutDialog;
extern const DialogTemplate kConversionDialog;
extern const DialogTemplate kStatusDialog;

// Installs the templates and strings (once; later calls do nothing).
void InstallSchemaLoomResources();
