#pragma once

#include <string>

// Where the engine's log goes. Every message reaches spdlog's default logger, whose sink every executable gets
// from the engine: standard error (standard output is left to what a program prints as its result), or the
// file SetFile names, with a line repeated in a row written once and then at most once a second with the count
// of its repeats (RepeatedLines). Listeners (log::Capture) still see every message. Safe to call from any thread.
namespace eng::log {

// Sends the log to this file (created, or emptied) instead of standard error; false, with the reason, when it
// cannot be opened (the log then stays where it was).
bool SetFile(const std::string& path, std::string* error = nullptr);
// Sends the log to standard error again.
void SetStandardError();
// Writes the count of a repeated line still held back and flushes the sink (the process's end does it too).
void Flush();

} // namespace eng::log
