#pragma once

namespace Game {

// The background workers of content delivery: the patch transfer, the unpacking (zip, LZMA files, packs) and
// the design-table parse. Each publishes into objects and process-wide registries that go away when the process
// ends, so none of them may outlive the run.
class ContentWorkers {
public:
    ContentWorkers() = delete;

    // Asks every running worker to stop (a transfer and a zip extraction end after their current block or
    // entry; LZMA coding, pack unpacking and a table parse run to their end) and waits until each has ended.
    // Main thread; call it before the engine and the process go away. Safe to call when nothing runs.
    static void StopAndJoin();
};

} // namespace Game
