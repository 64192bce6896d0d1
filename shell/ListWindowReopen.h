// What the application state needs of list windows and of the application object to reopen, at the next
// start, the list windows that were open at exit: each list document tells its list and system names, and
// the application opens systems, database trees and list windows by name.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDILogicalDB;

// Implemented by list documents (registry kind 1).
class IListWindowDocument {
public:
    virtual ~IListWindowDocument() = default;
    virtual std::string GetListName() const = 0;
    virtual std::string GetSystemName() const = 0;
};

// CEDIApp::OpenSystem, CEDIApp::OpenDatabaseTree and CEDIApp::OpenListWindowForObject; each reports its
// own failures.
class IListWindowOpener {
public:
    virtual ~IListWindowOpener() = default;
    virtual CEDILogicalDB* OpenSystem(const std::string& systemName) = 0;
    virtual BOOL OpenDatabaseTree(CEDILogicalDB* system, const std::string& windowName) = 0;
    virtual BOOL OpenListWindowForObject(const std::string& systemName, const std::string& listName) = 0;
};
