#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game {

// A game-server request error: an id and a message, on the wire the two joined by "_".
class WWWError {
public:
    // The id of a transport failure without a resend handler and of a reply text not in the id-and-message form.
    static constexpr const char* WWW_ERROR = "E0001";

    WWWError() = default;
    WWWError(std::string id, std::string message) : ID(std::move(id)), Message(std::move(message)) {}

    // Splits an error text at every "_": exactly two parts give the id and the message; any other text gives
    // WWW_ERROR with the whole text as the message.
    static std::shared_ptr<WWWError> FromText(const std::string& text);

    std::string ToString() const { return ID + "_" + Message; }

    std::string ID;
    std::string Message;
};

// What a request's caller receives: (null, reply) on success, (error, null) on a failure that reaches it.
using WWWCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<nlohmann::ordered_json>)>;

} // namespace Game
