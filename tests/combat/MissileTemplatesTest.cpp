/*
 * Loads the demo missile templates and the combo table from the resources folder of the source
 * tree and checks that the game code can use them. Park puts a template under an inactive holder,
 * and a missile is then created from it, fired at an enemy and followed until it is back in the
 * pool.
 */
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "combat/CharacterDamageControl.h"
#include "combat/MissileControl.h"
#include "combat/data/HitCRTStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace {

using Game::MissileControl;

// The demo missile templates under resources/Missile, parked as the template cache parks them.
class MissileTemplatesTest : public combat_test::FighterTest {
protected:
    // The cache is cleared after the folder is set, so nothing loaded from another folder is
    // handed out. The log member is built before this body runs and so captures from here on.
    MissileTemplatesTest() {
        eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
        eng::Resources::ClearCache();
        holder = eng::GameObject::Create("PrefabCache");
        holder->SetActive(false);
    }
    // Folder and cache are static, so they are put back for the tests that run later in the same
    // process.
    ~MissileTemplatesTest() override {
        eng::Resources::ClearCache();
        eng::Folders::SetResources("");
    }

    // Returns null when the template does not load or its root object carries no MissileControl.
    MissileControl* Park(const std::string& name) {
        const auto source = eng::Resources::LoadTemplate("Missile/" + name);
        if (!source) return nullptr;
        eng::GameObject* parked = eng::Instantiate(*source, holder);
        return parked ? parked->GetComponent<MissileControl>() : nullptr;
    }

    eng::GameObject* holder = nullptr;
    eng::log::Capture log;
};

TEST_F(MissileTemplatesTest, EveryDemoMissileLoadsWithItsTriggerVolume) {
    for (const char* name : {"M_Slash", "M_Arrow", "M_IceArrow", "M_FireWave", "M_Meteor", "M_Stun", "M_Dash",
                             "M_Chain", "M_Blade", "M_Bite", "M_Poison"}) {
        SCOPED_TRACE(name);
        MissileControl* prefab = Park(name);
        ASSERT_NE(prefab, nullptr);
        auto* volume = prefab->gameObject().GetComponent<eng::Collider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->isTrigger());
        if (prefab->ControlAnimator) {
            EXPECT_EQ(&prefab->ControlAnimator->gameObject(), &prefab->gameObject());
        }
    }
    MissileControl* blade = Park("M_Blade");
    ASSERT_NE(blade, nullptr);
    EXPECT_TRUE(blade->ControlAnimator) << "the bone-bound blade animates itself";
    EXPECT_EQ(Park("M_Chain")->TriggerSkillID_OnFinish, 1);
    EXPECT_FALSE(log.HasError());
}

TEST_F(MissileTemplatesTest, TheSlashTemplateHitsAnEnemyInFrontOfItsUser) {
    Game::SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX,MISSILE_NAME\nSK,0,M_Slash\n", true);
    auto* floor = eng::GameObject::Create("Floor")->AddComponent<eng::BoxCollider>();
    // A box 1 high centred at -0.5 has its top at height 0.
    floor->SetSize({50, 1, 50});
    floor->transform().SetPosition({0, -0.5f, 0});
    Game::CharacterControl* user = MakeReadyFighter("User");
    Game::CharacterControl* enemy = MakeFighter("Enemy");
    enemy->Init(Data("STILL"), Game::CampEnum::ENEMY_CAMP, true);
    enemy->transform().SetPosition({0, 0, 1});
    Step();
    MissileControl* prefab = Park("M_Slash");
    ASSERT_NE(prefab, nullptr);
    // Starts at the template's own ShiftPosition, raised by 1, so the test follows the offset
    // stored in the template.
    MissileControl* slash =
        MissileControl::CreateMissileControl(prefab, prefab->ShiftPosition + eng::Vector3{0, 1, 0}, {}, {1, 1, 1});
    ASSERT_NE(slash, nullptr);
    slash->Init(user, nullptr, Game::SkillTriggerStaticData::GetStaticData("SK", 0));
    EXPECT_EQ(slash->gameObject().layer(), 10) << "the player camp's missile layer";
    // These 0.3 s cover both the hit and the end of the slash, as the checks below expect one hit
    // and one pooled missile.
    Step(10, 0.03f);
    ASSERT_EQ(enemy->CharacterDamageControl->MissileHits.size(), 1u);
    EXPECT_EQ(enemy->CharacterDamageControl->MissileHits[0].SkillID, "SK");
    EXPECT_EQ(MissileControl::PooledCount(prefab), 1u);
}

TEST_F(MissileTemplatesTest, TheShippedComboTableGivesItsBands) {
    const auto text = eng::Resources::LoadText("StaticData/HitCRT");
    ASSERT_NE(text, nullptr);
    Game::HitCRTStaticData::InitStaticData(text->text(), true);
    EXPECT_GT(Game::HitCRTStaticData::MaxCount(), 0);
    EXPECT_NE(Game::HitCRTStaticData::GetStaticData(0), nullptr);
    // MaxCount is an exclusive bound: asking for it gives null, while 0 has an entry.
    EXPECT_EQ(Game::HitCRTStaticData::GetStaticData(Game::HitCRTStaticData::MaxCount()), nullptr);
}

} // namespace
