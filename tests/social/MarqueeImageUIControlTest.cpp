/*
 * Drives the picture carousel frame by frame on a hand-moved clock and reads back which textures
 * its two images show. The fixture builds the carousel under one object. Each test then moves
 * time, presses the arrows or empties the lists, and compares the index with the texture pair.
 * Timed steps wrap around at the end of the list, while arrow steps stop there.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/TimeHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "social/ui/MarqueeImageUIControl.h"
#include "support/client/ClientTest.h"

namespace {

using Game::MarqueeImageUIControl;

// The lobby's picture carousel of three pictures, each shown five seconds of game-clock time.
class MarqueeImageUIControlTest : public gc_test::ClientTest {
protected:
    // The images are not handed to the carousel, so it has to find them below its own object. They
    // are therefore created first, as its children.
    MarqueeImageUIControlTest() {
        auto* object = eng::GameObject::Create("Carousel");
        next = eng::GameObject::Create("MarqueeImage1", object)->AddComponent<eng::ui::RawImage>();
        current = eng::GameObject::Create("MarqueeImage2", object)->AddComponent<eng::ui::RawImage>();
        carousel = object->AddComponent<MarqueeImageUIControl>();
        carousel->TextureList = {"A", "B", "C"};
        carousel->CarouseTimes = {5.0f, 5.0f, 5.0f};
    }
    // Moves the game clock on and runs a frame.
    void After(double seconds) {
        auto* clock = engine->manualClock();
        // Time moves before the frame runs, so that frame already sees the new time.
        clock->SetUtcNow(clock->UtcNow().AddSeconds(seconds));
        Step();
    }
    // The current and the next picture on show.
    std::pair<std::string, std::string> Shown() const { return {current->textureName, next->textureName}; }

    eng::ui::RawImage* next = nullptr;
    eng::ui::RawImage* current = nullptr;
    MarqueeImageUIControl* carousel = nullptr;
};

TEST_F(MarqueeImageUIControlTest, StepsOnByItselfAndWrapsAfterTheLastPicture) {
    // The first change is due at once (the change time starts at construction).
    Step();
    EXPECT_EQ(carousel->CurrentIndex, 1);
    EXPECT_EQ(Shown(), (std::pair<std::string, std::string>{"B", "C"}));
    After(4.0);
    EXPECT_EQ(carousel->CurrentIndex, 1) << "a picture stays its five seconds";
    // 4 + 1 makes exactly five seconds, so a change is due on reaching the limit, not just past
    // it.
    After(1.0);
    EXPECT_EQ(carousel->CurrentIndex, 2);
    EXPECT_EQ(Shown(), (std::pair<std::string, std::string>{"C", "A"}));
    After(5.0);
    EXPECT_EQ(carousel->CurrentIndex, 0);
    EXPECT_EQ(carousel->NextIndex, 1);
    EXPECT_EQ(Shown(), (std::pair<std::string, std::string>{"A", "B"}));
}

TEST_F(MarqueeImageUIControlTest, TheArrowsStopAtTheFirstAndTheLastPicture) {
    Step(); // at B
    // From B (index 1): right gives 2, right again stays at 2, then left gives 1, 0 and 0 again.
    const std::vector<std::pair<bool, int>> presses = {{true, 2}, {true, 2}, {false, 1}, {false, 0}, {false, 0}};
    for (const auto& [right, index] : presses) {
        carousel->ChangeRight(right);
        EXPECT_EQ(carousel->CurrentIndex, index) << (right ? "right" : "left");
    }
    EXPECT_EQ(Shown(), (std::pair<std::string, std::string>{"A", "B"}));
    // A manual step restarts the picture's time.
    After(4.0);
    EXPECT_EQ(carousel->CurrentIndex, 0);
}

TEST_F(MarqueeImageUIControlTest, WithoutPicturesNothingChangesAndAMissingTimeUsesTheDefault) {
    carousel->TextureList.clear();
    carousel->ChangeRight(true);
    Step();
    EXPECT_EQ(carousel->CurrentIndex, 0);
    EXPECT_TRUE(current->textureName.empty());

    carousel->TextureList = {"A", "B"};
    carousel->CarouseTimes.clear();
    // The step with an empty list did not use up the due change, so this one moves to B without
    // any time passing.
    Step();
    EXPECT_EQ(carousel->CurrentIndex, 1);
    // With no times listed, ChangeTime is the wait. The second wait then wraps from index 1 to 0,
    // as there are two pictures.
    After(carousel->ChangeTime - 1.0);
    EXPECT_EQ(carousel->CurrentIndex, 1);
    After(1.0);
    EXPECT_EQ(carousel->CurrentIndex, 0);
}

} // namespace
