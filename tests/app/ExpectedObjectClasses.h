// The object classes the program must hold, found in the sources rather than asked of the running program:
// every class of the object factory's table (core/ObjectFactoryTable.cpp) that a source file of a client
// folder (cmake/ClientLayers.txt) implements with IMPLEMENT_DYNCREATE or IMPLEMENT_SERIAL.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ExpectedObjectClass {
    std::string className;
    std::vector<int> objectTypes; // the table's types of the class, in table order
    std::string implementedIn;    // the source file, relative to the source root
};

// Sorted by class name; a class with several types is listed once.
std::vector<ExpectedObjectClass> FindExpectedObjectClasses(const std::filesystem::path& sourceRoot);
