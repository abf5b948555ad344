/*
 * Checks the pet dispatch screen, from its small text helpers up to whole exchanges with a
 * development server. PetQuestCellTest drives a bare list cell over a one-row table, while
 * PetQuestPanelTest and the parameterised fixtures derived from it show the full panel over the
 * account's quest manager. A panel test prepares pets and tables first, then calls Show, chooses
 * and dispatches, moves the manual clock and waits frame by frame before it reads the widgets.
 * Cells, panel and manager share the same quest objects, so what a cell changes in a quest is also
 * seen through the panel's selection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "PetsServerTest.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "core/EngineHelper.h"
#include "core/TimeHelper.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIObjects.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWManager.h"
#include "pets/PetQuest.h"
#include "pets/PetQuestManager.h"
#include "pets/data/PetQuestStaticData.h"
#include "pets/ui/PetQuestDispatchSelectUI.h"
#include "pets/ui/PetQuestItemUI.h"
#include "pets/ui/PetQuestUIControl.h"
#include "pets/ui/PetRewardUIControl.h"
#include "pets/ui/widgets/PetIconControl.h"
#include "support/client/FakeSettings.h"
#include "support/client/ScreenScene.h"

namespace {

using Game::PetQuestItemUI;
using Game::PetQuestUIControl;

// The day-change tests count requests on this route to prove that one game day causes a single
// login attempt.
constexpr const char* kLoginRoute = "AccountHandler.Login";

TEST(PetQuestTexts, RatesCountdownsAndDurationsReadAsThePlayerSeesThem) {
    // The percentage is cut, not rounded (0.857 gives 85), and a rate above one is capped at 100.
    EXPECT_EQ(PetQuestUIControl::RateText(0.857f), "85%");
    EXPECT_EQ(PetQuestUIControl::RateText(1.4f), "100%");
    EXPECT_EQ(PetQuestUIControl::RateText(0.0f), "0%");
    // The hour component only, without a leading zero: a day and more shows its remainder.
    EXPECT_EQ(PetQuestItemUI::CountdownText(eng::TimeSpan::FromSeconds(25 * 3600 + 5 * 60 + 9)), "1:05:09");
    // Durations come in whole minutes and, unlike the countdown, keep a padded hour and a day
    // part: 25 * 60 minutes is one day and one hour, so 1.01:00:00.
    EXPECT_EQ(PetQuestItemUI::DurationText(90), "01:30:00");
    EXPECT_EQ(PetQuestItemUI::DurationText(25 * 60), "1.01:00:00");
}

// A list cell on its own over a 30-minute quest Q30 of level 2.
class PetQuestCellTest : public gc_test::ClientTest {
protected:
    // The quest table has to be loaded before a test calls SetData, which looks the quest up by
    // its ID. TimeText is the one widget wired here, so the cell also has to work with its other
    // references unset.
    PetQuestCellTest() {
        Game::PetQuestStaticData::InitStaticData("ID,Level,CostMins\nQ30,2,30\n", true);
        eng::GameObject* root = eng::ui::CreateUIObject("Cell");
        time = eng::ui::CreateUIObject("TimeText", root)->AddComponent<eng::ui::Text>();
        cell = root->AddComponent<PetQuestItemUI>();
        cell->TimeText.Reset(time);
    }
    // Leaves PetDispatchData null, which is how an offered quest that nobody was sent on looks.
    // Tests add a dispatch themselves.
    static std::shared_ptr<Game::PetQuestData> Quest(const std::string& id) {
        auto quest = std::make_shared<Game::PetQuestData>();
        quest->QuestID = id;
        return quest;
    }

    // As a member it exists before the constructor body runs, and a fresh one belongs to each
    // test, so errors from one test do not satisfy another.
    eng::log::Capture log;
    eng::ui::Text* time = nullptr;
    PetQuestItemUI* cell = nullptr;
};

TEST_F(PetQuestCellTest, AJustStartedDispatchCountsItsWholeTimeFromNowThenTurnsToTheReward) {
    auto quest = Quest("Q30");
    quest->PetDispatchData = std::make_shared<Game::PetDispatchData>();
    // Ten minutes differs on purpose from the row's 30, so the end time the cell ends up with
    // tells which of the two it used.
    quest->PetDispatchData->FinishTime = Game::TimeHelper::NowTime().AddMinutes(10);
    quest->PetDispatchData->JustStart = true;
    // Read before SetData. The exact comparison below holds because the manual clock stands still
    // between the two.
    const eng::DateTime start = Game::TimeHelper::NowTime();
    cell->SetData(quest);
    EXPECT_EQ(cell->_QuestStep, PetQuestItemUI::eQuestStep::Dispatching);
    EXPECT_EQ(cell->_EndTime, start.AddMinutes(30)) << "the whole duration, not the server's finish time";
    EXPECT_FALSE(quest->PetDispatchData->JustStart);
    Step();
    // The one frame takes a fraction of a second off 30 minutes, and the countdown cuts fractions,
    // so it already reads 29:59.
    EXPECT_EQ(time->text, "0:29:59");
    // Near the end the cell fills itself again; the quest has finished by then.
    eng::ManualClock& clock = *engine->manualClock();
    // Moves by the difference between two game times, so any offset between game time and UTC
    // drops out. The clock lands 0.1 seconds before the cell's own end at 30 minutes, when the
    // dispatch's finish time at 10 minutes is long past, and refilling therefore yields Rewarding.
    clock.SetUtcNow(clock.UtcNow() + (cell->_EndTime - Game::TimeHelper::NowTime()) - eng::TimeSpan::FromSeconds(0.1));
    ASSERT_TRUE(StepUntil([&] { return cell->_QuestStep == PetQuestItemUI::eQuestStep::Rewarding; }, 30));
    EXPECT_EQ(time->text, "00:00:00");
}

TEST_F(PetQuestCellTest, AnOfferedQuestShowsItsDurationAndAQuestWithoutARowIsLoggedAndLeftAlone) {
    cell->SetData(Quest("Q30"));
    EXPECT_EQ(cell->_QuestStep, PetQuestItemUI::eQuestStep::Normal);
    EXPECT_EQ(time->text, "00:30:00");
    // The unknown ID must leave the earlier text and step untouched, which is why a good quest is
    // set first; a blank cell could not show the difference.
    cell->SetData(Quest("NOPE"));
    EXPECT_TRUE(log.HasError("NOPE"));
    EXPECT_EQ(time->text, "00:30:00");
    EXPECT_EQ(cell->_QuestStep, PetQuestItemUI::eQuestStep::Normal);
}

// The known account with the dispatch screen from its template, shown, over the development server. Without pets
// its offer is the activity quest PQ_EVENT alone (45 minutes, one pet, a light condition, big reward 500 money and
// two 2701); P2001 (item 2001) and P2002 (item 2102) rate 0.3 at affection level 1 and have no light ability.
class PetQuestPanelTest : public gc_test::PetsServerTest {
protected:
    // The base class is constructed first, so its account already exists when the scene takes the
    // pointer.
    PetQuestPanelTest() : scene(account.get()) {}
    void SetUp() override {
        PetsServerTest::SetUp();
        // The panel is fetched after the base SetUp. A fatal failure here makes gtest skip the
        // test body, so the bodies use panel without checking it.
        panel = GetPanelShown<PetQuestUIControl>();
        ASSERT_NE(panel, nullptr);
        // Each line is a key, an at sign and the text, with {0} as the place for an argument. Keys
        // not listed here, such as UI_MsgBox_DKPNotEnough, are expected by their bare key in the
        // box assertions.
        gc_test::ScreenScene::UseTexts("UI_PetQuest_PetNotEnough@need {0}\nUI_PetQuest_Cond_Light@light\n"
                                       "UI_Pet_Quest_ComplateMsg_Perfact@perfect {0}\n"
                                       "UI_Pet_Quest_ComplateMsg_Normal@normal {0}\n");
    }
    Game::PetQuestManager& Manager() { return *account->PetQuestManager; }
    // Fills the screen from the server (or the kept state) and waits for it.
    void Show() {
        panel->SetData();
        // A kept offer ends this wait at once; otherwise the server's answer arrives some frames
        // later. A failed ASSERT leaves just this helper, not the calling test, so callers that
        // dereference Selected() check it first where it matters.
        ASSERT_TRUE(WaitFor([&] { return Manager().PetQuest() != nullptr; }));
        Step();
    }
    // Null when the offer holds no quest.
    std::shared_ptr<Game::PetQuestData> Selected() const { return panel->_NowSelectPetQuestData; }
    // Looks at the whole parent chain, so a widget that is active itself but sits under a hidden
    // parent counts as hidden. A null part counts as hidden too.
    static bool Shown(const eng::Component* part) { return part && part->gameObject().activeInHierarchy(); }
    static bool Shown(const eng::GameObject* object) { return object && object->activeInHierarchy(); }
    std::string TextOf(const eng::Ref<eng::ui::Text>& text) const { return text ? text->text : std::string(); }
    // Opens the pet choice and clicks the pets in order, then starts and waits for the dispatch.
    void Dispatch(const std::vector<std::string>& petUids) {
        // The choice has to be open before icons are clicked. Click order matters as well: the
        // first pet clicked is the first one dispatched.
        panel->OnSelectDispatchPet();
        for (const auto& uid : petUids)
            panel->PetQuestDispatchSelectUI->OnPetIconClick(Item(uid)->ItemStaticData());
        panel->StartButton->Press();
        // Pressing start merely sends the request; the selected quest carries a dispatch once the
        // answer is in. The extra frame afterwards lets the cells and the panel catch up.
        ASSERT_TRUE(WaitFor([&] { return Selected() && Selected()->PetDispatchData; }));
        Step();
    }
    // Moves the game clock (and with it the development server's) to that game time.
    void ClockTo(eng::DateTime gameTime) {
        eng::ManualClock& clock = *engine->manualClock();
        // Shifts UTC by the distance between the wanted and the current game time, so the caller
        // need not know how the two are offset.
        clock.SetUtcNow(clock.UtcNow() + (gameTime - Game::TimeHelper::NowTime()));
    }
    void PointRequestsAt(const std::string& address) {
        auto setting = std::make_shared<Game::NetworkSetting>();
        setting->IP = address;
        gc_test::UseSetting<Game::NetworkSetting>(setting);
        // Comes after the new setting is in place, since reloading earlier would pick up the
        // previous address.
        Game::WWWManager::Instance()->ReloadSettings();
    }
    // Null until a reward popup is found under the canvas, which is what the collect test polls
    // for.
    Game::PetRewardUIControl* RewardPopup() const {
        return scene.canvasObject->GetComponentInChildren<Game::PetRewardUIControl>(false);
    }

    gc_test::ScreenScene scene;
    PetQuestUIControl* panel = nullptr;
};

TEST_F(PetQuestPanelTest, WithoutQuestsTheEmptyObjectShowsEveryButtonHidesAndTheCountReadsNone) {
    // An empty but non-null offer counts as kept state, so Show has nothing to ask the server for,
    // as the last assertion confirms.
    Manager().SetPetQuest(std::make_shared<Game::PetQuest>());
    Show();
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_TRUE(Shown(panel->EmptyQuestObject.Get()));
    EXPECT_EQ(TextOf(panel->QuestCountText), "0/0");
    for (const auto* button : {panel->StartButton.Get(), panel->RewardButton.Get(), panel->CancelButton.Get(),
                               panel->FastComplateButton.Get()})
        EXPECT_FALSE(Shown(button));
    EXPECT_FALSE(Shown(panel->TimeObject.Get()));
    EXPECT_FALSE(Shown(panel->ComplateObject.Get()));
    EXPECT_EQ(TextOf(panel->NeedPetCountText), "");
    EXPECT_EQ(TextOf(panel->QuestComplateRateText), "");
    EXPECT_TRUE(panel->ItemListUIControl->Items().empty());
    EXPECT_TRUE(SentTo(Game::PetQuestManager::QueryQuestRoute).empty()) << "answered from the kept state";
}

TEST_F(PetQuestPanelTest, TheFirstOfferedQuestIsShownWithItsDurationUnmetConditionAndBigRewardPreview) {
    Show();
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->QuestID, "PQ_EVENT");
    // The count reads dispatched quests over listed ones; nothing is out yet and one quest is
    // listed.
    EXPECT_EQ(TextOf(panel->QuestCountText), "0/1");
    EXPECT_FALSE(Shown(panel->EmptyQuestObject.Get()));
    EXPECT_TRUE(Shown(panel->StartButton.Get()));
    EXPECT_FALSE(Shown(panel->RewardButton.Get()));
    EXPECT_FALSE(Shown(panel->CancelButton.Get()));
    EXPECT_FALSE(Shown(panel->FastComplateButton.Get()));
    EXPECT_EQ(TextOf(panel->TimeText), "00:45:00");
    // No pet is chosen yet, so there is no rate to add up and the condition below is unmet.
    EXPECT_EQ(TextOf(panel->QuestComplateRateText), "0%");
    EXPECT_EQ(TextOf(panel->NeedPetCountText), "need 1");
    // Each condition takes its own line, so even a single one ends with a newline outside the
    // colour tag.
    EXPECT_EQ(TextOf(panel->QuestConditionText),
              Game::EngineHelper::AddColorTag("light", PetQuestUIControl::UnmetColor) + "\n");
    std::vector<std::string> preview;
    for (const auto& item : panel->ItemListUIControl->Items())
        preview.push_back(item->StaticID() + "x" + std::to_string(item->Count));
    // Written as item ID, x, count: 500 of item 1 (the money) and two of item 2701, in the order
    // of the reward.
    EXPECT_EQ(preview, (std::vector<std::string>{"1x500", "2701x2"}));
    // The template names no preview cell: the list copies the item icon template for its cells.
    Step();
    ASSERT_TRUE(panel->ItemListUIControl->LoopScrollRect);
    auto* first = panel->ItemListUIControl->LoopScrollRect->CellFor(0);
    ASSERT_NE(first, nullptr);
    auto* icon = first->GetComponent<Game::ItemIconControl>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->ItemData(), nullptr);
    EXPECT_EQ(icon->ItemData()->StaticID(), "1");
    // The strip scrolls sideways, so both rewards sit side by side in view.
    auto* second = panel->ItemListUIControl->LoopScrollRect->CellFor(1);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(eng::ui::RectTransform::Of(*second).anchoredPosition.x,
              eng::ui::RectTransform::Of(*first).anchoredPosition.x);
    // The list's cell shows the quest offered: its stars (level 3) and its duration.
    auto* cell = panel->QuestDataLoopScrollRect->CellFor(0);
    ASSERT_NE(cell, nullptr);
    auto* item = cell->GetComponent<PetQuestItemUI>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->_QuestStep, PetQuestItemUI::eQuestStep::Normal);
    EXPECT_TRUE(Shown(item->Select.Get()));
    EXPECT_EQ(TextOf(item->TimeText), "00:45:00");
    int stars = 0;
    // Star objects beyond the quest's level stay in the list but hidden, so the shown ones are
    // counted rather than the list's size.
    for (const auto& star : item->StarList)
        stars += Shown(star.Get()) ? 1 : 0;
    EXPECT_EQ(stars, 3);
}

TEST_F(PetQuestPanelTest, StartingWithTooFewPetsIsRefusedWithoutARequest) {
    Show();
    panel->OnSelectDispatchPet();
    EXPECT_TRUE(Shown(panel->PetQuestDispatchSelectUI.Get()));
    panel->StartButton->Press();
    // One pet is needed and none is chosen, so the box repeats the need text with 1 filled in.
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Msg|need 1"}));
    // A request sent by mistake could go out a few frames later, so time passes before the check
    // that none was sent.
    Step(3);
    EXPECT_TRUE(SentTo(Game::PetQuestManager::DispatchQuestRoute).empty());
}

struct ChoiceCase {
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold just
    // letters, digits and underscores.
    const char* name;
    const char* rateRows; // the base rate table the pet's level 1 reads
    const char* rateText;
};

class PetQuestChoiceTest : public PetQuestPanelTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PetQuestChoiceTest, ChoosingAPetFillsItsSlotAndShowsTheCappedRate) {
    // Replaces the rate table before the panel is shown, with one row for level 1, the level the
    // pet gets on the next line.
    Game::PetQuestRateRefrenceStaticData::InitStaticData(GetParam().rateRows, true);
    const std::string pet = GivePet("2001", {{"PetID", "P2001"}, {"FeelLevel", 1}});
    Show();
    panel->OnSelectDispatchPet();
    // A click toggles: this one puts the pet in the first free slot, and the same click further
    // down takes it out again.
    panel->PetQuestDispatchSelectUI->OnPetIconClick(Item(pet)->ItemStaticData());
    EXPECT_EQ(TextOf(panel->QuestComplateRateText), GetParam().rateText);
    // There are four slot widgets whatever the quest needs; a slot without a pet is hidden.
    ASSERT_EQ(panel->PetIconControlList.size(), 4u);
    EXPECT_TRUE(Shown(panel->PetIconControlList[0].Get()));
    EXPECT_EQ(panel->PetIconControlList[0]->ItemRow, Item(pet)->ItemStaticData());
    EXPECT_FALSE(Shown(panel->PetIconControlList[1].Get()));
    // One pet chosen meets the need of one, so the colour changes even though the light condition
    // stays unmet.
    EXPECT_EQ(panel->NeedPetCountText->color, PetQuestUIControl::MetColor);
    // Taking the pet out again: the slot empties and the need is unmet.
    panel->PetQuestDispatchSelectUI->OnPetIconClick(Item(pet)->ItemStaticData());
    EXPECT_FALSE(Shown(panel->PetIconControlList[0].Get()));
    EXPECT_EQ(panel->NeedPetCountText->color, PetQuestUIControl::UnmetColor);
    EXPECT_EQ(TextOf(panel->QuestComplateRateText), "0%");
}

INSTANTIATE_TEST_SUITE_P(Rates, PetQuestChoiceTest,
                         ::testing::Values(ChoiceCase{"Demo", "ID,Level,ComplateRate\nPQR_1,1,0.3\n", "30%"},
                                           ChoiceCase{"Fraction", "ID,Level,ComplateRate\nPQR_1,1,0.857\n", "85%"},
                                           ChoiceCase{"AboveOne", "ID,Level,ComplateRate\nPQR_1,1,1.4\n", "100%"}),
                         [](const auto& p) { return std::string(p.param.name); });

struct FinishCase {
    const char* name;
    double secondsPastEnd; // where the clock is set relative to the finish time
};

class PetQuestFinishTest : public PetQuestPanelTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(PetQuestFinishTest, AFinishTimePassingShowsTheRewardButtonAndZeroTime) {
    const std::string pet = GivePet("2001", {{"PetID", "P2001"}});
    Show();
    Dispatch({pet});
    EXPECT_FALSE(Shown(panel->PetQuestDispatchSelectUI.Get())) << "the choice closes after a dispatch";
    EXPECT_FALSE(Shown(panel->StartButton.Get()));
    EXPECT_TRUE(Shown(panel->CancelButton.Get()));
    EXPECT_TRUE(Shown(panel->FastComplateButton.Get()));
    // Minutes left are rounded up before they are priced, so a few frames into the dispatch it is
    // still 45 minutes at 2 each, which makes 90.
    EXPECT_EQ(TextOf(panel->FastComplateCostGoldText), "90");
    EXPECT_EQ(TextOf(panel->QuestCountText), "1/4") << "the activity quest and three of the pet's group";
    EXPECT_EQ(TextOf(panel->QuestComplateRateText), "30%");
    // The frames spent since the dispatch may or may not have crossed the minute, so both 0:45 and
    // 0:44 are accepted.
    EXPECT_TRUE(std::regex_match(TextOf(panel->TimeText), std::regex("0:4[45]:[0-5][0-9]"))) << TextOf(panel->TimeText);
    auto* cell = panel->QuestDataLoopScrollRect->CellFor(0)->GetComponent<PetQuestItemUI>();
    EXPECT_EQ(cell->_QuestStep, PetQuestItemUI::eQuestStep::Dispatching);
    EXPECT_FALSE(Selected()->PetDispatchData->JustStart) << "the cell took its end time";

    // With -0.5 the clock stops half a second short and the frames below carry it over the end;
    // with 600 it lands ten minutes past, so no frame sees the last seconds. Both have to end in
    // the same state.
    ClockTo(Selected()->PetDispatchData->FinishTime.AddSeconds(GetParam().secondsPastEnd));
    ASSERT_TRUE(StepUntil([&] { return Shown(panel->RewardButton.Get()); }, 60));
    EXPECT_FALSE(Shown(panel->CancelButton.Get()));
    EXPECT_FALSE(Shown(panel->FastComplateButton.Get()));
    EXPECT_TRUE(Shown(panel->ComplateObject.Get()));
    EXPECT_EQ(TextOf(panel->TimeText), "00:00:00");
    // The panel and the list cell turn over separately, so the cell gets two more frames before it
    // is read.
    Step(2);
    EXPECT_EQ(cell->_QuestStep, PetQuestItemUI::eQuestStep::Rewarding);
    EXPECT_EQ(TextOf(cell->TimeText), "00:00:00");
}

INSTANTIATE_TEST_SUITE_P(Clock, PetQuestFinishTest,
                         ::testing::Values(FinishCase{"CountedDown", -0.5}, FinishCase{"JumpedPast", 600}),
                         [](const auto& p) { return std::string(p.param.name); });

struct CollectCase {
    const char* name;
    int feelLevel; // both pets' affection level: level 1 rates 1 (always perfect), level 2 rates 0 (never)
    const char* message;
    bool petShown;
};

class PetQuestCollectTest : public PetQuestPanelTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(PetQuestCollectTest, CollectingShowsTheFirstDispatchedPetOnlyForAPerfectResult) {
    // Rates of exactly 1 and 0 take chance out of the result, so each case has one possible grade.
    Game::PetQuestRateRefrenceStaticData::InitStaticData("ID,Level,ComplateRate\nPQR_1,1,1\nPQR_1,2,0\n", true);
    const std::string cat = GivePet("2001", {{"PetID", "P2001"}, {"FeelLevel", GetParam().feelLevel}});
    const std::string dog = GivePet("2102", {{"PetID", "P2002"}, {"FeelLevel", GetParam().feelLevel}});
    Show();
    ASSERT_EQ(Selected()->QuestID, "PQ_EVENT");
    // The dog goes first although the cat was given first. A perfect message naming P2002
    // therefore proves that dispatch order counts, not the order in the bag.
    Dispatch({dog, cat});
    ClockTo(Selected()->PetDispatchData->FinishTime.AddSeconds(1));
    ASSERT_TRUE(StepUntil([&] { return Shown(panel->RewardButton.Get()); }, 10));
    ASSERT_TRUE(panel->RewardButton->Press());
    ASSERT_TRUE(WaitFor([&] { return RewardPopup() != nullptr; }));
    Game::PetRewardUIControl* popup = RewardPopup();
    // The normal text has a {0} as well, but it is filled with nothing, which leaves the trailing
    // space in the expected message.
    EXPECT_EQ(popup->Info->text, GetParam().message);
    // The pet's object appears some frames after the popup, so the perfect case waits for it,
    // while the normal case expects nothing under the anchor.
    if (GetParam().petShown)
        EXPECT_TRUE(StepUntil([&] { return popup->_PetControlObject != nullptr; }, 60));
    else
        EXPECT_EQ(popup->PetAnchor->ChildCount(), 0u);
    // The quest is gone and the first quest left is selected again.
    for (const auto& quest : Manager().PetQuest()->QuestList)
        EXPECT_NE(quest->QuestID, "PQ_EVENT");
    // The pets' own group supplies further quests, so the selection does not fall back to null
    // here.
    ASSERT_NE(Selected(), nullptr);
    EXPECT_TRUE(Shown(panel->StartButton.Get()));
}

INSTANTIATE_TEST_SUITE_P(Grades, PetQuestCollectTest,
                         ::testing::Values(CollectCase{"Perfect", 1, "perfect P2002", true},
                                           CollectCase{"Normal", 2, "normal ", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PetQuestPanelTest, APetOutOnOneQuestIsShownDisabledAndRefusedWhenChoosingForAnother) {
    const std::string cat = GivePet("2001", {{"PetID", "P2001"}});
    const std::string dog = GivePet("2102", {{"PetID", "P2002"}});
    Show();
    Dispatch({cat});
    // This reference and the iterator taken from it are valid while the manager keeps this offer
    // object, so nothing that replaces the offer may run before their last use.
    const auto& quests = Manager().PetQuest()->QuestList;
    const auto idle =
        std::find_if(quests.begin(), quests.end(), [](const auto& quest) { return !quest->PetDispatchData; });
    ASSERT_NE(idle, quests.end());
    // Cells follow the order of the quest list, so the position in the list is also the cell
    // index.
    auto* idleCell = panel->QuestDataLoopScrollRect->CellFor(static_cast<int>(idle - quests.begin()));
    ASSERT_NE(idleCell, nullptr);
    ASSERT_TRUE(idleCell->GetComponent<PetQuestItemUI>()->CellButton->Press());
    EXPECT_EQ(Selected(), *idle);
    EXPECT_TRUE(Shown(idleCell->GetComponent<PetQuestItemUI>()->Select.Get()));
    // Cell 0 is the dispatched quest that was selected until now; the mark has to move, not be
    // added.
    EXPECT_FALSE(Shown(panel->QuestDataLoopScrollRect->CellFor(0)->GetComponent<PetQuestItemUI>()->Select.Get()));
    panel->SelectPetButton->Press();
    // The pet list fills its cells during the frame, so reading them straight after the press
    // would be too early.
    Step();
    auto* select = panel->PetQuestDispatchSelectUI.Get();
    ASSERT_TRUE(Shown(select));
    std::map<std::string, bool> disabled;
    // Active cells without an icon or without an item are skipped. The map is keyed by item ID, so
    // 2001 stands for the cat and 2102 for the dog.
    for (eng::GameObject* petCell : select->PetLoopScrollRect->ActiveCells())
        if (auto* icon = petCell->GetComponent<Game::PetIconControl>(); icon && icon->ItemRow)
            disabled[icon->ItemRow->ID] = Shown(icon->Disable.Get());
    EXPECT_EQ(disabled, (std::map<std::string, bool>{{"2001", true}, {"2102", false}}));
    // The cat is out on the other quest, so its click must not select it. The dog clicked next
    // then takes slot 0, which shows that the refused click used up no slot.
    select->OnPetIconClick(Item(cat)->ItemStaticData());
    EXPECT_TRUE(select->SelectedPet.empty());
    select->OnPetIconClick(Item(dog)->ItemStaticData());
    EXPECT_EQ(panel->PetIconControlList[0]->ItemRow, Item(dog)->ItemStaticData());
    // Closing the choice empties the slots again.
    ASSERT_TRUE(select->CloseButton->Press());
    EXPECT_FALSE(Shown(select));
    EXPECT_FALSE(Shown(panel->PetIconControlList[0].Get()));
}

TEST_F(PetQuestPanelTest, FinishingNowAndRenewingAreRefusedWithoutEnoughPremiumCurrency) {
    const std::string pet = GivePet("2001", {{"PetID", "P2001"}});
    Show();
    Dispatch({pet});
    // One short of the price, which is the closest amount that must still be refused.
    Info().SetGold(89); // finishing now costs 90
    ASSERT_TRUE(panel->FastComplateButton->Press());
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|UI_MsgBox_DKPNotEnough"}));
    // Closes the box so that the next BoxTexts call lists just the boxes opened after it.
    scene.FirstBox()->OnOKButtonClick();
    Step();

    // Again one short. Unlike finishing now, renewing first asks for confirmation and checks the
    // currency after the yes, so two boxes follow one another.
    Info().SetGold(19); // renewing costs 20, asked first
    ASSERT_TRUE(panel->ResetButton->Press());
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|UI_Pet_QuestResetCostMsg"}));
    scene.FirstBox()->OnOKButtonClick();
    Step();
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|UI_MsgBox_DKPNotEnough"}));
    // Gives a wrongly sent request time to show up before both routes are checked; the unchanged
    // 19 then shows that nothing was paid.
    Step(3);
    EXPECT_TRUE(SentTo(Game::PetQuestManager::ComplateQuestFastRoute).empty());
    EXPECT_TRUE(SentTo(Game::PetQuestManager::ResetQuestRoute).empty());
    EXPECT_EQ(Info().Gold(), 19);
}

TEST_F(PetQuestPanelTest, CancellingOnYesCallsThePetsBackAndKeepsTheQuestSelected) {
    const std::string pet = GivePet("2001", {{"PetID", "P2001"}});
    Show();
    Dispatch({pet});
    ASSERT_TRUE(panel->CancelButton->Press());
    ASSERT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|UI_PetQuest_CancelCheckMsg"}));
    scene.FirstBox()->OnOKButtonClick();
    // The selection stays set throughout; what changes with the server's answer is that its
    // dispatch disappears.
    ASSERT_TRUE(WaitFor([&] { return Selected() && !Selected()->PetDispatchData; }));
    Step();
    EXPECT_EQ(Selected()->QuestID, "PQ_EVENT");
    EXPECT_TRUE(Shown(panel->StartButton.Get()));
    EXPECT_FALSE(Shown(panel->CancelButton.Get()));
    // A cancelled quest stays in the offer: the total remains 4 and just the dispatched count
    // drops back to 0.
    EXPECT_EQ(TextOf(panel->QuestCountText), "0/4");
}

TEST_F(PetQuestPanelTest, ADayChangeLogsInOnceAndThenAsksForTheOfferAgain) {
    Show();
    // Holding the old offer keeps its memory in use, so a new offer cannot get the same address
    // and the comparison at the end is meaningful.
    const auto before = Manager().PetQuest();
    // Drops the requests sent while the panel was being shown, so the counts below start from
    // zero.
    ForgetSent();
    // More than a full day, so the date changes whatever time of day the test starts at.
    ClockTo(Game::TimeHelper::NowTime().AddHours(25));
    ASSERT_TRUE(WaitFor([&] { return !SentTo(Game::PetQuestManager::QueryQuestRoute).empty(); }));
    ASSERT_TRUE(WaitFor([&] { return Manager().PetQuest() != nullptr; }));
    // Further frames in which a repeated login or query would show up before the exact counts are
    // taken.
    Step(10);
    EXPECT_EQ(SentTo(kLoginRoute).size(), 1u);
    EXPECT_EQ(SentTo(Game::PetQuestManager::QueryQuestRoute).size(), 1u);
    EXPECT_NE(Manager().PetQuest(), before);
    EXPECT_EQ(Info().LastLogin.DayOfYear(), Game::TimeHelper::NowTime().DayOfYear());
}

TEST_F(PetQuestPanelTest, AFailedDayChangeLoginIsNotRepeatedThatDayButTheOfferStillReloads) {
    Show();
    // Counts at the client, because a request to an address where nothing answers does not reach
    // the development server.
    gc_test::ClientSends sends;
    const std::string live = session.server.Address();
    // Has to happen before the clock moves, or the day-change login would still reach the live
    // server and succeed.
    PointRequestsAt("127.0.0.1:1");
    ClockTo(Game::TimeHelper::NowTime().AddHours(25));
    // The login fails; its callback drops the kept offer.
    ASSERT_TRUE(WaitFor([&] { return Manager().PetQuest() == nullptr; }));
    // The address is restored once the failed login has dropped the offer, so the reload can
    // succeed while the last login is still the old one.
    PointRequestsAt(live);
    ASSERT_TRUE(WaitFor([&] { return Manager().PetQuest() != nullptr; })) << "the offer reloads";
    Step(30);
    EXPECT_EQ(sends.To(kLoginRoute).size(), 1u) << "the old last login does not start another login that day";

    // The next game day tries again, once.
    ClockTo(Game::TimeHelper::NowTime().AddHours(24));
    ASSERT_TRUE(WaitFor([&] { return sends.To(kLoginRoute).size() == 2u; }));
    // The earlier offer is still there when the login goes out, so the drop has to be seen first;
    // waiting for non-null alone would pass on the old offer.
    ASSERT_TRUE(WaitFor([&] { return Manager().PetQuest() == nullptr; }));
    ASSERT_TRUE(WaitFor([&] { return Manager().PetQuest() != nullptr; }));
    Step(30);
    EXPECT_EQ(sends.To(kLoginRoute).size(), 2u);
    // This time the login succeeded, so the last login has moved to the current game day.
    EXPECT_EQ(Info().LastLogin.DayOfYear(), Game::TimeHelper::NowTime().DayOfYear());
}

} // namespace
