#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "combat/data/SkillTriggerStaticData.h"
#include "engine/base/FileUtil.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"

namespace {

using Game::SkillTriggerStaticData;

// The shipped trigger table: every row names a shipped missile template, and the demo has each kind of trigger
// the firing knows (a fan, a warning marker, a delay, a boss-only row).
TEST(DemoTriggers, EveryTriggerNamesAShippedMissileAndEachKindOfTriggerIsPresent) {
    const gc_test::FreshClientServices run;
    const auto resources = gc_test::SourceDir() / "resources";
    const auto text = eng::FileUtil::ReadAllText((resources / "StaticData/SKILL_TRIGGER.txt").string());
    ASSERT_TRUE(text);
    SkillTriggerStaticData::InitStaticData(*text, true);
    std::set<std::string> skills;
    std::istringstream lines(*text);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line))
        if (!line.empty()) skills.insert(line.substr(0, line.find(',')));
    bool fan = false, warning = false, delay = false, bossOnly = false;
    for (const auto& skill : skills) {
        for (const auto& row : SkillTriggerStaticData::GetTriggerStaticDataList(skill)) {
            EXPECT_TRUE(std::filesystem::exists(resources / "Missile" / (row->MISSILE_NAME + ".json")))
                << skill << " " << row->INDEX << " names " << row->MISSILE_NAME;
            fan = fan || (row->MISSILE_COUNT > 1 && row->ANGLE != 0);
            warning = warning || !row->WARNINGEFFECT.empty();
            delay = delay || row->DELAY_MSTIME > 0;
            bossOnly = bossOnly || row->IsOnlyBoss;
        }
    }
    EXPECT_TRUE(fan && warning && delay && bossOnly);
}

} // namespace
