// The maker of the envelope control-string compiler: the compile layer builds it, the composition root
// installs its maker here, and an envelope standard hands out what it makes for the Compile action.
#pragma once

#include "core/CtrlString.h"

#include <functional>
#include <memory>

using EnvelopeCompilerMaker = std::function<std::unique_ptr<CCtrlString>()>;

// The maker the application installs; nullptr (or no maker) removes it.
void SetEnvelopeCompilerMaker(EnvelopeCompilerMaker maker);
// A new compiler, or nullptr while no maker is installed.
std::unique_ptr<CCtrlString> MakeEnvelopeCompiler();
