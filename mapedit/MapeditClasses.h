// The map classes that the object factory creates by object kind.
#pragma once

// Registers the map header (kind 500).
void RegisterMapeditClasses();
