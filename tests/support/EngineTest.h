#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Engine.h"

namespace gc_test {

// A fresh engine on a manual clock for every test; frames are stepped by hand.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(std::make_unique<eng::Engine>()) {}

    void Step(int frames = 1, float delta = 1.0f / 60.0f) { engine->Step(delta, frames); }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1000) {
        return engine->StepUntil(condition, maxFrames);
    }
    // For work on other threads (workers, sockets): steps frames until the condition holds or the real-time
    // deadline passes, sleeping a little between frames so a loaded machine cannot run out of frames first.
    bool StepUntilReal(const std::function<bool()>& condition, double seconds = 30.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::unique_ptr<eng::Engine> engine;
};

} // namespace gc_test
