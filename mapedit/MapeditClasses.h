// The map classes that the object factory creates by object kind, and the map model's classes created by
// name.
#pragma once

// Registers the map header (kind 500) and the map model's classes.
void RegisterMapeditClasses();
