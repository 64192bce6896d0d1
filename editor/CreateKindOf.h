// Creates an object from its run-time class as one of the classes the caller works with: the join model
// builds its rows, sections and data items from classes its subclasses choose.
#pragma once

#include "platform/base/Object.h"

#include <memory>
#include <new>

// nullptr when the class cannot be created dynamically, is not a kind of T, or memory ran out.
template <class T> std::unique_ptr<T> CreateKindOf(const CRuntimeClass* runtimeClass) {
    if (!runtimeClass)
        return nullptr;
    try {
        std::unique_ptr<CObject> made(runtimeClass->CreateObject());
        T* kind = dynamic_cast<T*>(made.get());
        if (!kind)
            return nullptr;
        made.release();
        return std::unique_ptr<T>(kind);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
