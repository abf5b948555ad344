/*
 * Checks the battle display's boss bar, hit numbers and floating HP bars. The boss bar's layer
 * arithmetic and the number format are tested through static calls with tables of cases; the rest
 * runs on a display built in code. HitNumberTest sets up the stage, the display, its canvas and
 * two fighters, and FloatingBarTest inherits that and gives fighters their bars. A test hands the
 * display a damage record and a fighter, then reads the canvas's lists, where the number shown
 * last sits at the end. Time passes only through Step, so a duration is the step count times the
 * step length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/DamageInfo.h"
#include "combat/FighterFixture.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "presentation/BattleHPBarCanvas.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/HPBarControl.h"
#include "presentation/HitValueControl.h"
#include "presentation/UserControl.h"
#include "support/client/BattleBars.h"

namespace {

using Game::CharacterControl;
using Game::HPBarControl;

// ---- the layered boss bar ----

const eng::Color kBarRed = eng::Color::Opaque(1, 0, 0);
const eng::Color kBarGreen = eng::Color::Opaque(0, 1, 0);
const eng::Color kBarBlue = eng::Color::Opaque(0, 0, 1);
const eng::Color kBarBlack = eng::Color::Opaque(0, 0, 0);

// Each layer holds max / layers HP. With 2500 of 3000 HP in 3 layers a layer is 1000 HP: two full
// layers lie below and 500 HP remain, so the fill is 0.5 in the third colour, with the second
// colour behind it.
TEST(LayeredBossBar, ShowsOneLayerAtATimeWithTheNextLowerLayersColourBehindIt) {
    const std::vector<eng::Color> three = {kBarRed, kBarGreen, kBarBlue};
    const std::vector<eng::Color> two = {kBarRed, kBarGreen};
    struct Case {
        const char* name;
        std::int64_t hp;
        std::int64_t max;
        int layers;
        std::vector<eng::Color> colors;
        bool layered;
        float fill;
        eng::Color bar;
        eng::Color background;
    };
    // The expected colours fit an index of HP / layer size, wrapped round the colour list. 4500 of
    // 5000 in 5 layers gives index 4, which wraps to red with two colours, and index 3 behind it
    // is green. Full HP, 3000 / 1000, gives index 3: that wraps to red with nothing filled, so
    // blue from index 2 fills the view. Index 0 has no layer below it, hence black.
    const Case cases[] = {
        {"third layer", 2500, 3000, 3, three, true, 0.5f, kBarBlue, kBarGreen},
        {"last layer: black behind", 900, 3000, 3, three, true, 0.9f, kBarRed, kBarBlack},
        {"colours repeat: the last behind", 4500, 5000, 5, two, true, 0.5f, kBarRed, kBarGreen},
        {"full HP: empty fill on the top layer's colour", 3000, 3000, 3, three, true, 0, kBarRed, kBarBlue},
        {"no colours: the plain bar", 2500, 3000, 3, {}, false, 2500.0f / 3000, {}, {}},
        {"one layer: the plain bar", 600, 3000, 1, three, false, 0.2f, {}, {}},
        {"no maximum: counted as 0.0001", 0, 0, 1, three, false, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HPBarControl::Layered bar = HPBarControl::LayeredBar(c.hp, c.max, c.layers, c.colors);
        EXPECT_EQ(bar.layered, c.layered);
        EXPECT_NEAR(bar.fill, c.fill, 1e-5f);
        // A plain bar has no layer colours to compare; its cases leave both colours at their
        // defaults.
        if (!c.layered) continue;
        EXPECT_EQ(bar.bar, c.bar);
        EXPECT_EQ(bar.background, c.background);
    }
}

// ---- hit numbers ----

// A stage with the main player and an enemy, a display with its bar canvas (20 normal, 10 critical and 10 main-player
// numbers, as the canvas fills them) and a battle camera.
class HitNumberTest : public combat_test::FighterTest {
protected:
    HitNumberTest() {
        stage = MakeStage();
        hud = eng::GameObject::Create("HUD")->AddComponent<Game::BattleHUDControl>();
        stage->BattleHUDControl.Reset(hud);
        canvas = gc_test::AddBarCanvas(*stage, *hud, 20, 10, 10);
        main = MakeReadyFighter("Main");
        stage->MainPlayerControl.Reset(main);
        enemy = MakeFighter("Enemy");
        // The camp given here decides the colour of the numbers shown over this fighter.
        enemy->Init(Data("STILL"), Game::CampEnum::ENEMY_CAMP, true);
        // The bar order test relies on this distance: it puts a second fighter first at 9, behind
        // this one, and then at 2, in front of it.
        enemy->transform().SetPosition({0, 0, 5});
    }

    // Damage and Shell carry opposite signs. A heal is the same record with both signs turned
    // round.
    static Game::DamageInfo Hit(std::int64_t amount, bool critical = false) {
        Game::DamageInfo record;
        record.Damage = amount;
        record.Shell = -amount;
        record.IsCriticalHit = critical;
        return record;
    }
    // The display moves the item it has just used to the end of its list, so the last item is the
    // newest number. The list must not be empty.
    static const Game::HitValueControl& Last(const std::vector<eng::Ref<Game::HitValueControl>>& pool) {
        return *pool.back();
    }

    Game::BattleStageControl* stage = nullptr;
    Game::BattleHUDControl* hud = nullptr;
    Game::BattleHPBarCanvas* canvas = nullptr;
    CharacterControl* main = nullptr;
    CharacterControl* enemy = nullptr;
};

TEST_F(HitNumberTest, TheTwentyFirstNormalNumberReusesTheOldestAndZeroDamageShowsNothing) {
    ASSERT_EQ(canvas->HitValueList.size(), 20u);
    const Game::HitValueControl* oldest = canvas->HitValueList.front().Get();
    // Each call takes the front item and moves it to the back. Twenty calls go once round the
    // list, so call 21 gets the first item again and overwrites its "1" with "21", which leaves
    // "2" at the front.
    for (int i = 1; i <= 21; ++i)
        hud->OnShowHitValue(Hit(i), enemy);
    EXPECT_EQ(canvas->HitValueList.back().Get(), oldest);
    EXPECT_EQ(oldest->ValueText->text, "21");
    EXPECT_EQ(canvas->HitValueList.front()->ValueText->text, "2");

    // This item holds "2" and is next in turn. A zero hit still uses up that turn: the item goes
    // to the back, but hidden.
    const Game::HitValueControl* next = canvas->HitValueList.front().Get();
    hud->OnShowHitValue(Hit(0), enemy);
    EXPECT_FALSE(next->gameObject().activeSelf()) << "0 damage hides the item";
    EXPECT_EQ(canvas->HitValueList.back().Get(), next) << "and moves it to the end";
}

TEST_F(HitNumberTest, NumbersTakeTheirColourAndScaleByCampHealAndCritical) {
    const Game::MiscSetting& misc = Game::MiscSetting::Instance();
    auto heal = [](std::int64_t amount) {
        Game::DamageInfo record;
        record.Damage = -amount; // a negative amount on a harmful record heals
        record.Shell = amount;
        return record;
    };
    // A fighter beside the main player separates the two choices: a hit on him takes the hurt
    // colour as a hit on the main player does, yet his numbers come from the normal pool.
    CharacterControl* ally = MakeReadyFighter("Ally");
    struct Case {
        const char* name;
        CharacterControl* on;
        Game::DamageInfo record;
        const std::vector<eng::Ref<Game::HitValueControl>>* pool;
        eng::Color color;
        std::string text;
        float scaleX;
    };
    // The text is the amount without its sign, so a heal of -25 reads "25"; a critical puts its
    // label on a line above. Each case reads its pool right after its own call, so numbers left by
    // earlier cases do not matter.
    const Case cases[] = {
        {"a hit on an enemy", enemy, Hit(40), &canvas->HitValueList, misc.HitColor, "40", 0.8f},
        {"a critical on an enemy", enemy, Hit(40, true), &canvas->CrtHitValueList, misc.CriticalHitColor,
         "UI_Battle_Critical\n40", 1.9f},
        {"the main player's critical: its own pool, hurt colour", main, Hit(40, true), &canvas->PlayerHitValueList,
         misc.HurtHitColor, "UI_Battle_Critical\n40", 1.9f},
        {"a heal on an ally", ally, heal(25), &canvas->HitValueList, misc.BuffHitColor, "25", 0.8f},
        {"a heal on an enemy not marked buff", enemy, heal(25), &canvas->HitValueList, misc.HitColor, "25", 0.8f},
        {"a hit on an ally", ally, Hit(7), &canvas->HitValueList, misc.HurtHitColor, "7", 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hud->OnShowHitValue(c.record, c.on);
        const Game::HitValueControl& shown = Last(*c.pool);
        EXPECT_TRUE(shown.gameObject().activeSelf());
        EXPECT_EQ(shown.ValueText->text, c.text);
        EXPECT_EQ(shown.ValueText->color, c.color);
        // The scale plus a random 0 to 0.1.
        const float x = shown.ValueText->transform().localScale.x;
        EXPECT_GE(x, c.scaleX);
        EXPECT_LT(x, c.scaleX + 0.1f);
    }
}

TEST_F(HitNumberTest, LifeStealShowsASecondNumberOverTheSourceFromTheSamePool) {
    Game::DamageInfo record = Hit(100);
    record.VampireValue = 30;
    record.SetSourceCharacter(main);
    // One call shows two numbers, the damage first and the stolen HP second, so the damage ends up
    // second to last in the list.
    hud->OnShowHitValue(record, enemy);
    const auto& pool = canvas->HitValueList;
    const Game::HitValueControl& hit = *pool[pool.size() - 2];
    const Game::HitValueControl& steal = *pool.back();
    EXPECT_EQ(hit.ValueText->text, "100");
    EXPECT_EQ(steal.ValueText->text, "30");
    EXPECT_EQ(steal.ValueText->color, Game::MiscSetting::Instance().BuffHitColor);

    record.VampireValue = 0;
    hud->OnShowHitValue(record, enemy);
    EXPECT_EQ(pool.back()->ValueText->text, "100") << "no steal, no second number";
    // Only one item moved to the back, so the old steal number slid one place forward. A hidden
    // second number would have pushed it further.
    EXPECT_EQ(pool[pool.size() - 2].Get(), &steal);
}

TEST_F(HitNumberTest, NothingShowsOverAnInvisibleFighterOrWithoutTheCanvas) {
    // Both requests are dropped while the fighter is invisible, so the first text to appear is the
    // one asked for after he is visible again.
    enemy->SetVisible(false);
    hud->OnShowHitValue(Hit(10), enemy);
    hud->OnShowHitText("Stun", enemy);
    EXPECT_TRUE(gc_test::ShownHitTexts(*canvas).empty());
    enemy->SetVisible(true);
    hud->OnShowHitText("Stun", enemy);
    EXPECT_EQ(gc_test::ShownHitTexts(*canvas), (std::vector<std::string>{"Stun"}));
    EXPECT_EQ(Last(canvas->HitValueList).ValueText->color, Game::MiscSetting::Instance().HitColor);

    // Only the display's reference is cleared. The canvas itself lives on, so the test can still
    // count its texts and see that the one from before is the only one.
    hud->BattleHPBarCanvas.Reset();
    hud->OnShowHitValue(Hit(10), enemy);
    EXPECT_EQ(hud->CreateBloodUI(enemy, 2), nullptr);
    EXPECT_EQ(gc_test::ShownHitTexts(*canvas).size(), 1u);
}

TEST(HitNumberText, IsTheAbsoluteValueAsA32BitFloatInGeneralFormat) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // Seven significant digits are kept, so 9999999 is written out while 10000000 needs an
    // exponent. 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold; it
    // becomes 16777216 and prints as 1.677722E+07.
    const Case cases[] = {{5, "5"},
                          {-250, "250"},
                          {1234567, "1234567"},
                          {9999999, "9999999"},
                          {10000000, "1E+07"},
                          {123456789, "1.234568E+08"},
                          {16777217, "1.677722E+07"}};
    for (const Case& c : cases)
        EXPECT_EQ(Game::HitValueControl::FormatValue(c.value), c.text) << c.value;
}

} // namespace

namespace {

// ---- floating bars ----

class FloatingBarTest : public HitNumberTest {
protected:
    // Creates a bar and stores it as the fighter's own. The result is null when the display has no
    // canvas, so a test should check it before use.
    Game::BloodControl* Bar(CharacterControl* fighter) {
        Game::BloodControl* bar = hud->CreateBloodUI(fighter, 2);
        fighter->BloodUI.Reset(bar);
        return bar;
    }
};

TEST_F(FloatingBarTest, AHitShowsTheBarForSixSecondsButTheFocusTargetsBarNeverHidesByTime) {
    Game::BloodControl* bar = Bar(enemy);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->TargetCharacter.Get(), enemy);
    EXPECT_EQ(bar->gameObject().name(), enemy->gameObject().name());
    bar->OnHit();
    Step(3, 1.0f / 3);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->HPSlider->value(), 1);
    // Three steps made 1 s and these 18 add 6 s, so 7 s have passed since the hit.
    Step(18, 1.0f / 3);
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "six seconds after the hit";

    stage->GameCameraControl->SetFocusTarget(enemy);
    EXPECT_TRUE(bar->gameObject().activeSelf()) << "becoming the focus shows the bar";
    // Ten more seconds, well past the six that a hit allows, and the focus still holds the bar.
    Step(30, 1.0f / 3);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_TRUE(bar->TargetTip->gameObject().activeSelf());

    stage->GameCameraControl->SetFocusTarget(nullptr);
    // The only hit is 17 s old by now, so losing the focus hides the bar within two frames.
    Step(2);
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "the old hit no longer holds it";
}

TEST_F(FloatingBarTest, AnAlwaysShownBarIgnoresHitTimesButHidesWhileItsFighterIsDead) {
    Game::BloodControl* bar = Bar(enemy);
    bar->IsAlwaysShow = true;
    enemy->CharacterData->DirectSetHP(250);
    Step(30, 1.0f / 3);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->HPSlider->value(), 0.25f);
    enemy->CharacterData->DirectSetHP(0);
    Step(2);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    enemy->CharacterData->DirectSetHP(1000);
    // No frame runs between this call and the check, so the reset itself must show the bar.
    bar->OnReset();
    EXPECT_TRUE(bar->gameObject().activeSelf()) << "a revival brings it back";
}

TEST_F(FloatingBarTest, BarsAreReorderedByDistanceAtMostOnceASecondWithTheNearestDrawnLast) {
    CharacterControl* far = MakeFighter("Far");
    far->Init(Data("STILL"), Game::CampEnum::ENEMY_CAMP, true);
    far->transform().SetPosition({0, 0, 9});
    Game::BloodControl* nearBar = Bar(enemy); // at 5
    Game::BloodControl* farBar = Bar(far);
    // Neither bar may hide by time while the order is compared.
    nearBar->IsAlwaysShow = farBar->IsAlwaysShow = true;
    // The display re-orders them each frame while the client is ready and the player's input exists.
    Game::GameControl::Instance()->GameReady = true;
    stage->UserControl.Reset(stage->gameObject().AddComponent<Game::UserControl>());
    Step();
    // Siblings are drawn in index order, so the bar with the higher index lies on top.
    auto order = [&] { return nearBar->gameObject().SiblingIndex() > farBar->gameObject().SiblingIndex(); };
    EXPECT_TRUE(order()) << "the nearer bar draws over the farther";
    far->transform().SetPosition({0, 0, 2});
    Step(2, 0.25f);
    EXPECT_TRUE(order()) << "not re-ordered within the second";
    // The step before the move set the order. Two quarter seconds make 0.5 s, too early for a new
    // one; three more make 1.25 s, and the swap to distances 2 and 5 shows.
    Step(3, 0.25f);
    EXPECT_FALSE(order()) << "re-ordered once the second has passed";

    // Removes the bar of the destroyed fighter from the canvas's list and leaves the other one.
    hud->OnCharacterDestory(far);
    EXPECT_EQ(canvas->BloodList.size(), 1u);
}

} // namespace
