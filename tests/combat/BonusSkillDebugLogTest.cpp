/*
 * Calls the bonus skill logger with the debug switch on and then off and counts the lines it
 * writes. Each pass installs a new setting before the call and opens a new log capture, so no
 * lines carry over from one pass to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/BonusSkillDebugLog.h"
#include "combat/data/StatusStaticData.h"
#include "core/DebugInfoSetting.h"
#include "engine/base/Log.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeSettings.h"

namespace {

using Game::DebugInfoSetting;

std::shared_ptr<Game::StatusStaticData> BonusStatus(const std::string& id) {
    auto row = std::make_shared<Game::StatusStaticData>();
    row->ID = id;
    return row;
}

TEST(BonusSkillDebugLog, OneLinePerWonStatusOnlyWithTheSwitchOn) {
    gc_test::FreshClientServices run;
    // The log level is global, so it is kept here and put back at the end. Debug is set for the
    // test so that the level does not hold the lines back.
    const eng::log::Level before = eng::log::GetLevel();
    eng::log::SetLevel(eng::log::Level::Debug);
    // Two of the three entries are real. The null in the middle must be skipped without ending the
    // loop, so the expected count is 2.
    const std::vector<std::shared_ptr<Game::StatusStaticData>> statuses{BonusStatus("ST_A"), nullptr,
                                                                        BonusStatus("ST_B")};
    struct Case {
        bool on;
        std::size_t lines;
    };
    for (const Case c : {Case{true, 2}, Case{false, 0}}) {
        auto setting = std::make_shared<DebugInfoSetting>();
        setting->ShowBonusSkill = c.on;
        gc_test::UseSetting<Game::DebugInfoSetting>(setting);
        eng::log::Capture capture;
        Game::BonusSkillDebugLog::ProcessShowBonusSkillInfo(nullptr, nullptr, statuses, {"roll 0.2 < 0.5", "fired"});
        std::vector<std::string> lines;
        for (const auto& entry : capture.Entries()) {
            // Other code may log during the call, so just the lines with this marker are counted.
            if (entry.message.find("bonus skill:") != std::string::npos) lines.push_back(entry.message);
        }
        ASSERT_EQ(lines.size(), c.lines) << c.on;
        if (c.on) {
            EXPECT_NE(lines[0].find("ST_A"), std::string::npos);
            // The notes passed to the call are joined with "; " on the line.
            EXPECT_NE(lines[0].find("roll 0.2 < 0.5; fired"), std::string::npos);
            EXPECT_NE(lines[1].find("ST_B"), std::string::npos);
        }
    }
    eng::log::SetLevel(before);
}

} // namespace
