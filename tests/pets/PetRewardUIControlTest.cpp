/*
 * Opens the pet reward panel through its static ShowPanel and checks the icons, their timed
 * reveal, the close callback and the pet model. The fixture loads a small pet table, and Open
 * passes a callback that counts closings, then steps the engine so the panel can come up before a
 * test looks for it. Tests then advance frames or seconds, tap the panel or press OK, and read the
 * panel's own widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "items/IconFixture.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/ui/PetRewardUIControl.h"
#include "presentation/EffectControl.h"

namespace icon_test {

using Game::PetRewardUIControl;

class PetRewardPanelTest : public IconTest {
protected:
    PetRewardPanelTest() {
        gc_test::UseSprites();
        // PetBird_Awake is shipped; PetCat_Awake is not, so the cat falls back to the default model.
        Game::PetShowStaticData::InitStaticData("ID,ModelNames_Awake,UIShowSound\n"
                                                "P2003,PetBird_Awake,\n"
                                                "P2001,PetCat_Awake,\n",
                                                true);
    }

    PetRewardUIControl* Open(const PetRewardUIControl::ItemRecords& items, const std::string& petId = {},
                             bool merge = false, const std::string& message = "Done") {
        PetRewardUIControl::ShowPanel(
            message, items, petId,
            [this] {
                ++closed;
                // Sampled while the callback runs, so a test can tell whether the panel still
                // counted as shown at that moment.
                openAtClose = PetRewardUIControl::IsShow();
            },
            merge);
        // Opening finishes in later frames, not inside ShowPanel. Callers assert the returned
        // pointer before using it.
        Step(2);
        return canvasObject->GetComponentInChildren<PetRewardUIControl>(false);
    }

    // Gives object name, an x and the item count in list order, so item 1 with a count of 150
    // reads 1x150 and a wrong order fails the comparison too.
    static std::vector<std::string> Names(const PetRewardUIControl& panel) {
        std::vector<std::string> names;
        for (const auto& icon : panel.ItemList)
            names.push_back(icon->gameObject().name() + "x" + std::to_string(icon->ItemData()->Count));
        return names;
    }

    int closed = 0;
    bool openAtClose = false;
};

TEST_F(PetRewardPanelTest, AnEmptyListOpensNothingAndCallsBackAtOnce) {
    PetRewardUIControl::ShowPanel(
        "m", {}, "P2003", [this] { ++closed; }, true);
    // Checked before a frame is stepped, so the callback has to run inside ShowPanel itself.
    EXPECT_EQ(closed, 1);
    Step(3);
    EXPECT_EQ(canvasObject->GetComponentInChildren<PetRewardUIControl>(true), nullptr);
}

TEST_F(PetRewardPanelTest, MergedDisplayAddsStackableLinesAndKeepsSwordsApartInRewardOrder) {
    // Seven lines become six icons: the two lines of item 1 add up to 100 + 50 = 150, while the
    // two 2001 lines stay apart with a count of one.
    PetRewardUIControl* panel = Open(
        {Item("7003", 1), Item("1", 100), Item("2001"), Item("7001", 2), Item("1", 50), Item("50", 5), Item("2001")},
        {}, true);
    ASSERT_NE(panel, nullptr);
    // The tap ends the timed reveal; without it the list would hold just the icons shown so far.
    panel->OnPanelClick();
    Step(2);
    // Currencies from high to low quality, then the rest from low to high.
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"50x5", "1x150", "7001x2", "7003x1", "2001x1", "2001x1"}));
}

TEST_F(PetRewardPanelTest, WithoutMergingEveryLineKeepsItsIcon) {
    PetRewardUIControl* panel = Open({Item("1", 100), Item("1", 50)});
    ASSERT_NE(panel, nullptr);
    panel->OnPanelClick();
    Step(2);
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"1x100", "1x50"}));
}

TEST_F(PetRewardPanelTest, IconsAppearOneDelayApartATapShowsTheRestAndOKWaitsForTheLast) {
    PetRewardUIControl* panel = Open({Item("7001"), Item("7003"), Item("7004"), Item("2001")});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ItemList.size(), 1u);
    EXPECT_FALSE(panel->OkButton->Press());
    EXPECT_EQ(closed, 0);
    // Long enough for one more icon but not for two, so the count goes from 1 to exactly 2.
    StepSeconds(0.32f);
    EXPECT_EQ(panel->ItemList.size(), 2u);
    // The pickup effect follows the item row's colour: the ore (1) plain, the crystal (3) gold.
    auto* plain = panel->ItemList[0]->gameObject().GetComponentInChildren<Game::EffectControl>(true);
    auto* gold = panel->ItemList[1]->gameObject().GetComponentInChildren<Game::EffectControl>(true);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(gold, nullptr);
    EXPECT_NE(plain->gameObject().name(), gold->gameObject().name());
    panel->OnPanelClick();
    Step(1);
    EXPECT_EQ(panel->ItemList.size(), 4u);
    EXPECT_TRUE(panel->OkButton->interactable);
}

TEST_F(PetRewardPanelTest, WhilePausedEveryIconAppearsAtOnceAndOKStaysLive) {
    // Scaled time stands still at zero, so a reveal that waited on it would never reach the last
    // icon.
    eng::Time::SetTimeScale(0.0f);
    PetRewardUIControl* panel = Open({Item("7001"), Item("7003"), Item("7004"), Item("2001"), Item("1", 5)});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ItemList.size(), 5u);
    EXPECT_TRUE(panel->OkButton->interactable);
}

TEST_F(PetRewardPanelTest, ClosingCallsBackOnceBeforeThePanelGoes) {
    PetRewardUIControl* panel = Open({Item("7001")}, {}, false, "");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->InfoOjbect->activeSelf());
    eng::Ref<PetRewardUIControl> ref(panel);
    // The reveal waits its delay after the last icon too.
    StepSeconds(0.35f);
    EXPECT_TRUE(panel->OkButton->Press());
    // A second close on top of the OK press must not call back again, so the count stays at 1.
    panel->OnClose();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(openAtClose);
    // The panel is destroyed a frame after closing. The Ref notices that, where the raw pointer
    // would dangle.
    Step(1);
    EXPECT_FALSE(ref);
}

TEST_F(PetRewardPanelTest, APanelWhoseTemplateCannotLoadLogsAndStillCallsBack) {
    eng::Resources::AddDocument(PetRewardUIControl::Name, R"({"NotATemplate": 1})");
    PetRewardUIControl::ShowPanel(
        "m", {Item("7001")}, {}, [this] { ++closed; }, false);
    // The failed load is reported in a later frame, so nothing has been called back yet.
    EXPECT_EQ(closed, 0);
    Step(3);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.HasError("pet reward panel"));
    EXPECT_FALSE(PetRewardUIControl::IsShow());
}

struct PetCase {
    const char* petId;
    const char* model; // empty: no model
};

class PetRewardModelTest : public PetRewardPanelTest, public ::testing::WithParamInterface<PetCase> {};

TEST_P(PetRewardModelTest, ThePetsAwakenedModelOrTheDefaultPlaysItsSkillAndTheItemsShowAllTheSame) {
    PetRewardUIControl* panel = Open({Item("7001")}, GetParam().petId);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Info->text, "Done");
    EXPECT_TRUE(panel->InfoOjbect->activeSelf());
    // The result is not asserted, because the case without a model runs to the limit.
    StepUntil([&] { return panel->_PetControlObject != nullptr; }, 30);
    EXPECT_EQ(panel->ItemList.size(), 1u);
    if (std::string(GetParam().model).empty()) {
        EXPECT_FALSE(panel->_PetControlObject);
        EXPECT_EQ(panel->PetAnchor->ChildCount(), 0u);
        return;
    }
    ASSERT_TRUE(panel->_PetControlObject);
    EXPECT_EQ(panel->_PetControlObject->name(), GetParam().model);
    EXPECT_EQ(panel->_PetControlObject->parent(), panel->PetAnchor.Get());
    auto* animator = panel->_PetControlObject->GetComponentInChildren<eng::Animator>(true);
    ASSERT_NE(animator, nullptr);
    // Depending on the frames passed, the trigger may still be pending, be consumed by a
    // transition or have reached its state, so any of the three counts.
    EXPECT_TRUE(animator->IsTriggerSet("Skill") || animator->GetNextAnimatorStateInfo(0).IsName("Skill") ||
                animator->GetCurrentAnimatorStateInfo(0).IsName("Skill"));
}

// The cases cover a pet with its own model, one that falls back to the default, and an id with no
// table row, which gets no model.
INSTANTIATE_TEST_SUITE_P(Pets, PetRewardModelTest,
                         ::testing::Values(PetCase{"P2003", "PetBird_Awake(Clone)"},
                                           PetCase{"P2001", "E000_001(Clone)"}, PetCase{"P9999", ""}));

} // namespace icon_test
