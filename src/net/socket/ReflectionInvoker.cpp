/*
 * Maps names to handlers and runs the one that a message names in "fun"; the static helpers build
 * such messages for the sending side. Each CreateInvokeMethod variant prepares its own copy and
 * ends in SetInvokeMethod, which writes the name.
 */
#include "net/socket/ReflectionInvoker.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "net/json/JsonSerializer.h"

namespace Net {

using Json = nlohmann::ordered_json;

void ReflectionInvoker::Register(const std::string& name, Handler handler) {
    // An empty handler removes the name, so the map holds no handler that would throw when called.
    if (!handler) {
        MethodInfoMap.erase(name);
        return;
    }
    MethodInfoMap[name] = std::move(handler);
}

bool ReflectionInvoker::HasHandler(std::string_view name) const {
    // The map's transparent comparison looks up a string_view without building a string.
    return MethodInfoMap.find(name) != MethodInfoMap.end();
}

bool ReflectionInvoker::ProcessMessage(const Json& inMessage) const {
    if (!inMessage.is_object()) return false;
    const auto fun = inMessage.find(FunctionNameKey);
    if (fun == inMessage.end() || !fun->is_string()) return false;
    const auto& name = fun->get_ref<const std::string&>();
    const auto handler = MethodInfoMap.find(name);
    if (handler == MethodInfoMap.end()) {
        // The name comes from the peer, so the log shows at most 64 of its bytes.
        constexpr std::size_t maxShown = 64;
        spdlog::warn("[net] ReflectionInvoker: no handler registered for \"{}\"; message ignored",
                     name.size() > maxShown ? name.substr(0, maxShown) + "..." : name);
        return false;
    }
    const Handler call = handler->second; // a handler may re-register its own name
    try {
        call(inMessage);
    } catch (const std::exception& e) {
        spdlog::error("[net] ReflectionInvoker: handler \"{}\" failed: {}", name, e.what());
    }
    // True means that a handler was found and called, even if it threw.
    return true;
}

Json& ReflectionInvoker::SetInvokeMethod(std::string_view inAction, Json& inParameter) {
    // A parameter that is not an object is replaced in place, and an existing "fun" is
    // overwritten: "Ping" with {"a":1} gives {"a":1,"fun":"Ping"}.
    if (!inParameter.is_object()) inParameter = Json::object();
    inParameter[FunctionNameKey] = std::string(inAction);
    return inParameter;
}

Json ReflectionInvoker::CreateInvokeMethod(std::string_view inAction) {
    return CreateInvokeMethod(inAction, Json::object());
}

Json ReflectionInvoker::CreateInvokeMethod(std::string_view inAction, const Json& inParameter) {
    Json message = inParameter;
    return SetInvokeMethod(inAction, message);
}

Json ReflectionInvoker::CreateInvokeMethod(std::string_view inAction, const eng::reflect::RecordDesc& record,
                                           const void* object) {
    Json message = Game::JsonSerializer::SerializeToJson({record, object});
    if (!message.is_object()) message = Json::object();
    return SetInvokeMethod(inAction, message);
}

} // namespace Net
