#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "core/MiscSetting.h"
#include "core/widgets/ImageLerpControl.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "presentation/CameraShakeControl.h"
#include "presentation/RenderToTexturePuppetModel.h"
#include "stage/BattleStageControl.h"
#include "stage/ShowPanel.h"
#include "stage/StageInstall.h"
#include "stage/data/DialogStaticData.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeSettings.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::DialogStaticData;
using Game::ShowPanel;

constexpr const char* kShowTexts = "KEY@VALUE\n"
                                   "Spk_Ann@Ann\n"
                                   "Talk_1@Line one\n"
                                   "Talk_2@Line two\n"
                                   "Talk_3@Line three\n"
                                   "Talk_4@Line four\n"
                                   "UI_Role1Name1@Aldric\n"
                                   "UI_Role1Name2@Brannoc\n"
                                   "UI_Role2Name1@Elowen\n"
                                   "UI_PreRoleName1@Traveller\n";

using RowEdit = std::function<void(DialogStaticData&)>;

// A row of the line "Talk_<n>", spoken by Ann unless the edit says otherwise.
std::shared_ptr<DialogStaticData> Line(int n, const RowEdit& edit = {}) {
    auto row = std::make_shared<DialogStaticData>();
    row->ID = std::to_string(n);
    row->Speaker = "Spk_Ann";
    row->Dialog = "Talk_" + std::to_string(n);
    if (edit) edit(*row);
    return row;
}

std::shared_ptr<Game::ShowData> Show(std::vector<std::shared_ptr<DialogStaticData>> rows, std::string id = "S") {
    auto show = std::make_shared<Game::ShowData>();
    show->ShowID = std::move(id);
    show->DialogueDatas = std::move(rows);
    return show;
}

const RowEdit kCantSkip = [](DialogStaticData& row) { row.CantSkip = true; };

// The shipped show panel on a main canvas, the shipped frames, models and sounds, and texts of the test's own.
class ShowPlayerTest : public gc_test::ScreenTest {
protected:
    ShowPlayerTest() {
        Game::InstallStage(services);
        gc_test::UseSetting<Game::MiscSetting>();
        Game::LocalizationText::InitStaticData(Game::Languages::ENG, kShowTexts, true);
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        eng::AudioListener::SetVolume(1);
    }
    ~ShowPlayerTest() override {}

    // Begins the show and steps until its panel is there.
    ShowPanel* Begin(std::shared_ptr<Game::ShowData> show) {
        ShowPanel::BeginShow(std::move(show), [this](const std::string& id) { finished.push_back(id); });
        return OpenedPanel<ShowPanel>();
    }
    // Steps until the row's routine has run to its end.
    bool UntilReady(ShowPanel& panel, int rowId) {
        return StepUntil([&] { return panel.IsRowReady() && panel.NowDialog->ID == std::to_string(rowId); }, 300);
    }
    std::string RowId(const ShowPanel& panel) const { return panel.NowDialog ? panel.NowDialog->ID : "none"; }

    eng::StoredSettings::Scope stored;
    std::vector<std::string> finished;
};

TEST_F(ShowPlayerTest, SkipJumpsToTheNextRowThatMayNotBeSkippedAndPastTheLastClosesMarkingAStorySkipped) {
    for (const bool inBattle : {true, false}) {
        SCOPED_TRACE(inBattle ? "in a battle" : "outside a battle");
        finished.clear();
        eng::GameObject* stageObject = nullptr;
        if (inBattle) {
            stageObject = eng::GameObject::Create("BattleStage");
            stageObject->AddComponent<Game::BattleStageControl>()->SetEnabled(false);
        }
        ShowPanel* panel = Begin(Show({Line(1), Line(2), Line(3, kCantSkip), Line(4)}));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(UntilReady(*panel, 1));
        EXPECT_EQ(eng::Time::timeScale(), 0.0f);
        EXPECT_TRUE(panel->SkipButton->activeSelf());

        panel->OnSkip();
        ASSERT_TRUE(UntilReady(*panel, 3));
        EXPECT_FALSE(panel->SkipButton->activeSelf());
        panel->Next();
        ASSERT_TRUE(UntilReady(*panel, 4));
        EXPECT_TRUE(finished.empty());

        panel->OnSkip();
        EXPECT_EQ(finished, (std::vector<std::string>{"S"}));
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_FALSE(ShowPanel::IsShow());
        if (inBattle) {
            EXPECT_TRUE(Game::BattleStageControl::Instance()->IsSkipDrama);
            eng::Engine::Current().DestroyImmediate(stageObject);
        }
        Step(2);
    }
}

TEST_F(ShowPlayerTest, ARowIgnoresAdvancingForFifteenFramesThenGoesOn) {
    ShowPanel* panel = Begin(Show({Line(1), Line(2)}));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return panel->NowSpeaker && panel->NowSpeaker->text == "Ann"; }));
    EXPECT_EQ(panel->NowDialogText->text, "Line one");
    for (int frame = 1; frame < ShowPanel::NextLockFrames; ++frame) {
        Step();
        panel->Next();
        ASSERT_FALSE(panel->NowNextButton->activeSelf()) << "frame " << frame;
        ASSERT_EQ(RowId(*panel), "1");
    }
    Step();
    EXPECT_TRUE(panel->NowNextButton->activeSelf());
    panel->Next();
    EXPECT_TRUE(UntilReady(*panel, 2));
}

TEST_F(ShowPlayerTest, TheLongestVoiceIsTheRowsSoundTimeAndMutedVoicesReportNothingAtOnce) {
    struct Case {
        const char* name;
        float volume;
        const char* soundTime;
    };
    for (const Case c : {Case{"muted", 0, "SoundTime 27: 0"}, Case{"heard", 1, "SoundTime 27: 2.5"}}) {
        SCOPED_TRACE(c.name);
        // The sound service takes the listener volume from the stored setting when it starts.
        eng::StoredSettings::Instance().SetFloat(Game::CustomSetting::AudioVolumeKey, c.volume);
        eng::AudioListener::SetVolume(c.volume);
        eng::log::Capture log;
        ShowPanel* panel = Begin(
            Show({Line(1, [](DialogStaticData& row) { row.Sound = "Voice_S1_1_Villager01-Voice_S1_1_Hero01"; })}));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(UntilReady(*panel, 1));
        EXPECT_TRUE(log.Contains(eng::log::Level::Info, c.soundTime));
        EXPECT_EQ(panel->NowDialogText->text, "Line one");
        panel->Next();
        ASSERT_EQ(finished.size(), 1u);
        finished.clear();
    }
}

TEST_F(ShowPlayerTest, TheBrightestRolePictureIsDrawnOnTopAndTheDarkestAtTheBottom) {
    ShowPanel* panel = Begin(Show({Line(1, [](DialogStaticData& row) {
        row.Role1Color = "#808080";
        row.Role2Color = "#FFFFFF";
        row.Role3Color = "#404040";
    })}));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilReady(*panel, 1));
    EXPECT_EQ(panel->Role3->gameObject().parent()->SiblingIndex(), 0);
    EXPECT_EQ(panel->Role1->gameObject().parent()->SiblingIndex(), 1);
    EXPECT_EQ(panel->Role2->gameObject().parent()->SiblingIndex(), 2);
    EXPECT_FLOAT_EQ(panel->Role2->gameObject().GetComponent<Game::ImageLerpControl>()->Color.r, 1.0f);
}

TEST_F(ShowPlayerTest, EveryEndOfAShowResumesTheGameAndCallsBackOnce) {
    struct Case {
        const char* name;
        std::shared_ptr<Game::ShowData> show;
    };
    const Case cases[] = {
        {"no show", nullptr}, {"a show without rows", Show({})}, {"a show of one row", Show({Line(1)})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished.clear();
        ShowPanel::BeginShow(c.show, [this](const std::string& id) { finished.push_back(id); });
        if (c.show && !c.show->DialogueDatas.empty()) {
            ShowPanel* panel = OpenedPanel<ShowPanel>();
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(UntilReady(*panel, 1));
            EXPECT_TRUE(finished.empty());
            EXPECT_EQ(eng::Time::timeScale(), 0.0f);
            panel->Next();
            panel->Next();
        }
        Step(30);
        EXPECT_EQ(finished, (std::vector<std::string>{c.show ? "S" : ""}));
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_FALSE(ShowPanel::IsShow());
    }
}

TEST_F(ShowPlayerTest, AShowBegunWhileAnotherPlaysFollowsItAndEachCallerHearsItsOwnEnd) {
    ShowPanel* panel = Begin(Show({Line(1)}, "A"));
    ShowPanel::BeginShow(Show({Line(2)}, "B"), [this](const std::string& id) { finished.push_back(id); });
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilReady(*panel, 1));
    panel->Next();
    EXPECT_EQ(finished, (std::vector<std::string>{"A"}));
    EXPECT_EQ(eng::Time::timeScale(), 0.0f) << "the next show pauses the game again";
    ASSERT_TRUE(UntilReady(*panel, 2));
    panel->Next();
    EXPECT_EQ(finished, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(ShowPlayerTest, ASkippedRowStillLoadingDropsWhatItLoadsInsteadOfDrawingOverTheNextRow) {
    ShowPanel* panel = Begin(Show({Line(1,
                                        [](DialogStaticData& row) {
                                            row.Role1 = "UI/Show/Role/Puppet_Hero";
                                            row.Monster2Image = "Slime";
                                            row.DialogImagePerfab = "UI/Show/Background/BG_Forest";
                                        }),
                                   Line(2, kCantSkip)}));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->NowDialogPanel.Get(), nullptr) << "the first row is still loading its frame";
    panel->OnSkip();
    ASSERT_TRUE(UntilReady(*panel, 2));
    Step(60);
    EXPECT_EQ(RowId(*panel), "2");
    EXPECT_EQ(panel->DialogImageTransfrom->ChildCount(), 0u);
    EXPECT_EQ(engine->FindObjectOfType<Game::RenderToTexturePuppetModel>(true), nullptr);
    EXPECT_FALSE(panel->Role1->gameObject().activeSelf());
    EXPECT_FALSE(panel->MonsterImage2->gameObject().activeSelf());
}

TEST_F(ShowPlayerTest, ABlackRowShowsItsLineOnTheBlackPanelAndLogsItWithoutASpeaker) {
    ShowPanel* panel =
        Begin(Show({Line(1, [](DialogStaticData& row) { row.ShowType = DialogStaticData::Black_ShowType; }), Line(2)}));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return panel->BlackPanel->activeSelf(); }));
    EXPECT_EQ(panel->BlackText->text, "Line one");
    EXPECT_EQ(panel->LogText->text, "Line one\n");

    // A tap anywhere reaches the advance area through the black panel.
    Screen().Tap(gc_test::ScreenDriver::CenterOf(panel->gameObject()));
    ASSERT_TRUE(UntilReady(*panel, 2));
    EXPECT_FALSE(panel->BlackPanel->activeSelf());
    EXPECT_EQ(panel->LogText->text, "Line one\nAnn: Line two\n");
    panel->OnLog();
    EXPECT_TRUE(panel->LogPanel->activeSelf());
    EXPECT_FLOAT_EQ(panel->LogParent->sizeDelta.y, 3 * ShowPanel::LogLineHeight);
}

TEST_F(ShowPlayerTest, FramesAndBackgroundsAreKeptUntilARowNamesOthers) {
    const auto frame = [](const char* path, const char* picture) {
        return [=](DialogStaticData& row) {
            row.HCGLog = path;
            row.DialogImagePerfab = picture;
        };
    };
    ShowPanel* panel = Begin(Show({Line(1, frame("", "UI/Show/Background/BG_Forest")), Line(2, frame("", "")),
                                   Line(3, frame("UI/Show/HCG/DialogBG_Narrow", "no"))}));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilReady(*panel, 1));
    const eng::GameObject* first = panel->NowDialogPanel.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name().rfind("DialogBG", 0), 0u);
    EXPECT_EQ(panel->DialogImageTransfrom->ChildCount(), 1u);

    panel->Next();
    ASSERT_TRUE(UntilReady(*panel, 2));
    EXPECT_EQ(panel->NowDialogPanel.Get(), first);
    EXPECT_EQ(panel->DialogImageTransfrom->ChildCount(), 1u);

    panel->Next();
    ASSERT_TRUE(StepUntil([&] { return RowId(*panel) == "3" && panel->NowDialogText->text == "Line three"; }));
    Step();
    EXPECT_NE(panel->NowDialogPanel.Get(), first);
    EXPECT_FLOAT_EQ(panel->DialogParent->transform().localScale.x, 0.8f);
    EXPECT_EQ(panel->DialogImageTransfrom->ChildCount(), 0u);
}

TEST_F(ShowPlayerTest, ARowWithoutASpeakerShowsItsLineAtTheFirstAdvanceAndGoesOnAtTheSecond) {
    ShowPanel* panel = Begin(Show({Line(1, [](DialogStaticData& row) { row.Speaker.clear(); }), Line(2)}));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilReady(*panel, 1));
    EXPECT_EQ(panel->NowDialogText->text, "");
    panel->Next();
    EXPECT_EQ(panel->NowDialogText->text, "Line one");
    EXPECT_EQ(RowId(*panel), "1");
    panel->Next();
    EXPECT_TRUE(UntilReady(*panel, 2));
}

TEST_F(ShowPlayerTest, AnEffectOfTheLibraryGoesByUnscaledTimeWhileTheGameIsPaused) {
    ShowPanel* panel = Begin(Show({Line(1, [](DialogStaticData& row) { row.Role1Effect = "FX_ShowSpark"; }), Line(2)}));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilReady(*panel, 1));
    eng::GameObject* effect = panel->NowEffect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->parent(), &panel->Role1->gameObject());
    const eng::Ref<eng::GameObject> watched(effect);
    Step(60);
    EXPECT_TRUE(watched);
    Step(40);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_FALSE(watched);
}

TEST_F(ShowPlayerTest, AHeadlessRunReadsTheShowThroughRowByRow) {
    gc_test::Answer(ShowPanel::PanelName, "next");
    Begin(Show({Line(1), Line(2, [](DialogStaticData& row) { row.Speaker.clear(); }), Line(3, kCantSkip)}));
    EXPECT_TRUE(StepUntil([&] { return !finished.empty(); }, 600));
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(ShowPlayerTest, RandomNamesRunUpToTheFirstMissingNumberAndComeOutAlikeEachTime) {
    EXPECT_EQ(ShowPanel::GetRandomNames(0), (std::vector<std::string>{"Aldric", "Brannoc"}));
    EXPECT_EQ(ShowPanel::GetRandomNames(1), (std::vector<std::string>{"Elowen"}));
    const std::vector<std::string> all = ShowPanel::GetAllRandomNames();
    EXPECT_EQ(all, (std::vector<std::string>{"Aldric", "Brannoc", "Elowen"}));
    EXPECT_EQ(ShowPanel::GetAllRandomNames(), all);
    EXPECT_EQ(ShowPanel::PreRoleRandomNames(), (std::vector<std::string>{"Traveller"}));
}

} // namespace

namespace {

TEST_F(ShowPlayerTest, ASequencesShowEventStartsTheTablesShowAndAnUnknownIdStartsNothing) {
    auto first = Line(1);
    first->ShowID = "S_Event";
    DialogStaticData::GroupRows({first, Line(2)});
    auto* events = eng::GameObject::Create("Sequence")->AddComponent<Game::CameraShakeControl>();

    events->OnShow("S_Missing");
    Step();
    EXPECT_FALSE(ShowPanel::IsShow());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);

    events->OnShow("S_Event");
    ShowPanel* panel = OpenedPanel<ShowPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilReady(*panel, 1));
    EXPECT_TRUE(ShowPanel::IsShow());
    panel->OnSkip();
    EXPECT_FALSE(ShowPanel::IsShow());
    DialogStaticData::GroupRows({});
}

} // namespace
