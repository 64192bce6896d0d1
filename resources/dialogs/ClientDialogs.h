// The client's dialog templates, one file each, and their installation into the template registry.
#pragma once

#include "platform/ui/DialogTemplate.h"

extern const DialogTemplate kExecStatusDialog;
extern const DialogTemplate kQuestionDialog;

// Installs every client dialog template (once; later calls do nothing).
void InstallClientDialogs();
