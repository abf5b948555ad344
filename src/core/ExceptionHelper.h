#pragma once

#include <exception>
#include <string>

namespace Game {

// One text of an error with all its nested causes, for logs.
class ExceptionHelper {
public:
    ExceptionHelper() = delete;

    // The message of ex, then the message of each nested cause in turn (std::nested_exception), joined with no
    // separator. C++ exceptions carry no stack trace, so only the messages are written.
    static std::string GetNestExceptionStack(const std::exception& ex);
    // The same for a captured exception; empty for none, "unknown exception" for one that is not a std::exception.
    static std::string GetNestExceptionStack(const std::exception_ptr& ex);
};

} // namespace Game
