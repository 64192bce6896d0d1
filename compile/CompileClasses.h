// The control-string classes that the object factory creates by object kind.
#pragma once

// Registers the map control string (kind 701).
void RegisterCompileClasses();
