#pragma once

#include <string>

namespace Game::CPManager::Plugins {

// A failure of the Java-side content-provider reader: its message and the Java side's stack trace. Reported as a
// value, never thrown.
struct CPManagerPluginException {
    std::string message;
    std::string InnerStackTrace;
};

} // namespace Game::CPManager::Plugins
