#include "resources/dialogs/ClientDialogs.h"

namespace {
const DialogTemplate* const kClientDialogs[] = {
    &kExecStatusDialog,
    &kQuestionDialog,
    &kLoginDialog,
    &kSystemEditDialog,
    &kPreferencesDialog,
    &kAboutDialog,
    &kOpenBrowserDialog,
    &kSelectSystemDialog,
};
} // namespace

void InstallClientDialogs() {
    DialogTemplates::Install(kClientDialogs);
}
