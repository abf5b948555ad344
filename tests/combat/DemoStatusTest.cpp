/*
 * Loads the demo tables and checks the status rows in two passes. One follows the references a row
 * holds to other statuses, attributes, characters, effect templates and English text; the other
 * collects labels for what the rows do and compares them with a fixed list. Each test calls
 * LoadDemoTables itself, since the fixture adds no setup of its own. The row checks use EXPECT, so
 * a single run reports the broken references of all rows.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/data/StatusStaticData.h"
#include "content/LocalizationText.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"
#include "support/client/DemoTables.h"

namespace {

using Game::StatusAnimationLimitType;
using Game::StatusStaticData;

// The built-in status table hangs together and shows every kind of status the fighters play.
class DemoStatusTest : public gc_test::ClientTest {};

TEST_F(DemoStatusTest, EveryRowANameOrEffectPointsAtExists) {
    // The capture has to exist before the load, or errors logged while the tables are read would
    // be missed.
    eng::log::Capture log;
    gc_test::LoadDemoTables();
    EXPECT_FALSE(log.HasError());
    // An unreadable file becomes an empty string, which the ASSERT below turns into one clear
    // failure instead of a failed search per row.
    const std::string english =
        eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData/Text/ENG.txt").string())
            .value_or(std::string());
    ASSERT_FALSE(english.empty());
    // The newline ties the key to the start of a line and the @ ends it, so a longer key that
    // merely contains this one does not match.
    EXPECT_NE(english.find(std::string("\n") + "UI_BONUS_SKILL_BSKillTipsImmunity@"), std::string::npos);
    const auto& rows = StatusStaticData::StaticDataList();
    ASSERT_GE(rows.size(), 15u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row->ID);
        for (const auto& id : row->OnEndStatusList())
            EXPECT_NE(StatusStaticData::GetStaticData(id), nullptr) << id;
        if (row->IsAura) {
            for (const auto& id : row->GetAuraWorkStatus())
                EXPECT_NE(StatusStaticData::GetStaticData(id), nullptr) << id;
        }
        if (!row->ATTRIBUTE_ID.empty()) {
            EXPECT_NE(Game::AttributeStaticData::GetStaticData(row->ATTRIBUTE_ID), nullptr);
        }
        if (!row->ChangeCharacterID.empty()) {
            EXPECT_NE(Game::CharacterStaticData::GetStaticData(row->ChangeCharacterID), nullptr);
        }
        std::set<std::string> effects{row->FX_TRIGGER, row->FairyEffect};
        for (const auto& name : row->FX_STATUS_List())
            effects.insert(name);
        // Effect columns may be empty; without this the loop would look for a template named just
        // "Effect/".
        effects.erase("");
        for (const auto& name : effects)
            EXPECT_TRUE(eng::Resources::Exists("Effect/" + name, eng::AssetType::Template)) << name;
        if (!row->ShowText.empty()) {
            EXPECT_NE(english.find("\n" + row->ShowText + "@"), std::string::npos) << row->ShowText;
        }
    }
}

TEST_F(DemoStatusTest, ShowsEveryKindOfStatus) {
    gc_test::LoadDemoTables();
    std::set<std::string> kinds;
    for (const auto& row : StatusStaticData::StaticDataList()) {
        if (row->DMG_RATE != 0 || row->DMG_CONSTANT != 0) kinds.insert("damage over time");
        if (row->HealHPRate > 0) kinds.insert("heal");
        if (row->HPShell > 0) kinds.insert("hp shell");
        if (row->HitCountShell > 0) kinds.insert("hit shell");
        if (row->IsAura) kinds.insert("aura");
        if (row->SpecialFunction == StatusStaticData::SpecialFunctionPushBack) kinds.insert("push-back");
        if (!row->ChangeCharacterID.empty()) kinds.insert("model swap");
        if (!row->OnEndStatusList().empty()) kinds.insert("end chain");
        if (row->IsRemoveOnSkill) kinds.insert("removed on skill");
        if (row->STACK_COUNT >= 3) kinds.insert("three stacks");
        // Added for each row without a condition: a row with AnimationLimitType 3 yields "limit
        // 3".
        kinds.insert("limit " + std::to_string(row->AnimationLimitType));
    }
    // A set counts 0 or 1, so this asks for presence; labels outside the list are ignored.
    for (const char* kind :
         {"damage over time", "heal", "hp shell", "hit shell", "aura", "push-back", "model swap", "end chain",
          "removed on skill", "three stacks", "limit 1", "limit 2", "limit 3", "limit 4", "limit 5"})
        EXPECT_EQ(kinds.count(kind), 1u) << kind;
}

} // namespace
