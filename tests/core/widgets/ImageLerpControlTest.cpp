/*
 * Covers four small layout and motion helpers: an image tint and scale that eases towards a
 * target, a spinner that turns in fixed steps, a frame sized to its text, and the rule that
 * decides whether a screen gets an inset. The first three are run on real canvas objects, by
 * stepping frames or calling the component directly. The last is a static function of its
 * arguments and is checked from a table without the widget fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetTest.h"
#include "core/widgets/IPhoneXUI.h"
#include "core/widgets/ImageLerpControl.h"
#include "core/widgets/ImgAutoRotationControl.h"
#include "core/widgets/UITextSizeFitter.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace widget_test {

class ImageLerpControlTest : public WidgetTest {};

TEST_F(ImageLerpControlTest, TheStepIsTheFrameTimeTimesSpeedCappedAtSpeedTimesPointZeroFour) {
    auto* group = eng::ui::CreateUIObject("Roles", canvasObject);
    auto* image = eng::ui::AddControl<eng::ui::Image>("Role", group);
    auto* lerp = group->AddComponent<Game::ImageLerpControl>();
    // Both results imply a speed of 13. A frame of 0.1 s is capped at 0.04, giving 13 x 0.04 =
    // 0.52, while 0.02 s is under the cap and gives 13 x 0.02 = 0.26. The cap keeps a long frame
    // from overshooting the target.
    EXPECT_FLOAT_EQ(lerp->StepFraction(0.1f), 0.52f);
    EXPECT_FLOAT_EQ(lerp->StepFraction(0.02f), 0.26f);

    lerp->Color = {0, 0, 0, 1};
    lerp->Scale = {0.5f, 0.5f, 0.5f};
    Step(1, 0.02f);
    // One frame covers 26% of the way: the colour goes from 1 towards 0 and reaches 0.74, the
    // scale from 1 towards 0.5 and reaches 0.87.
    EXPECT_NEAR(image->color.r, 1 - 0.26f, 1e-4);
    EXPECT_NEAR(image->transform().localScale.x, 1 - 0.5f * 0.26f, 1e-4);
    // Jumps straight to the target values, whatever fraction the easing had reached.
    lerp->RefreshAllImage();
    EXPECT_FLOAT_EQ(image->color.r, 0);
    EXPECT_FLOAT_EQ(image->transform().localScale.y, 0.5f);
}

TEST_F(ImageLerpControlTest, TheSpinnerStepsOnRealTimeNotEveryFrame) {
    auto* spinner = eng::ui::CreateUIObject("Spinner", canvasObject);
    auto* image = eng::ui::CreateUIObject("Image", spinner);
    auto* control = spinner->AddComponent<Game::ImgAutoRotationControl>();
    control->ConnectionImg.Reset(image);
    // Frames (of `delta`) in which the image turned, and by how much each time.
    const auto countTurns = [&](int frames, float delta) {
        int turned = 0;
        for (int i = 0; i < frames; ++i) {
            const eng::Quaternion before = image->transform().localRotation;
            Step(1, delta);
            const eng::Quaternion after = image->transform().localRotation;
            // The small threshold keeps floating-point noise from counting as a turn.
            if (eng::Quaternion::Angle(before, after) > 1e-3f) {
                ++turned;
                EXPECT_NEAR(eng::Quaternion::Angle(before, after), 30, 1e-2);
            }
        }
        return turned;
    };
    // At 60 frames per second a 0.1 s step turns about every seventh frame (6 or 7 with rounding of the clock).
    const int atSixty = countTurns(60, 1.0f / 60.0f);
    // The 60 frames last one second: a turn every seventh frame gives 8, every sixth gives 10.
    EXPECT_GE(atSixty, 8);
    EXPECT_LE(atSixty, 10);
    // At 5 frames per second it turns once per frame, still by 30 degrees.
    EXPECT_EQ(countTurns(5, 0.2f), 5);
}

TEST_F(ImageLerpControlTest, TheTextFitterAddsTheFrameSizeToThePreferredSize) {
    auto* frame = eng::ui::CreateUIObject("Frame", canvasObject);
    auto* text = eng::ui::AddControl<eng::ui::Text>("Text", frame);
    text->fontSize = 25;
    text->text = "abcdefgh"; // 8 x 12.5 = 100 wide, 1.2 x 25 = 30 high
    // Keeps the text on one line, so its preferred width is the full 100 and does not depend on
    // the frame being resized.
    text->horizontalOverflow = eng::ui::HorizontalWrapMode::Overflow;
    auto* fitter = frame->AddComponent<Game::UITextSizeFitter>();
    fitter->SizeTransform.Reset(&eng::ui::RectTransform::Of(*frame));
    fitter->TargetText.Reset(text);
    // Added once to each axis, not once per side: 100 + 20 = 120 wide and 30 + 20 = 50 high.
    fitter->FrameSize = 20;
    fitter->Fit();
    EXPECT_FLOAT_EQ(eng::ui::RectTransform::Of(*frame).width(), 120);
    EXPECT_FLOAT_EQ(eng::ui::RectTransform::Of(*frame).height(), 50);
}

struct ScreenCase {
    int width;
    int height;
    bool iPhone;
    bool test;
    bool applies;
};

class IPhoneXUITest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(IPhoneXUITest, TheInsetNeedsAnIPhoneOrTheTestSwitchAndAScreenTwiceAsWide) {
    const ScreenCase& c = GetParam();
    EXPECT_EQ(Game::IPhoneXUI::Applies(c.width, c.height, c.iPhone, c.test), c.applies);
}

// 2436 / 1125 is about 2.17 and qualifies; 2160 / 1081 is just under 2 and does not. The test
// switch stands in for the device flag but not for the shape of the screen. A height of 0 is
// refused even with both flags set.
INSTANTIATE_TEST_SUITE_P(Screens, IPhoneXUITest,
                         ::testing::Values(ScreenCase{2436, 1125, true, false, true},
                                           ScreenCase{2160, 1081, true, false, false},
                                           ScreenCase{2436, 1125, false, false, false},
                                           ScreenCase{2436, 1125, false, true, true},
                                           ScreenCase{2436, 0, true, true, false}));

} // namespace widget_test
