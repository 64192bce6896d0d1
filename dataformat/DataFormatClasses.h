// The data-format classes that the object factory creates by object kind.
#pragma once

// Registers the eleven object classes of kinds 400 to 406 and 5201 to 5204 with the object factory.
// Also registers the data format editor's pages by class name.
void RegisterDataFormatClasses();
