#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "devtools/ui/DebugInfoUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::DebugInfoUI;

// The overlay made from its shipped template on the main canvas, stepped at 60 frames a second of unscaled time.
class DebugInfoUITest : public gc_test::ScreenTest {
protected:
    void SetUp() override {
        eng::StoredSettings::Instance().SetInt(DebugInfoUI::MemorySettingKey, 0);
        DebugInfoUI::Show();
        overlay = DebugInfoUI::Live();
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(overlay->Info);
        overlay->Info->text.clear();
    }
    // Steps the frames, noting each text the overlay writes (the text is emptied after each).
    std::vector<std::string> StepAndWatch(int frames) {
        std::vector<std::string> texts;
        for (int i = 0; i < frames; ++i) {
            Step(1, 1.0f / 60.0f);
            if (overlay->Info->text.empty()) continue;
            texts.push_back(overlay->Info->text);
            overlay->Info->text.clear();
        }
        return texts;
    }

    DebugInfoUI* overlay = nullptr;
};

TEST_F(DebugInfoUITest, IsMadeOnTheCanvasAndDrawnOnTop) {
    ASSERT_NE(overlay->gameObject().parent(), nullptr);
    EXPECT_EQ(overlay->gameObject().parent(), canvasObject);
    DebugInfoUI::Hide();
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_EQ(DebugInfoUI::Shown(), nullptr);
    EXPECT_EQ(DebugInfoUI::Live(), overlay) << "the hidden overlay stays live";
    DebugInfoUI::Show();
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_EQ(DebugInfoUI::LiveOrNew(), overlay); // one overlay
}

// The rate is measured on unscaled time: a stopped game clock changes nothing, and the text changes once a second.
TEST_F(DebugInfoUITest, MeasuresTheRateOncePerSecondOfUnscaledTime) {
    eng::Time::SetTimeScale(0);
    const auto texts = StepAndWatch(190);
    eng::Time::SetTimeScale(1);
    ASSERT_EQ(texts.size(), 3U);
    for (const auto& text : texts)
        EXPECT_TRUE(std::regex_match(text, std::regex("[0-9]+\\.[0-9]{2}"))) << text;
    EXPECT_NEAR(overlay->m_FPS, 60.0f, 1.0f);
    EXPECT_NEAR(overlay->m_LastFPS, 60.0f, 1.0f);
    EXPECT_EQ(texts.back().find('\n'), std::string::npos); // no memory lines while "Memory" is not 1
}

TEST_F(DebugInfoUITest, MemoryLinesOnlyWhileTheMemorySettingIsOne) {
    eng::StoredSettings::Instance().SetInt(DebugInfoUI::MemorySettingKey, 1);
    const auto texts = StepAndWatch(70);
    ASSERT_EQ(texts.size(), 1U);
    const std::string& text = texts[0];
    EXPECT_NE(text.find("\nTotal Alloc Mem : "), std::string::npos);
    EXPECT_NE(text.find(" MB\nSystem Mem : "), std::string::npos);
    EXPECT_NE(text.find(" MB\nResolution: "), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    eng::StoredSettings::Instance().SetInt(DebugInfoUI::MemorySettingKey, 0);
    const auto plain = StepAndWatch(70);
    ASSERT_EQ(plain.size(), 1U);
    EXPECT_EQ(plain[0].find('\n'), std::string::npos);
}

} // namespace
