#pragma once

namespace Game {

class CustomSetting;

// The device performance level kept in the stored settings, and its first detection from the system memory.
// Main thread only.
class DetectPerformanceControl {
public:
    DetectPerformanceControl() = delete;

    static constexpr int PerformanceLevel_None = -1;
    static constexpr const char* NowPerformanceLevelKey = "NowPerformanceLevel2";

    // The stored level; -1 until one is set.
    static int NowPerformanceLevel();
    static void SetNowPerformanceLevel(int value);

    // Stores the level, then makes it the client object's render quality level (which applies the render
    // settings). Without a client object only the level is stored (logged).
    static void SetLevel(int inIndex);
    // Detects the level once for these local settings: nothing when a level is stored; more than 3399 MB of
    // system memory gives 3, more than 1599 MB gives 2; less memory shows "UI_SettingQuality_TooLow" and, without
    // waiting for the answer, gives 4.
    static void ProcessTest(CustomSetting* settings);

private:
    static void SetLevelOn(CustomSetting* settings, int inIndex);
};

} // namespace Game
