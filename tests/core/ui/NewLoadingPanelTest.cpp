#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UiToolkitTest.h"
#include "engine/render/Camera.h"
#include "support/client/FakeAccountView.h"
#include "support/client/FakeClientLinks.h"

namespace ui_toolkit_test {

using Game::NewLoadingPanel;
using Type = NewLoadingPanel::LoadingType;

class NewLoadingPanelTest : public UiToolkitTest {
protected:
    NewLoadingPanel* ShowPanel(Type type, bool progress) {
        bool shown = false;
        NewLoadingPanel::Show(type, progress, [&] { shown = true; });
        EXPECT_TRUE(StepUntil([&] { return shown; }, 10));
        return NewLoadingPanel::Instance();
    }
    int Pictures() {
        NewLoadingPanel* panel = NewLoadingPanel::Instance();
        int n = 0;
        for (auto* child : panel->TeachingLoading->parent()->Children())
            n += child->name() == "LoadingPicture01(Clone)" ? 1 : 0;
        return n;
    }
    static constexpr const char* kPictureTable = "ID,PrefabPath,VersionControl\n1,UI/Loading/LoadingPicture01,\n";
};

TEST_F(NewLoadingPanelTest, WithProgressTheTargetFollowsTheSceneLoad) {
    auto sceneLoad = std::make_shared<gc_test::FakeSceneLoad>();
    sceneLoad->progress = 0.5f;
    Game::ClientServices::Current().Set<Game::SceneLoadView>(sceneLoad);
    NewLoadingPanel* panel = ShowPanel(Type::None, true);
    EXPECT_FLOAT_EQ(panel->LoadProgress, 0.25f);
    EXPECT_EQ(panel->ProgressText->text, "1%");
    Step();
    EXPECT_FLOAT_EQ(panel->TargetProgress, 0.625f);
    EXPECT_GT(panel->LoadProgress, 0.25f);
    EXPECT_EQ(panel->ProgressText->text, "25%");
    EXPECT_NEAR(panel->ProgressBar->fillAmount(), panel->LoadProgress, 1e-6);
}

TEST_F(NewLoadingPanelTest, HideRunsTheBarToNinetyNinePercentBeforeItsCallback) {
    NewLoadingPanel* panel = ShowPanel(Type::None, true);
    Step(10);
    float progressAtCallback = 0;
    int calls = 0;
    NewLoadingPanel::Hide([&] {
        progressAtCallback = panel->LoadProgress;
        ++calls;
    });
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }, 300));
    EXPECT_GE(progressAtCallback, 0.99f);
    EXPECT_FALSE(NewLoadingPanel::IsShow());
    Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(NewLoadingPanelTest, HideWithoutAPanelNeverCallsBack) {
    int calls = 0;
    NewLoadingPanel::Hide([&] { ++calls; });
    Step(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(NewLoadingPanelTest, ARandomPictureIsShownAndReusedOnceByTheNextNoneShow) {
    Game::LoadingStaticData::InitStaticData(kPictureTable, true);
    auto account = std::make_shared<gc_test::FakeAccountView>();
    account->switchText = "AQ==";
    Game::ClientServices::Current().Set<Game::AccountView>(account);
    ShowPanel(Type::Random, true);
    EXPECT_EQ(Pictures(), 1);
    EXPECT_NE(NewLoadingPanel::LoadingPrefab, nullptr);
    ShowPanel(Type::None, true);
    EXPECT_EQ(Pictures(), 2);
    EXPECT_EQ(NewLoadingPanel::LoadingPrefab, nullptr);
    ShowPanel(Type::None, true);
    EXPECT_EQ(Pictures(), 2);
}

TEST_F(NewLoadingPanelTest, ARandomShowWithNoEligiblePictureShowsNoneAndRemembersNone) {
    // Without the account's switch text no row is allowed.
    Game::LoadingStaticData::InitStaticData(kPictureTable, true);
    NewLoadingPanel* panel = ShowPanel(Type::Random, false);
    EXPECT_EQ(Pictures(), 0);
    EXPECT_EQ(NewLoadingPanel::LoadingPrefab, nullptr);
    EXPECT_FALSE(panel->TeachingLoading->activeSelf());
    EXPECT_TRUE(NewLoadingPanel::IsShow());
}

TEST_F(NewLoadingPanelTest, TheTutorialShowUsesTheTutorialPicture) {
    NewLoadingPanel* panel = ShowPanel(Type::TeachingMode, false);
    EXPECT_TRUE(panel->TeachingLoading->activeSelf());
    EXPECT_FLOAT_EQ(panel->TargetProgress, 0.25f);
}

TEST_F(NewLoadingPanelTest, TipsAreReadUntilTheFirstMissingKeyAndRebuiltOnALanguageChange) {
    int language = 2;
    std::map<std::string, std::string> texts = {{"UI_Tips_1", "one"}, {"UI_Tips_2", "two"}, {"UI_Tips_4", "four"}};
    auto uiTexts = gc_test::UseUiTexts([&](std::string_view key) {
        auto it = texts.find(std::string(key));
        return it == texts.end() ? std::string(key) : it->second;
    });
    uiTexts->language = [&] { return language; };
    NewLoadingPanel* panel = ShowPanel(Type::None, false);
    EXPECT_EQ(NewLoadingPanel::TipsList, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(panel->TipsText->text == "one" || panel->TipsText->text == "two");

    language = 3;
    texts = {{"UI_Tips_1", "uno"}};
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    EXPECT_EQ(NewLoadingPanel::TipsList, (std::vector<std::string>{"uno"}));
    EXPECT_EQ(panel->TipsText->text, "uno");
}

TEST_F(NewLoadingPanelTest, WhileShowingItRestrictsTheMainCameraToTheUiLayer) {
    auto* camera = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    camera->gameObject().SetTag("MainCamera");
    ASSERT_EQ(eng::Camera::main(), camera);
    ShowPanel(Type::None, false);
    EXPECT_TRUE(camera->SeesLayer(eng::ui::kUILayer));
    EXPECT_FALSE(camera->SeesLayer(0));
    NewLoadingPanel::Instance()->gameObject().SetActive(false);
    EXPECT_TRUE(camera->SeesLayer(0));
}

TEST_F(NewLoadingPanelTest, KeepsAMessageBoxInFrontOfItself) {
    Game::MessageBoxControl* box = Game::MessageBoxControl::ShowMessage("T", "C");
    NewLoadingPanel* panel = ShowPanel(Type::None, true);
    Step();
    EXPECT_GT(box->gameObject().SiblingIndex(), panel->gameObject().SiblingIndex());
}

TEST_F(NewLoadingPanelTest, TheTapPauseFreezesTheBarAndTheTapContinuesBehindAFade) {
    NewLoadingPanel* panel = ShowPanel(Type::None, true);
    int continued = 0;
    NewLoadingPanel::ShowTapPause([&] { ++continued; });
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(panel->TapToStartObj->activeSelf());
    EXPECT_FALSE(panel->ProgressBarObj->activeSelf());
    const float frozen = panel->LoadProgress;
    Step(30);
    EXPECT_FLOAT_EQ(panel->LoadProgress, frozen);

    panel->OnClick();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return continued > 0; }, 200));
    EXPECT_FALSE(NewLoadingPanel::IsShow());
    Step(60);
    EXPECT_EQ(continued, 1);
}

} // namespace ui_toolkit_test
