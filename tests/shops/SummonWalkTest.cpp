/*
 * Plays one summon from the lobby to its end through button presses: the store button opens the
 * summon screen, the single summon's buy button starts the box-opening show, and the device back
 * key skips and then confirms that show. The steps form a chain, since each screen is reached only
 * from the one before it, so a missing screen ends the test with an ASSERT. Waits go through
 * StepUntilReal with a limit, because screens appear some frames after the press that asks for
 * them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "account/model/AccountManager.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "devserver/DevStore.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "lobby/ui/LobbyToolBar.h"
#include "net/http/WWWError.h"
#include "net/json/JsonSerializer.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonData.h"
#include "shops/ui/ChangeItemIcon.h"
#include "shops/ui/ChangePetPic.h"
#include "shops/ui/NewStoreUIControl.h"
#include "shops/ui/OpenBoxUIControl.h"
#include "shops/ui/StoreProductItemControl.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace summon_walk {

using Game::NewStoreUIControl;
using Game::OpenBoxUIControl;

// The shipped lobby of the development server's known account, whose login carries the normal, friend and
// limited banners, holding one ticket of the normal banner's single summon (the shipped settings sell premium
// summons only for tickets); boxes wait for a player.
class SummonWalkTest : public gc_test::LobbyTest {
protected:
    // The tables and the ticket are in place before the lobby is entered. A fatal failure here
    // makes gtest skip the test body, so the walk does not start from a half-prepared account.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_GT(gc_test::LoadDemoTables(), 0);
        ASSERT_TRUE(GiveItems({{"65", 1}}));
        ASSERT_TRUE(EnterLobby());
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    }
    // An object that is found but inactive, by itself or through a parent, gives null just like a
    // missing one, so a wait can poll this until it returns a pointer.
    template <class T> T* Shown() {
        T* found = engine->FindObjectOfType<T>();
        return found && found->gameObject().activeInHierarchy() ? found : nullptr;
    }
    // Reads the bar's own active flag, not its parents'; a bar that does not exist counts as
    // hidden.
    static bool TopBarShown() {
        Game::LobbyToolBar* bar = Game::LobbyToolBar::Live();
        return bar && bar->gameObject().activeSelf();
    }
};

TEST_F(SummonWalkTest, TheStoreButtonsSummonCellBuysIntoTheShowAndTheBackKeySkipsThenConfirmsBackToTheScreen) {
    ASSERT_TRUE(Screen().Press("Canvas/LobbyMain/FeatureButtons/OnStore"));
    NewStoreUIControl* summon = nullptr;
    ASSERT_TRUE(StepUntilReal([&] { return (summon = Shown<NewStoreUIControl>()) != nullptr; }, 10));
    EXPECT_EQ(summon->LeftBtnControlList.size(), 3u) << "one tab per banner in its window";
    ASSERT_NE(summon->CurrentSummonData(), nullptr);
    ASSERT_TRUE(summon->OneLimitButton && summon->OneLimitButton->StoreStaticData());
    // Copied before the purchase, so the cell and later the show can both be compared with the
    // same id.
    const std::string single = summon->CurrentSummonData()->OneStoreID;
    EXPECT_EQ(summon->OneLimitButton->StoreStaticData()->ID, single);

    eng::GameObject* buy = summon->OneLimitButton->gameObject().Find("BuyButton");
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(Screen().Press(*buy->GetComponent<eng::ui::Button>()));
    OpenBoxUIControl* show = nullptr;
    ASSERT_TRUE(StepUntilReal([&] { return (show = Shown<OpenBoxUIControl>()) != nullptr; }, 10));
    EXPECT_EQ(show->StoreID, single);
    EXPECT_FALSE(Game::ConnectionUI::IsShow()) << "the connecting overlay goes once the show is there";
    EXPECT_FALSE(summon->gameObject().activeInHierarchy()) << "the show hides the summon screen";
    EXPECT_FALSE(TopBarShown());
    ASSERT_TRUE(show->IntroObject);
    eng::Animator* intro = show->IntroObject->GetComponentInChildren<eng::Animator>(true);
    ASSERT_NE(intro, nullptr);
    // The two flags are checked as a pair: one summon must set the first and leave the second
    // clear.
    EXPECT_TRUE(intro->GetBool("Num-In_1"));
    EXPECT_FALSE(intro->GetBool("Num-In_10"));

    // A tap on the show reaches its tap area through the reveal laid over it.
    ASSERT_TRUE(Screen().Press(*show->Tap));
    ASSERT_TRUE(StepUntilReal([&] { return show->Phase() == OpenBoxUIControl::ePhase::Reveal; }, 10));
    EXPECT_TRUE(Screen().IsHitTestable(show->Tap->gameObject()));
    ASSERT_TRUE(show->RevealObject);
    EXPECT_EQ(show->RevealObject->GetComponent<Game::ChangeItemIcon>()->ItemData(), show->RevealList.front());

    // The device back key: the first press shows the results, the second confirms.
    ASSERT_TRUE(Game::LobbyToolBar::ProcessGeneralBack());
    ASSERT_TRUE(StepUntilReal([&] { return show->OkButton && show->OkButton->activeInHierarchy(); }, 10));
    // One ticket bought one summon, so the skip must count its single item exactly once: 0 would
    // mean the skipped item was left out, 2 that it was counted twice.
    EXPECT_EQ(show->RevealedCount, 1);
    ASSERT_TRUE(Game::LobbyToolBar::ProcessGeneralBack());
    // The show and summon pointers from earlier are used again here, so the test relies on screens
    // being deactivated, not destroyed, when they close.
    ASSERT_TRUE(StepUntilReal([&] { return !show->gameObject().activeInHierarchy(); }, 10));
    EXPECT_TRUE(summon->gameObject().activeInHierarchy()) << "the summon screen comes back";
    EXPECT_TRUE(TopBarShown());
}

} // namespace summon_walk
