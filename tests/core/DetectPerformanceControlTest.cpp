/*
 * Checks that ProcessTest picks a quality level from the device's memory when none is stored,
 * makes it the render level and shows a box on devices with little memory. A level stored earlier
 * is kept, with no change of the render level and no box. A second fixture covers storing the
 * level while no client object exists.
 */
#include <gtest/gtest.h>

#include "GameStateFixture.h"
#include "content/LocalizationText.h"
#include "core/DetectPerformanceControl.h"

using Game::DetectPerformanceControl;

namespace {

struct MemoryCase {
    int storedLevel; // -1: none stored
    int memoryMB;
    int expectedLevel;
    bool boxShown;
};

class DetectPerformanceTest : public core_test::GameStateTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(DetectPerformanceTest, ChoosesTheLevelOnceBySystemMemory) {
    const MemoryCase& c = GetParam();
    if (c.storedLevel != -1) DetectPerformanceControl::SetNowPerformanceLevel(c.storedLevel);
    // No case expects 1 as its chosen level, so a missing or unwanted write to the render level
    // shows.
    stored.Settings().SetInt("GLevel", 1);
    device->info.systemMemoryMB = c.memoryMB;

    DetectPerformanceControl::ProcessTest(control->CustomSetting.get());
    Step();
    EXPECT_EQ(DetectPerformanceControl::NowPerformanceLevel(), c.expectedLevel);
    // A new level becomes the render level and is applied; a stored one changes nothing.
    EXPECT_EQ(settings->RenderSettingLevel(), c.storedLevel == -1 ? c.expectedLevel : 1);
    const auto boxes = OpenBoxes();
    ASSERT_EQ(boxes.size(), c.boxShown ? 1u : 0u);
    if (c.boxShown) {
        EXPECT_EQ(ContentOf(boxes[0]), Game::LocalizationText::Get("UI_SettingQuality_TooLow"));
    }
}

// The cases sit on the limits: 3400 gives level 3 and 3399 level 2, while 1600 gives 2 and 1599
// gives 4 with the box. The first case has only 1000 MB, but its stored 2 wins.
INSTANTIATE_TEST_SUITE_P(Devices, DetectPerformanceTest,
                         ::testing::Values(MemoryCase{2, 1000, 2, false}, MemoryCase{-1, 4000, 3, false},
                                           MemoryCase{-1, 3400, 3, false}, MemoryCase{-1, 3399, 2, false},
                                           MemoryCase{-1, 2000, 2, false}, MemoryCase{-1, 1600, 2, false},
                                           MemoryCase{-1, 1599, 4, true}, MemoryCase{-1, 1000, 4, true}));

class PerformanceLevelTest : public core_test::GameStateTest {};

TEST_F(PerformanceLevelTest, ReadsNoneUntilSetAndIsStoredWithoutAClientObject) {
    EXPECT_EQ(DetectPerformanceControl::NowPerformanceLevel(), DetectPerformanceControl::PerformanceLevel_None);
    DetectPerformanceControl::SetLevel(-1); // no client object: only stored
    // The fallback 9 tells a stored -1 from a key that was never written.
    EXPECT_EQ(stored.Settings().GetInt("NowPerformanceLevel2", 9), -1);
}

} // namespace
