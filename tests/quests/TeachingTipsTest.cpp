#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/MiscSetting.h"
#include "core/ui/CanvasControl.h"
#include "engine/core/GameObject.h"
#include "quests/ui/TeachingUIControl.h"
#include "support/client/FakeSettings.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::TeachingUIControl;
using Names = std::vector<std::string>;

// The battle tips panel from its shipped template, on the lobby's main canvas: one tip group whose children
// stand over the two skill buttons and the attack button.
class TeachingTipsTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_TRUE(EnterLobby());
        // The shipped build settings, which name the highlight effect's template.
        gc_test::ReadSettingAgain<Game::MiscSetting>();
        ASSERT_FALSE(Game::MiscSetting::Instance().SkillTipButtonEffect.empty());
        ASSERT_NE(Game::CanvasControl::Instance(), nullptr);
        Game::CanvasControl::Instance()->ShowPanelAsync<TeachingUIControl>(
            TeachingUIControl::Name, [this](TeachingUIControl* shown) { panel = shown; });
        ASSERT_TRUE(StepUntilReal([this] { return panel != nullptr; }, 10));
        ASSERT_EQ(panel->SkillTips.size(), 1u);
        ASSERT_EQ(Tips().size(), 3u);
    }
    std::vector<eng::GameObject*> Tips() const { return panel->SkillTips.front()->Children(); }
    // Per tip, how many shown effects stand under it.
    std::vector<int> EffectsPerTip() const {
        std::vector<int> counts;
        for (eng::GameObject* tip : Tips()) {
            int shown = 0;
            for (const auto& effect : panel->SkillTipButtonEffects())
                shown += effect && effect->activeSelf() && effect->parent() == tip;
            counts.push_back(shown);
        }
        return counts;
    }
    // A skill use as the battle input reports it, and the end of its frame.
    void Use(const std::string& id) {
        panel->OnSkillUse(id, {"S1", "S2"}, {"N0", "N1", "N2", "S1"});
        Step();
    }
    TeachingUIControl* panel = nullptr;
};

struct TipCase {
    const char* id;
    std::vector<int> effects;
};

TEST_F(TeachingTipsTest, ASkillMarksItsButtonsGroupAndANormalAttackOneTip) {
    const std::vector<TipCase> cases = {
        {"S1", {1, 1, 1}}, // a skill button's id that is also a normal attack: the button
        {"S2", {0, 0, 0}}, // button 1 has no tip group
        {"N0", {1, 0, 0}}, {"N1", {0, 1, 0}}, {"N2", {0, 0, 0}}, // never under the group's last child
        {"X", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        for (const auto& effect : panel->SkillTipButtonEffects())
            effect->SetActive(false);
        Use(c.id);
        EXPECT_EQ(EffectsPerTip(), c.effects) << c.id;
    }
}

TEST_F(TeachingTipsTest, ASkillReplacesTheShownEffectsANormalAttackAddsAndHiddenEffectsAreReused) {
    Use("N0");
    Use("N1");
    EXPECT_EQ(EffectsPerTip(), (std::vector<int>{1, 1, 0})) << "normal attacks add";
    Use("S1");
    EXPECT_EQ(EffectsPerTip(), (std::vector<int>{1, 1, 1})) << "a skill hides the others first";
    const std::size_t made = panel->SkillTipButtonEffects().size();
    EXPECT_EQ(made, 3u) << "the two hidden effects were reused";
    for (int i = 0; i < 3; ++i)
        Use("S1");
    EXPECT_EQ(panel->SkillTipButtonEffects().size(), made) << "repeated uses make no new effects";
    EXPECT_EQ(EffectsPerTip(), (std::vector<int>{1, 1, 1}));
}

TEST_F(TeachingTipsTest, TheChapterDecorationsOfTheAccountShowWhenEnabled) {
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    for (const auto* list : {&panel->C2Obj, &panel->C3Obj, &panel->C4Obj, &panel->C5Obj}) {
        ASSERT_FALSE(list->empty());
        for (const auto& decoration : *list)
            EXPECT_TRUE(decoration->activeSelf()) << decoration->name();
    }
    // Every chapter opens at level 0: the last background is the one shown.
    EXPECT_FALSE(panel->C2Bg->activeSelf());
    EXPECT_FALSE(panel->C3Bg->activeSelf());
    EXPECT_FALSE(panel->C4Bg->activeSelf());
    EXPECT_TRUE(panel->C5Bg->activeSelf());
}

} // namespace
