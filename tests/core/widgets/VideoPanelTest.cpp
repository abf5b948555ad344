/*
 * Checks that the video panel calls its caller back once and then removes itself, whether the
 * movie ends, is skipped or cannot play. Tests install a player through the device services, start
 * the panel with Watch and step frames until the call counter rises. They then step further, so
 * that a second callback or a leftover panel would show. A desktop player with a set length and
 * prepare time covers the normal paths, and BrokenVideo covers the failures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WidgetTest.h"
#include "core/ui/VideoPanel.h"
#include "engine/device/DesktopVideo.h"
#include "engine/device/Screen.h"
#include "engine/device/Video.h"
#include "engine/input/Input.h"
#include "support/client/FakeClientLinks.h"

namespace widget_test {

using Game::VideoPanel;

// A player that never gets ready, or that fails as soon as it is asked to play.
class BrokenVideo final : public eng::device::Video {
public:
    explicit BrokenVideo(bool failsOnPlay) : failsOnPlay_(failsOnPlay) {}
    void Prepare(const std::string& source) override { source_ = source; }
    bool IsPrepared() const override { return false; }
    const std::string& source() const override { return source_; }
    double Length() const override { return 0; }
    double Position() const override { return 0; }
    void Play(Finished onFinished) override { finished_ = std::move(onFinished); }
    bool IsPlaying() const override { return false; }
    void Skip() override { finished_ = nullptr; }
    void Update(double) override {
        // The callback is taken out of the member before it runs, so later updates cannot report
        // the same failure again.
        if (failsOnPlay_ && finished_) std::exchange(finished_, nullptr)();
    }

private:
    bool failsOnPlay_;
    std::string source_;
    Finished finished_;
};

class VideoPanelTest : public WidgetTest {
protected:
    void Watch(bool canCancel) {
        VideoPanel::WatchVideo(canCancel, [this] { ++calls; });
    }
    // Counts panels across the engine's objects, so a copy left behind outside the canvas would be
    // found as well.
    static int PanelCount() {
        int count = 0;
        eng::Engine::Current().ForEachObject([&](eng::GameObject& g) {
            if (g.GetComponent<VideoPanel>()) ++count;
            return true;
        });
        return count;
    }

    std::shared_ptr<eng::device::DesktopVideo> UseDesktopVideo(double length, double prepare = 0) {
        auto video = std::make_shared<eng::device::DesktopVideo>();
        video->SetLength(length);
        video->SetPrepareTime(prepare);
        services.services().SetVideo(video);
        return video;
    }

    int calls = 0;
};

TEST_F(VideoPanelTest, PlaysTheMovieToItsEndWithTheMusicStoppedAndCallsBackOnce) {
    // Held by reference, so the check further down sees stops counted after this line.
    const int& musicStops = gc_test::UseFakeMusic()->stops;
    auto video = UseDesktopVideo(1.0);
    Watch(false);
    eng::Input::Get().TouchBegin(0, {10, 10}); // touches do not end an uncancellable movie
    // At 1/60 s a frame this is half a second, the middle of the one-second movie, so neither its
    // end nor the touch may have called back yet.
    Step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(musicStops, 1);
    EXPECT_EQ(services.services().screen().sleepTimeout(), eng::device::SleepTimeout::Never);
    EXPECT_NE(video->source().find("Movie.mp4"), std::string::npos);
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }, 120));
    Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PanelCount(), 0);
}

TEST_F(VideoPanelTest, AHeldTouchSkipsACancellableMovieEvenBeforeItIsReady) {
    // Preparing takes 3 s, or 180 frames, while the touch arrives within about 10 frames, so the
    // skip happens before the movie is ready. The later 200 steps run past that point to show that
    // readiness causes no second call.
    UseDesktopVideo(10.0, 3.0);
    Watch(true);
    ASSERT_TRUE(StepUntil([] { return PanelCount() == 1; }, 10));
    eng::Input::Get().TouchBegin(0, {10, 10});
    Step(3);
    EXPECT_EQ(calls, 1);
    Step(200);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PanelCount(), 0);
}

struct FailureCase {
    const char* name;
    bool missingTemplate;
    bool failsOnPlay;
    int maxFrames; // the panel gives up within these frames of 1/60 s
};

class VideoPanelFailureTest : public VideoPanelTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(VideoPanelFailureTest, CallsBackExactlyOnceWhenNoMovieCanPlay) {
    const FailureCase& c = GetParam();
    if (c.missingTemplate) {
        // Registers a template under the panel's name that has only a name and no VideoPanel
        // component, so loading yields nothing that could play.
        eng::Resources::AddDocument(VideoPanel::VideoName, R"({"name": "InitVideo"})");
    } else {
        services.services().SetVideo(std::make_shared<BrokenVideo>(c.failsOnPlay));
    }
    Watch(false);
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }, c.maxFrames));
    // Runs longer than the largest budget of 360 frames, so a timeout that was still pending after
    // an earlier failure would call back a second time here.
    Step(400);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PanelCount(), 0);
    // The panel reports what it gave up on; a failing player reports its own failure.
    if (!c.failsOnPlay) {
        EXPECT_TRUE(log.HasError());
    }
}

// The first two cases must end within 10 frames. NeverPrepared has no failure to react to and
// relies on the panel's own time limit, hence its 6 s.
INSTANTIATE_TEST_SUITE_P(Failures, VideoPanelFailureTest,
                         ::testing::Values(FailureCase{"TemplateWithoutThePanel", true, false, 10},
                                           FailureCase{"PlayerFails", false, true, 10},
                                           FailureCase{"NeverPrepared", false, false, 6 * 60}),
                         [](const ::testing::TestParamInfo<FailureCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

} // namespace widget_test
