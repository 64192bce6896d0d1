// The control-string classes that the object factory creates by object kind.
#pragma once

// Registers the map control string (kind 701) and the envelope control string (kind 704), and installs the
// maker of the data transformation map's compile driver.
void RegisterCompileClasses();
