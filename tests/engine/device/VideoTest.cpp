#include <gtest/gtest.h>

#include <memory>

#include "DeviceFixture.h"
#include "engine/device/DesktopVideo.h"

using namespace eng;
using namespace eng::device;

namespace {

class VideoTest : public device_test::DeviceFixture {
protected:
    void SetUp() override {
        video = std::make_shared<DesktopVideo>();
        services().SetVideo(video);
    }
    std::shared_ptr<DesktopVideo> video;
};

TEST_F(VideoTest, ReportsItsLengthOncePreparedAndFinishesAfterIt) {
    video->SetLength(2.0);
    video->SetPrepareTime(0.5);
    int finished = 0;

    video->Prepare("Video/opening.mp4");
    // Play is asked for before preparation ends, so it has to be remembered and begin by itself
    // once the movie is ready.
    video->Play([&] { ++finished; });
    EXPECT_FALSE(video->IsPrepared());
    EXPECT_EQ(video->Length(), 0);

    Step(30, 1.0f / 60); // 0.5 s: prepared
    EXPECT_TRUE(video->IsPrepared());
    EXPECT_DOUBLE_EQ(video->Length(), 2.0);
    EXPECT_TRUE(video->IsPlaying());

    // 100 frames at 1/60 s are about 1.67 s, so the end is still ahead.
    Step(100, 1.0f / 60); // well short of 2 s of play
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(StepUntil([&] { return finished > 0; }, 60));
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_DOUBLE_EQ(video->Position(), 2.0);
    Step(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(VideoTest, SkipEndsAtOnceAndCallsBackOnce) {
    video->SetLength(60);
    int finished = 0;
    video->PlayFullScreen("Video/opening.mp4", Color::Opaque(0, 0, 0), VideoControls::CancelOnTouch,
                          [&] { ++finished; });
    Step(5);
    ASSERT_TRUE(video->IsPlaying());

    video->Skip();
    // A second skip finds nothing playing and must not call back again.
    video->Skip();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(video->IsPlaying());
}

TEST_F(VideoTest, AMovieWithoutASourceStillCloses) {
    int finished = 0;
    video->Prepare("");
    video->Play([&] { ++finished; });
    // With nothing to prepare, the callback still has to come, or a caller waiting for the movie
    // would hang.
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(video->IsPrepared());
}

TEST_F(VideoTest, PreparingAnotherMovieDropsTheOneThatPlays) {
    video->SetLength(1);
    int first = 0;
    video->Prepare("a.mp4");
    video->Play([&] { ++first; });
    Step(2);
    video->Prepare("b.mp4");
    // Long enough for the dropped one-second movie to have ended, had it still been playing.
    Step(120);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(video->source(), "b.mp4");
    EXPECT_FALSE(video->IsPlaying());
}

} // namespace
