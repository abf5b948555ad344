#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

class WebRequest;

// Sees the network requests of one engine (GET, PUT and POST; file reads are not network) and may answer them
// itself: a recorder notes every exchange with its frames, a replayer answers each from a record so that no
// request leaves the process. Installed on the engine's WebRequestSystem; main thread only.
class WebExchangeHook {
public:
    // The outcome of an exchange, as WebRequest reports it.
    struct Outcome {
        long code = 0;
        bool networkError = false;
        std::string error;
        std::string body;
    };
    // An answer given in place of a transfer: it completes the request at the start of the first frame whose
    // count is at least `frame` (never in the frame that sent it).
    struct Answer {
        Outcome outcome;
        std::int64_t frame = 0;
    };

    virtual ~WebExchangeHook() = default;
    // A network request is being sent. An answer here completes it without a transfer.
    virtual std::optional<Answer> OnSend(const WebRequest& request) = 0;
    // A network request completes, transferred or answered, with this outcome; called before its completions run.
    // An abort is not an exchange and is not reported.
    virtual void OnComplete(const WebRequest& request, const Outcome& outcome) = 0;
};

} // namespace eng
