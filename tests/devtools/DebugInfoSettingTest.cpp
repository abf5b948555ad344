/*
 * Checks that the debug switches start off and that an account reset takes the stored settings
 * back to first-run values. The reset test first fills the store with other values, then resets
 * and reads it back, so a reset that did nothing would be noticed.
 */
#include <gtest/gtest.h>

#include "content/LanguageMap.h"
#include "core/DetectPerformanceControl.h"
#include "core/MiscSetting.h"
#include "devtools/DebugInfoSetting.h"
#include "engine/storage/StoredSettings.h"
#include "support/client/ClientTest.h"

namespace {

using Game::DebugInfoSetting;

class DebugInfoSettingTest : public gc_test::ClientTest {};

TEST_F(DebugInfoSettingTest, ShippedAssetLeavesEverySwitchOff) {
    const DebugInfoSetting& setting = DebugInfoSetting::Instance();
    EXPECT_FALSE(setting.ShowAnimationKeyDebug || setting.ShowMissileCollider || setting.ShowDamageCalculate ||
                 setting.ShowBonusSkill || setting.ShowAIAttack || setting.ShowStageMissionLog);
}

TEST_F(DebugInfoSettingTest, DeviceResetLeavesOnlyTheFirstRunValues) {
    auto& stored = eng::StoredSettings::Instance();
    stored.SetInt(DebugInfoSetting::LanguageKey, 99);
    stored.SetInt(DebugInfoSetting::AnnonuceDaysKey, 123);
    stored.SetInt(DebugInfoSetting::ContractConfirmKey, 1);
    stored.SetString("Player", "saved account");
    stored.SetInt("FPS", 1);
    DebugInfoSetting::ResetAccount();
    EXPECT_EQ(stored.GetInt(DebugInfoSetting::LanguageKey, -5),
              Game::LanguageMap::DefaultLanguage(Game::MiscSetting::Instance()));
    EXPECT_EQ(stored.GetInt(DebugInfoSetting::AnnonuceDaysKey), -1);
    // The fallback of -5 keeps a missing key from passing as a stored 0.
    EXPECT_EQ(stored.GetInt(DebugInfoSetting::ContractConfirmKey, -5), 0);
    for (const char* key : {DebugInfoSetting::BonusGiftDaysKey, DebugInfoSetting::NewAccountBonusGiftDaysKey,
                            DebugInfoSetting::CustomStoreOpenMsgDateKey})
        EXPECT_EQ(stored.GetInt(key), -1) << key;
    // Asking for the key itself proves that the entry was removed, where reading a value could
    // just return a default.
    EXPECT_FALSE(stored.HasKey("Player"));
    EXPECT_FALSE(stored.HasKey("FPS"));
    EXPECT_EQ(Game::DetectPerformanceControl::NowPerformanceLevel(),
              Game::DetectPerformanceControl::PerformanceLevel_None);
}

} // namespace
