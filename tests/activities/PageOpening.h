#pragma once

#include <functional>

#include "engine/core/Engine.h"

namespace gc_test {

// Runs a page's opener, steps the engine until the opener's callback answered (at most `maxFrames` frames), then
// `settle` frames more for the page's first updates; the page, or null when it did not open.
template <class T>
T* OpenPage(eng::Engine& engine, const std::function<void(std::function<void(T*)>)>& open, int settle = 2,
            int maxFrames = 100) {
    T* opened = nullptr;
    bool answered = false;
    open([&](T* page) {
        opened = page;
        answered = true;
    });
    engine.StepUntil([&] { return answered; }, maxFrames);
    engine.Step(1.0f / 60.0f, settle);
    return opened;
}

} // namespace gc_test
