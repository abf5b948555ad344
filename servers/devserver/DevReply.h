#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace devserver {

// What a handler answers: a JSON object (success) or an error text "<id>_<message>".
struct DevReply {
    bool isError = false;
    std::string text; // the error text, or the object's JSON text

    // The object's text (the server adds "Utc" to it; a member "Utc" of the handler's is left out, and anything
    // but an object answers an empty object).
    static DevReply Object(const nlohmann::ordered_json& object);
    // An empty object: the answer of a route that has nothing to tell but success.
    static DevReply Empty() { return {false, "{}"}; }
    static DevReply Error(const std::string& id, const std::string& message) { return {true, id + "_" + message}; }
};

} // namespace devserver
