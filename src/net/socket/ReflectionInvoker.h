#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Net {

// Dispatches received messages to handlers by the text in their member "fun". Only handlers registered by name
// are ever called: a peer cannot reach any other operation of the handling object. Single-threaded.
class ReflectionInvoker {
public:
    using Handler = std::function<void(const nlohmann::ordered_json& message)>;

    static constexpr const char* FunctionNameKey = "fun";
    static constexpr const char* MethodNamePrefix = "On"; // naming convention for handlers; not used to dispatch

    ReflectionInvoker() = default;

    // Registers a handler under a name; a later registration of the same name replaces the earlier.
    void Register(const std::string& name, Handler handler);

    // Registers a member function of a source object, which must outlive the invoker.
    template <class Source>
    void Register(const std::string& name, Source* source, void (Source::*method)(const nlohmann::ordered_json&)) {
        Register(name, [source, method](const nlohmann::ordered_json& message) { (source->*method)(message); });
    }

    bool HasHandler(std::string_view name) const;

    // Calls the handler that "fun" names with the whole message. Returns false (and logs) when the message has
    // no text "fun" or names no registered handler; the message is then ignored. A handler's exception is
    // caught and logged.
    bool ProcessMessage(const nlohmann::ordered_json& inMessage) const;

    // Sets "fun" of the parameter object to the handler name and returns it.
    static nlohmann::ordered_json& SetInvokeMethod(std::string_view inAction, nlohmann::ordered_json& inParameter);
    // A copy of the parameter object (an empty object by default) with "fun" set to the handler name.
    static nlohmann::ordered_json CreateInvokeMethod(std::string_view inAction);
    static nlohmann::ordered_json CreateInvokeMethod(std::string_view inAction,
                                                     const nlohmann::ordered_json& inParameter);
    // The same for a record: it is written as JsonSerializer writes records (short keys, none and empty values left
    // out) and gets "fun"; a record that cannot be written gives a message of "fun" alone.
    static nlohmann::ordered_json CreateInvokeMethod(std::string_view inAction, const eng::reflect::RecordDesc& record,
                                                     const void* object);
    // The return type is a template parameter so that this header needs only the declaration of the JSON type.
    template <class Record, class Json = nlohmann::ordered_json>
    requires eng::reflect::detail::RegisteredRecord<Record>
    static Json CreateInvokeMethod(std::string_view inAction, const Record& inParameter) {
        return CreateInvokeMethod(inAction, eng::reflect::RecordOf<Record>(), &inParameter);
    }

private:
    std::map<std::string, Handler, std::less<>> MethodInfoMap;
};

} // namespace Net
