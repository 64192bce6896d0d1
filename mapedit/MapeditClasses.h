// The map classes that the object factory creates by object kind, and the map model's classes and the map
// editors' pages created by name.
#pragma once

// Registers the map objects (kinds 500, 5502, 5503, 5504 and 5532, 131), the map model's classes and the
// map editors' pages.
void RegisterMapeditClasses();
