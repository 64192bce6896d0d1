// The makers of the two map compilers: the send/receive map control-string generator and the data
// transformation compile driver. The compile layer builds them, the composition root installs their makers
// here, and a map hands out what they make for the Compile action.
#pragma once

#include "core/CtrlString.h"

#include <functional>
#include <memory>

using MapCompilerMaker = std::function<std::unique_ptr<CCtrlString>()>;

// The makers the application installs; nullptr (or no maker) removes one.
void SetSendReceiveMapCompilerMaker(MapCompilerMaker maker);
void SetTransformationMapCompilerMaker(MapCompilerMaker maker);
// A new compiler, or nullptr while no maker is installed.
std::unique_ptr<CCtrlString> MakeSendReceiveMapCompiler();
std::unique_ptr<CCtrlString> MakeTransformationMapCompiler();
