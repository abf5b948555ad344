#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "net/json/JsonReply.h"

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

// What a request's caller receives: (null, reply) on success, (error, null) on a failure that reaches it. A
// caller takes the reply in one of two forms, chosen by what its callable accepts:
//   (std::shared_ptr<WWWError>, std::shared_ptr<JsonReply>): the parsed reply, mapped into records straight from
//   its parsed form (JsonSerializer::Deserialize<T>(*reply)); this form is preferred when a callable takes both;
//   (std::shared_ptr<WWWError>, std::shared_ptr<nlohmann::ordered_json>): the reply's document, built for it.
class WWWCallback {
public:
    using ReplyForm = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<JsonReply>)>;
    using DocumentForm = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<nlohmann::ordered_json>)>;

    WWWCallback() = default;
    WWWCallback(std::nullptr_t) {} // NOLINT(google-explicit-constructor): as std::function
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, WWWCallback> &&
             std::is_invocable_v<F&, std::shared_ptr<WWWError>, std::shared_ptr<JsonReply>>) WWWCallback(F&& f)
        : reply_(std::forward<F>(f)) {} // NOLINT(google-explicit-constructor)
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, WWWCallback> &&
             !std::is_invocable_v<F&, std::shared_ptr<WWWError>, std::shared_ptr<JsonReply>> &&
             std::is_invocable_v<F&, std::shared_ptr<WWWError>, std::shared_ptr<nlohmann::ordered_json>>)
        WWWCallback(F&& f)
        : document_(std::forward<F>(f)) {} // NOLINT(google-explicit-constructor)

    explicit operator bool() const { return reply_ || document_; }

    void operator()(std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) const;
    // A reply given as a document (test doubles): it reaches a reply-form callable as a JsonReply of it.
    void operator()(std::shared_ptr<WWWError> error, std::shared_ptr<nlohmann::ordered_json> document) const;
    void operator()(std::shared_ptr<WWWError> error, std::nullptr_t) const {
        (*this)(std::move(error), std::shared_ptr<JsonReply>());
    }

private:
    ReplyForm reply_;
    DocumentForm document_;
};

} // namespace Game
