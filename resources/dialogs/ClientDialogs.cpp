#include "resources/dialogs/ClientDialogs.h"

namespace {
const DialogTemplate* const kClientDialogs[] = {
    &kExecStatusDialog,
    &kQuestionDialog,
};
} // namespace

void InstallClientDialogs() {
    DialogTemplates::Install(kClientDialogs);
}
