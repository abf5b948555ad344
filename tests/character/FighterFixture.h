#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/data/SkillLevelGroupStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "support/client/ClientTest.h"

namespace gc_test {

// Tuning constants that keep the figures easy to work out by hand: no attack spread, no level term in the
// reduction, flat defence worth half a point each.
inline constexpr const char* kFightConstants = "VARIABLE,VALUE,SValue\n"
                                               "ATK_RANDOM_VALUE,0,\n"
                                               "CRTChange,100,\n"
                                               "CRTDMGChange,100,\n"
                                               "CONSTANT_DEFENSE,100,\n"
                                               "DAMAGE_REDUCE,0.6,\n"
                                               "ConstantReduce,0.5,\n"
                                               "MaxDamageActiveLevel,10,\n"
                                               "MaxPowerValue,100,\n"
                                               "HitCountPower,2,\n"
                                               "PassivehitCountPower,1,\n";

// Loads the constants (the combat tables start empty with the fresh set); the shared generator is seeded.
class FighterTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    void SetUp() override {
        Game::PublicVariableStaticData::InitStaticData(kFightConstants, true);
        Game::MathHelper::Generator().Seed(20261227);
    }

    // A fighter without a character row whose own attribute set is the given row.
    static std::shared_ptr<Game::CharacterData> Fighter(const Game::AttributeStaticData& row, int level = 0) {
        auto data = std::make_shared<Game::CharacterData>();
        data->RAttr = std::make_shared<Game::AttributeData>();
        data->RAttr->CalculateAttr(&row, 1.0f);
        data->LV = level;
        data->ResetAttribute();
        data->ResetHP();
        return data;
    }
};

} // namespace gc_test
