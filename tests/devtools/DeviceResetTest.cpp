/*
 * Fills the stored settings with an account, a frame rate and changed first-run values, runs the
 * device reset, and checks that the first-run values are back and the other entries are gone.
 */
#include <gtest/gtest.h>

#include "content/LanguageMap.h"
#include "core/DetectPerformanceControl.h"
#include "core/MiscSetting.h"
#include "devtools/DeviceReset.h"
#include "engine/storage/StoredSettings.h"
#include "support/client/ClientTest.h"

namespace {

using Game::DeviceReset;

class DeviceResetTest : public gc_test::ClientTest {};

TEST_F(DeviceResetTest, LeavesOnlyTheFirstRunValues) {
    auto& stored = eng::StoredSettings::Instance();
    // 99, 123 and the 1 below are leftovers that the reset has to overwrite; the last two differ
    // from the expected -1 and 0.
    stored.SetInt(DeviceReset::LanguageKey, 99);
    stored.SetInt(DeviceReset::AnnonuceDaysKey, 123);
    stored.SetInt(DeviceReset::ContractConfirmKey, 1);
    stored.SetString("Player", "saved account");
    stored.SetInt("FPS", 1);
    DeviceReset::ResetAccount();
    EXPECT_EQ(stored.GetInt(DeviceReset::LanguageKey, -5),
              Game::LanguageMap::DefaultLanguage(Game::MiscSetting::Instance()));
    EXPECT_EQ(stored.GetInt(DeviceReset::AnnonuceDaysKey), -1);
    // Reading with -5 as the fallback tells a stored 0 from a key that the reset merely deleted.
    EXPECT_EQ(stored.GetInt(DeviceReset::ContractConfirmKey, -5), 0);
    for (const char* key : {DeviceReset::BonusGiftDaysKey, DeviceReset::NewAccountBonusGiftDaysKey,
                            DeviceReset::CustomStoreOpenMsgDateKey})
        EXPECT_EQ(stored.GetInt(key), -1) << key;
    EXPECT_FALSE(stored.HasKey("Player"));
    EXPECT_FALSE(stored.HasKey("FPS"));
    EXPECT_EQ(Game::DetectPerformanceControl::NowPerformanceLevel(),
              Game::DetectPerformanceControl::PerformanceLevel_None);
}

} // namespace
