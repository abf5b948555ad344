/*
 * Splits error texts into an id and a message, and hands a request's outcome to the caller's
 * callable, converting between the parsed reply and its document when the two forms differ.
 */
#include "net/http/WWWError.h"

#include <nlohmann/json.hpp>

namespace Game {

std::shared_ptr<WWWError> WWWError::FromText(const std::string& text) {
    const auto first = text.find('_');
    // "E7_Busy" gives E7 and Busy; "A_B_C", or a text without "_", fails this test and becomes the
    // message whole.
    if (first != std::string::npos && text.find('_', first + 1) == std::string::npos)
        return std::make_shared<WWWError>(text.substr(0, first), text.substr(first + 1));
    return std::make_shared<WWWError>(WWW_ERROR, text);
}

// With neither form set the call does nothing, where an empty std::function would throw.
void WWWCallback::operator()(std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) const {
    if (reply_) {
        reply_(std::move(error), std::move(reply));
    } else if (document_) {
        // The document lives inside the reply; the pointer handed on keeps the reply alive.
        std::shared_ptr<nlohmann::ordered_json> document;
        if (reply) document = std::shared_ptr<nlohmann::ordered_json>(reply, &reply->Document());
        document_(std::move(error), std::move(document));
    }
}

void WWWCallback::operator()(std::shared_ptr<WWWError> error, std::shared_ptr<nlohmann::ordered_json> document) const {
    if (document_) {
        document_(std::move(error), std::move(document));
    } else if (reply_) {
        reply_(std::move(error), document ? std::make_shared<JsonReply>(std::move(document)) : nullptr);
    }
}

} // namespace Game
