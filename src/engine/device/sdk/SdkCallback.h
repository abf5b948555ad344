#pragma once

#include <functional>
#include <string>

namespace eng::device {

// Completions of the SDK services: an error text (empty on success) and the result (meaningful on success only).
// They always run on the main thread, between frames, never inside the call that started the operation.
template <class T> using SdkCallback = std::function<void(const std::string& error, const T& result)>;
using SdkDone = std::function<void(const std::string& error)>;

// The error of every operation of a service the platform does not have.
inline constexpr const char* kUnavailable = "unavailable on this platform";

} // namespace eng::device
