#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace eng {

class WebRequest;

// Drives the web requests of one engine: network transfers run on one non-blocking transfer set that is
// advanced once per frame on the main thread, file reads are done at the next frame. Finished requests complete
// at the start of the frame (OnFrameBegin), so their callbacks and waiting routines run between frames on the
// main thread. Requests still in flight when the engine goes away never complete.
class WebRequestSystem final : public EngineSystem {
public:
    WebRequestSystem();
    ~WebRequestSystem() override;

    int Order() const override { return -100; }
    void OnFrameBegin() override;

    // Requests started and not yet completed.
    std::size_t InFlight() const;
    // Blocks until a network transfer in flight has finished or `seconds` of wall time have passed; returns at
    // once when none is in flight or a file read waits for the next frame. What finished completes at the next
    // frame as always. For a loop that steps frames without waiting for the clock: it waits for the network
    // instead of spinning past it.
    void WaitForTransfers(double seconds);

private:
    friend class WebRequest;
    void Start(const std::shared_ptr<WebRequest>& request);
    void Abort(WebRequest& request);
    void ReadFiles();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
