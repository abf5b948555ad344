#include <gtest/gtest.h>

#include "FighterFixture.h"
#include "combat/CharacterDamageControl.h"
#include "combat/DamageInfo.h"
#include "combat/MissileControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using Game::HitForceData;

class HitForceTest : public combat_test::FighterTest {
protected:
    HitForceTest() {
        fighter = MakeReadyFighter("Hit");
        fighter->SetRepulseFriction(2);
        missile = eng::GameObject::Create("Missile")->AddComponent<Game::MissileControl>();
    }
    Game::DamageInfo Record(eng::Vector3 force, bool withMissile) {
        Game::DamageInfo record;
        record.HitForce = force;
        if (withMissile) record.SetSourceMissile(missile);
        return record;
    }
    Game::CharacterControl* fighter = nullptr;
    Game::MissileControl* missile = nullptr;
};

TEST_F(HitForceTest, TheMissileGivesTheTimeTheRateAndThePullLessTheFightersFriction) {
    struct Case {
        const char* name;
        bool withMissile;
        float repulseTime;
        float repulseForce;
        float nowTime;
        float rate;
        float attract;
    };
    const Case cases[] = {{"no missile: the defaults", false, 0, 0, 0.5f, 0.2f, 0},
                          {"a missile of 0.25 s", true, 0.25f, 5, 0.25f, 4, 3},
                          {"a time of 0 lasts no time", true, 0, 1, 0, 10000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        missile->RepulseTime = c.repulseTime;
        missile->RepulseForce = c.repulseForce;
        const HitForceData force(*fighter, Record({4, 0, 0}, c.withMissile));
        EXPECT_FLOAT_EQ(force.NowTime, c.nowTime);
        EXPECT_FLOAT_EQ(force.RepulseTimeRate, c.rate);
        EXPECT_FLOAT_EQ(force.AttractForce, c.attract);
        EXPECT_EQ(force.IsOver(), c.nowTime <= 0);
    }
}

TEST_F(HitForceTest, APushFadesByFrictionAndRateWhileAPullPointsAtItsPointUnchanged) {
    Step(1, 0.05f);
    HitForceData push(*fighter, Record({4, 0, 0}, false));
    // 0.05 s x friction 2 x rate 0.2 = 0.02 of the way to zero.
    EXPECT_NEAR(push.GetForce().x, 4 * 0.98f, 1e-4f);
    EXPECT_NEAR(push.HitForce.x, 4 * 0.98f, 1e-4f) << "the faded push is kept";
    push.Update();
    EXPECT_NEAR(push.NowTime, 0.45f, 1e-5f);

    missile->IsAttract = true;
    missile->RepulseForce = 5;
    fighter->transform().SetPosition({1, 0, 0});
    HitForceData pull(*fighter, Record({1, 0, 4}, true));
    const eng::Vector3 toward = pull.GetForce();
    EXPECT_NEAR(toward.z, 3, 1e-4f) << "unit direction x (5 - 2)";
    EXPECT_NEAR(toward.x, 0, 1e-4f);
    EXPECT_EQ(pull.HitForce, (eng::Vector3{1, 0, 4}));
}

} // namespace
