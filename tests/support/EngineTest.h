#pragma once

#include <gtest/gtest.h>

#include <memory>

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

    std::unique_ptr<eng::Engine> engine;
};

} // namespace gc_test
