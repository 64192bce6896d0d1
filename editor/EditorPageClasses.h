// The editor page classes this program holds, by run-time class. The page registry names every page class
// of every kind; the editor view creates the ones listed here and leaves out the others. Listing a class
// here also links it into the program.
#pragma once

#include <span>
#include <string_view>

struct CRuntimeClass;

std::span<const CRuntimeClass* const> EditorPageClasses();
// The listed class of that name, or nullptr.
const CRuntimeClass* FindEditorPageClass(std::string_view className);
