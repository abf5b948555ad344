/*
 * Fails when one of six debug displays is switched on in the DebugInfoSetting instance read under
 * the client fixture.
 */
#include <gtest/gtest.h>

#include "core/DebugInfoSetting.h"
#include "support/client/ClientTest.h"

namespace {

using Game::DebugInfoSetting;

class DebugInfoSettingTest : public gc_test::ClientTest {};

TEST_F(DebugInfoSettingTest, ShippedAssetLeavesEverySwitchOff) {
    const DebugInfoSetting& setting = DebugInfoSetting::Instance();
    // Joined into one check, so a failure does not tell which switch is on.
    EXPECT_FALSE(setting.ShowAnimationKeyDebug || setting.ShowMissileCollider || setting.ShowDamageCalculate ||
                 setting.ShowBonusSkill || setting.ShowAIAttack || setting.ShowStageMissionLog);
}

} // namespace
