#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace eng {

class WebExchangeHook;
class WebRequest;

// Drives the web requests of one engine: network transfers run on one non-blocking transfer set that is
// advanced once per frame on the main thread, file reads are done at the next frame. Finished requests complete
// at the start of the frame (OnFrameBegin), so their callbacks and waiting routines run between frames on the
// main thread; transfers that finished for the same frame complete in the order they were started, whichever
// finished first. Requests still in flight when the engine goes away never complete.
class WebRequestSystem final : public EngineSystem {
public:
    WebRequestSystem();
    ~WebRequestSystem() override;

    int Order() const override { return -100; }
    void OnFrameBegin() override;

    // Requests started and not yet completed.
    std::size_t InFlight() const;
    // Blocks until every network transfer in flight has finished or `seconds` of wall time have passed; true when
    // none is left running. What finished completes at the next frame as always; file reads and hooked answers
    // are not waited for (they complete at their frame). For a loop that steps frames without the clock: waiting
    // for every reply before the next frame makes each land at a frame that does not depend on the network's speed.
    bool WaitForTransfers(double seconds);

    // Sees every network request from now on and may answer it (none: every request goes to the network).
    void SetHook(std::shared_ptr<WebExchangeHook> hook);
    WebExchangeHook* Hook() const;

private:
    friend class WebRequest;
    void Start(const std::shared_ptr<WebRequest>& request);
    void Abort(WebRequest& request);
    void ReadFiles();
    void CompleteAnswers();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
