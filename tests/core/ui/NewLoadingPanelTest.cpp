/*
 * Runs the loading panel through its static Show, Hide and ShowTapPause calls and checks the bar,
 * the pictures, the tips, the camera's layers and the stacking order. Showing and hiding take
 * several frames, so the tests step the engine until a callback sets a flag and read the panel
 * after that. The remembered picture and the tips are static members of the panel, so one show can
 * influence the next. Services such as the scene load, the account view and the texts are put in
 * place before the show that reads them. One test writes real package files and loads a picture
 * out of them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UiToolkitTest.h"
#include "account/AccountInstall.h"
#include "account/ui/AccountInfoListPanel.h"
#include "account/ui/LoginBulletinUIControl.h"
#include "account/ui/ServerSelectPanel.h"
#include "content/AssetBundleControl.h"
#include "content/AssetManifest.h"
#include "content/AssetPackageWriter.h"
#include "content/ContentInstall.h"
#include "content/GamePatchControl.h"
#include "core/FirstQualitySettingPanel.h"
#include "core/client/CoreInstall.h"
#include "core/client/CoreRegistration.h"
#include "devtools/DevtoolsInstall.h"
#include "devtools/ui/AccountSelectPanel.h"
#include "engine/render/Camera.h"
#include "support/PackageFolders.h"
#include "support/client/FakeAccountView.h"
#include "support/client/FakeClientLinks.h"
#include "support/client/FakeContentServices.h"

namespace ui_toolkit_test {

using Game::NewLoadingPanel;
using Type = NewLoadingPanel::LoadingType;

// The flag is shared: a routine still running when a test gives up must not write into the test's frame.
eng::Routine LoadingPictureSetOpened(eng::Routine open, std::shared_ptr<bool> done) {
    // The opening routine is awaited first, so the flag can turn true only after it has run to its
    // end.
    co_yield std::move(open);
    *done = true;
}

class NewLoadingPanelTest : public UiToolkitTest {
protected:
    // Shows the panel, steps until its callback has run and hands back the live panel. The check
    // is an EXPECT because gtest's ASSERT macros need a function that returns void, so after a
    // failure the test goes on with whatever Live returns.
    NewLoadingPanel* ShowPanel(Type type, bool progress) {
        bool shown = false;
        NewLoadingPanel::Show(type, progress, [&] { shown = true; });
        EXPECT_TRUE(StepUntil([&] { return shown; }, 10));
        return NewLoadingPanel::Live();
    }
    // Counts the siblings of TeachingLoading that carry exactly this name; "(Clone)" is part of
    // the name of an instantiated picture. A live panel is required, as the pointer is used
    // unchecked.
    int Pictures(const std::string& name = "LoadingPicture01(Clone)") {
        NewLoadingPanel* panel = NewLoadingPanel::Live();
        int n = 0;
        for (auto* child : panel->TeachingLoading->parent()->Children())
            n += child->name() == name ? 1 : 0;
        return n;
    }
    // The account's switch text, which allows the rows without switches.
    void UseSwitchText() {
        auto account = std::make_shared<gc_test::FakeAccountView>();
        account->switchText = "AQ==";
        // Do this before a Random show: the picture is chosen among the allowed rows when the
        // panel opens.
        Game::ClientServices::Current().Set<Game::AccountView>(account);
    }
    // A panel of the login road under the main canvas, as its screen opens it.
    template <class T> T* AddLoginPanel(const char* name) {
        return eng::ui::CreateUIObject(name, canvasObject)->AddComponent<T>();
    }
    // A header and a single row, so the random choice has one possible outcome, and its picture
    // has the name that Pictures counts by default. The last column is empty, which makes it a row
    // without switches.
    static constexpr const char* kPictureTable = "ID,PrefabPath,VersionControl\n1,UI/Loading/LoadingPicture01,\n";
};

TEST_F(NewLoadingPanelTest, WithProgressTheTargetFollowsTheSceneLoad) {
    auto sceneLoad = std::make_shared<gc_test::FakeSceneLoad>();
    // Half of the scene load gives the target 0.625 below, which fits 0.25 + 0.75 * 0.5: the first
    // quarter of the bar is there before the scene load counts.
    sceneLoad->progress = 0.5f;
    Game::ClientServices::Current().Set<Game::SceneLoadView>(sceneLoad);
    NewLoadingPanel* panel = ShowPanel(Type::None, true);
    EXPECT_FLOAT_EQ(panel->LoadProgress, 0.25f);
    // The text trails the value: LoadProgress already stands at 0.25 while the text still says 1%,
    // and a Step brings it up to 25%.
    EXPECT_EQ(panel->ProgressText->text, "1%");
    Step();
    EXPECT_FLOAT_EQ(panel->TargetProgress, 0.625f);
    EXPECT_GT(panel->LoadProgress, 0.25f);
    EXPECT_EQ(panel->ProgressText->text, "25%");
    // The bar's fill is the eased LoadProgress, not the TargetProgress it is heading for.
    EXPECT_NEAR(panel->ProgressBar->fillAmount(), panel->LoadProgress, 1e-6);
}

TEST_F(NewLoadingPanelTest, HideRunsTheBarToNinetyNinePercentBeforeItsCallback) {
    NewLoadingPanel* panel = ShowPanel(Type::None, true);
    Step(10);
    // The value is taken inside the callback, because the test is about how far the bar had come
    // at that very moment.
    float progressAtCallback = 0;
    int calls = 0;
    NewLoadingPanel::Hide([&] {
        progressAtCallback = panel->LoadProgress;
        ++calls;
    });
    // The hide lets the bar run up first, so the callback needs many frames and gets a generous
    // bound.
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }, 300));
    EXPECT_GE(progressAtCallback, 0.99f);
    EXPECT_FALSE(NewLoadingPanel::IsShow());
    // Further frames would reveal a second call; the count must remain 1.
    Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(NewLoadingPanelTest, HideWithoutAPanelNeverCallsBack) {
    int calls = 0;
    NewLoadingPanel::Hide([&] { ++calls; });
    // Gives a late call time to arrive. With no panel there is nothing to finish, so code that
    // waits for the callback of Hide has to know that a panel exists.
    Step(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(NewLoadingPanelTest, ARandomPictureIsShownAndReusedOnceByTheNextNoneShow) {
    // Table links, table and switch text are all in place before the Random show, which needs them
    // to find an allowed row.
    Game::InstallCoreTableLinks(Game::ClientServices::Current());
    Game::LoadingStaticData::InitStaticData(kPictureTable, true);
    UseSwitchText();
    // The Random show adds one picture and remembers its prefab in LoadingPrefab.
    ShowPanel(Type::Random, true);
    EXPECT_EQ(Pictures(), 1);
    EXPECT_NE(NewLoadingPanel::LoadingPrefab, nullptr);
    // This show adds a second copy of the remembered picture beside the first, hence 2, and clears
    // LoadingPrefab. The None show after it finds nothing remembered, so the count stays at 2.
    ShowPanel(Type::None, true);
    EXPECT_EQ(Pictures(), 2);
    EXPECT_EQ(NewLoadingPanel::LoadingPrefab, nullptr);
    ShowPanel(Type::None, true);
    EXPECT_EQ(Pictures(), 2);
}

TEST_F(NewLoadingPanelTest, ARandomShowWithNoEligiblePictureShowsNoneAndRemembersNone) {
    // Without the account's switch text no row is allowed.
    Game::InstallCoreTableLinks(Game::ClientServices::Current());
    Game::LoadingStaticData::InitStaticData(kPictureTable, true);
    NewLoadingPanel* panel = ShowPanel(Type::Random, false);
    EXPECT_EQ(Pictures(), 0);
    EXPECT_EQ(NewLoadingPanel::LoadingPrefab, nullptr);
    // The tutorial picture is no substitute when no row is allowed: the panel shows without any
    // picture.
    EXPECT_FALSE(panel->TeachingLoading->activeSelf());
    EXPECT_TRUE(NewLoadingPanel::IsShow());
}

TEST_F(NewLoadingPanelTest, TheTutorialShowUsesTheTutorialPicture) {
    NewLoadingPanel* panel = ShowPanel(Type::TeachingMode, false);
    EXPECT_TRUE(panel->TeachingLoading->activeSelf());
    // Shown without progress, the target stays at the starting quarter and follows no scene load.
    EXPECT_FLOAT_EQ(panel->TargetProgress, 0.25f);
}

TEST_F(NewLoadingPanelTest, TipsAreReadUntilTheFirstMissingKeyAndRebuiltOnALanguageChange) {
    int language = 2;
    // UI_Tips_3 is left out, so the reading ends there and "four" is not taken although its key
    // exists.
    std::map<std::string, std::string> texts = {{"UI_Tips_1", "one"}, {"UI_Tips_2", "two"}, {"UI_Tips_4", "four"}};
    auto uiTexts = gc_test::UseUiTexts([&](std::string_view key) {
        auto it = texts.find(std::string(key));
        // A text that does not exist comes back as its own key; that is the sign by which the
        // reading of the tips ends.
        return it == texts.end() ? std::string(key) : it->second;
    });
    // Reads the variable by reference, so the assignment further down is seen by the panel without
    // a new installation.
    uiTexts->language = [&] { return language; };
    NewLoadingPanel* panel = ShowPanel(Type::None, false);
    EXPECT_EQ(NewLoadingPanel::TipsList, (std::vector<std::string>{"one", "two"}));
    // Either tip may be picked, so the test accepts both.
    EXPECT_TRUE(panel->TipsText->text == "one" || panel->TipsText->text == "two");

    language = 3;
    texts = {{"UI_Tips_1", "uno"}};
    // The tips are looked at again when the panel becomes active. Since the language went from 2
    // to 3 in between, the old list is replaced and not extended.
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    EXPECT_EQ(NewLoadingPanel::TipsList, (std::vector<std::string>{"uno"}));
    EXPECT_EQ(panel->TipsText->text, "uno");
}

TEST_F(NewLoadingPanelTest, WhileShowingItRestrictsTheMainCameraToTheUiLayer) {
    auto* camera = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    // The tag is what makes Camera::main find this camera; the assertion below confirms it before
    // the panel is shown.
    camera->gameObject().SetTag("MainCamera");
    ASSERT_EQ(eng::Camera::main(), camera);
    ShowPanel(Type::None, false);
    EXPECT_TRUE(camera->SeesLayer(eng::ui::kUILayer));
    EXPECT_FALSE(camera->SeesLayer(0));
    // Deactivating the panel is enough to give the camera its layers back; no Hide is needed.
    NewLoadingPanel::Live()->gameObject().SetActive(false);
    EXPECT_TRUE(camera->SeesLayer(0));
}

TEST_F(NewLoadingPanelTest, KeepsAMessageBoxInFrontOfItself) {
    // The box is opened before the panel, so creation order alone would leave it behind. Being in
    // front after the Step is the panel's doing.
    Game::MessageBoxControl* box = Game::MessageBoxControl::ShowMessage("T", "C");
    NewLoadingPanel* panel = ShowPanel(Type::None, true);
    Step();
    EXPECT_GT(box->gameObject().SiblingIndex(), panel->gameObject().SiblingIndex());
}

TEST_F(NewLoadingPanelTest, KeepsTheLoginPanelsOfItsFrontListInFrontInTheirOrderOnceTheirFoldersInstall) {
    // The three installs cover the folders that the listed panels come from: core for the quality
    // panel, account for the account list, server selection and bulletin, devtools for the
    // test-account choice.
    Game::InstallCore(Game::ClientServices::Current());
    Game::InstallAccount(Game::ClientServices::Current());
    Game::InstallDevtools(Game::ClientServices::Current());
    // Created first and yet expected last in the order, so the result cannot come from the order
    // of creation.
    Game::MessageBoxControl* box = Game::MessageBoxControl::ShowMessage("T", "C");
    auto* accounts = AddLoginPanel<Game::AccountInfoListPanel>("Accounts");
    auto* servers = AddLoginPanel<Game::ServerSelectPanel>("Servers");
    auto* testAccounts = AddLoginPanel<Game::AccountSelectPanel>("TestAccounts");
    auto* bulletin = AddLoginPanel<Game::LoginBulletinUIControl>("Bulletin");
    auto* quality = AddLoginPanel<Game::FirstQualitySettingPanel>("Quality");
    NewLoadingPanel* panel = ShowPanel(Type::None, true);
    Step();
    // In front of the panel, in the front list's order: the account list, the server selection, the test-account
    // choice, the login bulletin, the first-run quality panel, then the message box.
    const std::vector<int> order = {panel->gameObject().SiblingIndex(),    accounts->gameObject().SiblingIndex(),
                                    servers->gameObject().SiblingIndex(),  testAccounts->gameObject().SiblingIndex(),
                                    bulletin->gameObject().SiblingIndex(), quality->gameObject().SiblingIndex(),
                                    box->gameObject().SiblingIndex()};
    // Comparing neighbours is enough: if each slot lies below the next one, the whole order holds.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1], order[i]) << "slot " << i;

    // A panel that closes leaves the list; the others stay in front.
    bulletin->gameObject().SetActive(false);
    // The order is renewed with the frame, so the closed bulletin drops out of it here.
    Step();
    EXPECT_GT(quality->gameObject().SiblingIndex(), panel->gameObject().SiblingIndex());
    EXPECT_GT(accounts->gameObject().SiblingIndex(), panel->gameObject().SiblingIndex());
}

TEST_F(NewLoadingPanelTest, ARandomPictureShippedOnlyInAPackageComesThroughTheGenericAssetLoader) {
    gc_test::PackageFolders folders("gc_loading_picture_");
    // Not among the built-in resources: only the packaged set holds this picture.
    const std::string package = "ui/loading/packagedpicture";
    // Two packages are built: the manifest, whose index lists the picture's package, and the
    // package that holds the picture template itself.
    Game::AssetPackageWriter manifest("android");
    const std::string index = Game::AssetManifest::Write({{package, {}}});
    manifest.Add("AssetBundleManifest", Game::ContentType::Manifest,
                 std::vector<std::uint8_t>(index.begin(), index.end()));
    const std::string picture = R"({"name": "PackagedPicture", "children": [{"name": "Art"}]})";
    Game::AssetPackageWriter pictures(package);
    pictures.Add("PackagedPicture", Game::ContentType::Template,
                 std::vector<std::uint8_t>(picture.begin(), picture.end()));
    using Written = std::pair<const Game::AssetPackageWriter*, std::string>;
    for (const auto& [writer, name] : {Written{&manifest, "android"}, Written{&pictures, package}}) {
        const std::string path = Game::GamePatchControl::GetPatchStreamingPath(name);
        // The package name contains slashes, so its folders must exist before the file can be
        // written.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(writer->Write(path));
    }
    // Package mode is switched on before the streaming packages are opened and before the panel
    // asks for its picture.
    gc_test::FakeContentMode::Install()->assetBundleMode = true;
    Game::AssetBundleControl* packages = Game::AssetBundleControl::Instance();
    auto opened = std::make_shared<bool>(false);
    packages->StartCoroutine(LoadingPictureSetOpened(packages->CoInitStreaming(), opened));
    // The picture can be loaded only from opened packages, so the test stops here if the opening
    // does not finish.
    ASSERT_TRUE(StepUntilReal([&] { return *opened; }));

    Game::InstallContent(Game::ClientServices::Current());
    Game::InstallCoreTableLinks(Game::ClientServices::Current());
    // The table gives the path in mixed case, "UI/Loading/PackagedPicture", while the package is
    // named in lower case. The picture is found across that difference.
    Game::LoadingStaticData::InitStaticData("ID,PrefabPath,VersionControl\n1,UI/Loading/PackagedPicture,\n", true);
    UseSwitchText();
    bool shown = false;
    // Show is called directly, since ShowPanel allows just a few steps and this load reads from
    // package files.
    NewLoadingPanel::Show(Type::Random, true, [&] { shown = true; });
    ASSERT_TRUE(StepUntilReal([&] { return shown; }));
    EXPECT_EQ(Pictures("PackagedPicture(Clone)"), 1);
    EXPECT_NE(NewLoadingPanel::LoadingPrefab, nullptr);
}

TEST_F(NewLoadingPanelTest, TheTapPauseFreezesTheBarAndTheTapContinuesBehindAFade) {
    NewLoadingPanel* panel = ShowPanel(Type::None, true);
    int continued = 0;
    NewLoadingPanel::ShowTapPause([&] { ++continued; });
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(panel->TapToStartObj->activeSelf());
    EXPECT_FALSE(panel->ProgressBarObj->activeSelf());
    // Taken after the pause has begun; thirty steps later the value must be the same.
    const float frozen = panel->LoadProgress;
    Step(30);
    EXPECT_FLOAT_EQ(panel->LoadProgress, frozen);

    // The tap restores the time scale at once, but the callback comes later, behind the fade,
    // which is why the test then waits for it.
    panel->OnClick();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return continued > 0; }, 200));
    // By the time the callback runs the panel is already gone from view, and the steps after it
    // make sure that it runs a single time.
    EXPECT_FALSE(NewLoadingPanel::IsShow());
    Step(60);
    EXPECT_EQ(continued, 1);
}

} // namespace ui_toolkit_test
