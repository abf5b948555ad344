/*
 * Checks when the upgrade overlay flashes its materials, shakes the item icon, calls back and
 * hides, by stepping simulated time and reading the overlay's fields between the expected moments.
 * SetUp makes one overlay and one item, and the tests that run a sequence pass a callback that
 * raises a shared counter. Time adds up across the steps of a test, so the order and the length of
 * the steps decide what each check sees.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ui/UiAssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIObjects.h"
#include "equipment/data/EquipData.h"
#include "equipment/ui/EquipAddLevelShowUI.h"
#include "equipment/ui/EquipmentInfo.h"
#include "items/data/ItemData.h"
#include "presentation/ShakeObject.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ScreenScene.h"

namespace {

// The show overlay made from its template, stepped on the manual clock in frames of 1/20 s.
class UpgradeShowTest : public gc_test::AccountServerTest {
protected:
    UpgradeShowTest() : scene(account.get()) {}
    void SetUp() override {
        ASSERT_TRUE(Login());
        Game::EquipmentInfo::InstallItemLinks(Game::ClientServices::Current());
        eng::GameObject* made =
            Game::UiAssetLoader::InstantiateUnder(Game::EquipAddLevelShowUI::Name, scene.canvasObject);
        ASSERT_NE(made, nullptr);
        show = made->GetComponent<Game::EquipAddLevelShowUI>();
        ASSERT_NE(show, nullptr);
        Step();
        piece = std::make_shared<Game::ItemData>();
        piece->_id = "piece";
        piece->_StaticID = "1101";
        piece->EquipData = std::make_shared<Game::EquipData>();
        piece->EquipData->ItemID = "1101";
        piece->EquipData->EquipID = "E1101";
    }
    // Only whole frames are stepped, so the added half rounds to the nearest one: 0.65 s is 13
    // frames, even if the float product lands just under 13.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 20.0f + 0.5f), 0.05f); }
    // A missing shake component reads as 0, the same as one that is not shaking.
    float Shaking() {
        auto* shake = show->ItemIcon->gameObject().GetComponent<Game::ShakeObject>();
        return shake ? shake->_UpdateShakeTime : 0.0f;
    }

    gc_test::ScreenScene scene;
    Game::EquipAddLevelShowUI* show = nullptr;
    std::shared_ptr<Game::ItemData> piece;
    // A counter rather than a flag, so that a second callback from the same run shows.
    int calls = 0;
};

TEST_F(UpgradeShowTest, TheTemplateCarriesTheTimingsUnderTheDesignersNames) {
    EXPECT_FLOAT_EQ(show->FlySpeed, 0.1f);
    EXPECT_FLOAT_EQ(show->FlyTime, 0.2f);
    EXPECT_FLOAT_EQ(show->FlashInterval, 0.2f);
    EXPECT_FLOAT_EQ(show->FinishTime, 0.4f);
    ASSERT_NE(show->ItemIcon.Get(), nullptr);
}

TEST_F(UpgradeShowTest, ALevelUpWithoutMaterialsWaitsShakesAndEnds) {
    show->SetData_AddExp(piece, {}, [this] { ++calls; });
    EXPECT_EQ(show->ItemIcon->ItemData(), piece);
    Seconds(0.65f);
    EXPECT_FLOAT_EQ(Shaking(), 0.0f) << "0.5 s and 0.2 s before the shake";
    Seconds(0.15f);
    EXPECT_GT(Shaking(), 0.0f);
    // This brings the total to 0.65 + 0.15 + 0.6 = 1.4 s, and the next step to 1.7 s, so the
    // single callback has to fall between the two.
    Seconds(0.6f);
    EXPECT_EQ(calls, 0) << "0.4 s of shake and the finish still to come";
    Seconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(show->gameObject().activeSelf());
}

TEST_F(UpgradeShowTest, MaterialsFlashInTurnAndTheirEffectsFlyToTheIcon) {
    std::vector<eng::GameObject*> materials;
    for (int i = 0; i < 2; ++i) {
        materials.push_back(eng::ui::CreateUIObject("Material", scene.canvasObject));
    }
    show->SetData_AddExp(piece, materials, [this] { ++calls; });
    Seconds(0.55f);
    EXPECT_EQ(show->_EffectObject.size(), 1u) << "the first material's effect flies";
    // At 0.75 s in all the second effect has joined the list while the first one's entry is still
    // in it.
    Seconds(0.2f);
    EXPECT_EQ(show->_EffectObject.size(), 2u);
    Seconds(2.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(UpgradeShowTest, ASkipCallsBackOnce) {
    for (bool classUp : {false, true}) {
        SCOPED_TRACE(classUp ? "class-up" : "level-up");
        // Both passes share one overlay, which the skip leaves inactive, so the counter and the
        // active state are put back before each run.
        calls = 0;
        show->gameObject().SetActive(true);
        if (classUp)
            show->SetData_AddClass(piece, [this] { ++calls; });
        else
            show->SetData_AddExp(piece, {}, [this] { ++calls; });
        Seconds(0.2f);
        show->OnSkip();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(show->gameObject().activeSelf());
        // Three more seconds outlast either sequence, so an ending still running after the skip
        // would raise the count to 2.
        Seconds(3.0f);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(UpgradeShowTest, TheClassUpEffectLastsUntilTheOverlayHides) {
    show->SetData_AddClass(piece, [this] { ++calls; });
    Seconds(0.6f);
    ASSERT_NE(show->theDelEffect.Get(), nullptr);
    EXPECT_EQ(show->theDelEffect->parent(), &show->ItemIcon->gameObject());
    // The total is now 2.1 s; the callback is due by 2.4 s.
    Seconds(1.5f);
    EXPECT_EQ(calls, 0) << "1.8 s after the effect";
    Seconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(show->theDelEffect.Get(), nullptr);
}

} // namespace
