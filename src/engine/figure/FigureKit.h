#pragma once

namespace eng::figure {

// The kit's process-wide start: figures call Init before loading their first model. The headless kit keeps no
// other global state; Init is where a drawing back-end would set itself up. Main thread.
class FigureKit {
public:
    FigureKit() = delete;
    // Safe to call again: only the first call does anything.
    static void Init();
    static bool IsInitialized();
};

} // namespace eng::figure
