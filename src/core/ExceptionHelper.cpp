/*
 * Flattens an exception and its nested causes into one string by recursion, outermost message
 * first.
 */
#include "core/ExceptionHelper.h"

namespace Game {

std::string ExceptionHelper::GetNestExceptionStack(const std::exception& ex) {
    std::string text = ex.what();
    try {
        // Does nothing when ex carries no nested exception, which ends the recursion; otherwise
        // the cause lands in a handler below.
        std::rethrow_if_nested(ex);
    } catch (const std::exception& inner) {
        text += GetNestExceptionStack(inner);
    } catch (...) {
        text += "unknown exception";
    }
    return text;
}

std::string ExceptionHelper::GetNestExceptionStack(const std::exception_ptr& ex) {
    if (!ex) return {};
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        return GetNestExceptionStack(e);
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace Game
