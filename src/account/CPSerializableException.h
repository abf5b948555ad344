#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game::CPManager::Plugins {

// A serialized failure of the Java-side reader, delivered among the rows as a JSON text containing the call's
// marker.
class CPSerializableException {
public:
    std::string exceptionKey;
    std::string message;
    std::string stackTrace;
};

ENG_RECORD(CPSerializableException, ENG_FIELD(exceptionKey), ENG_FIELD(message), ENG_FIELD(stackTrace))

} // namespace Game::CPManager::Plugins
