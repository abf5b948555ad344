/*
 * Plays the star screen that comes between a won battle and the reward screen. OnEnable resets the
 * display and marks a showing as pending; ShowPanel then sets Battle and starts the ShowStar
 * routine, which reveals the conditions, the stars and their rewards in timed steps. OnContinue,
 * called by the button or by the routine itself in continuous fight, hands the same battle on to
 * EndGameRewardUIControl. The stars are compared with the account's stored record, so this has to
 * run before the result is merged into it.
 */
#include "progression/ui/EndGameStarUIControl.h"

#include <memory>
#include <optional>
#include <utility>

#include "account/data/AccountData.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/widgets/WidgetServices.h"
#include "engine/core/GameObject.h"
#include "items/data/ItemStaticData.h"
#include "presentation/SoundControl.h"
#include "progression/StageControl.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageMissionControl.h"
#include "stage/data/StarConditionStaticData.h"
#include <fmt/format.h>

namespace Game {

namespace {

// Gives null both past the end and for an unset reference, so a layout with fewer entries than
// stars just shows less.
template <class T> T* At(const std::vector<eng::Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

void Show(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void EndGameStarUIControl::ShowPanel(BattleStageControl* battle) {
    Open(PanelCanvas::Main, [battle = eng::Ref<BattleStageControl>(battle)](EndGameStarUIControl& panel) {
        panel.Battle = battle;
        // Reads and clears the flag in one step, so each enabling starts the routine at most once.
        // Battle is assigned first because ShowStar ends at once without it.
        if (std::exchange(panel.showPending_, false)) panel.StartCoroutine(panel.ShowStar());
    });
}

bool EndGameStarUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->ContainPanel(Name);
}

// Minutes are not carried into hours: 125 gives "02:05" and 3725 gives "62:05". Negative input
// counts as 0.
std::string EndGameStarUIControl::TimeString(int inSeconds) {
    const int seconds = inSeconds < 0 ? 0 : inSeconds;
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void EndGameStarUIControl::OnAwake() {
    Listen(ContinueButton, &EndGameStarUIControl::OnContinue);
    // The reward screen is made now and kept hidden, so that it is there when the stars have played.
    if (CanvasControl* canvas = CanvasControl::Instance())
        canvas->ShowPanelAsync<EndGameRewardUIControl>(EndGameRewardUIControl::Name, false,
                                                       [](EndGameRewardUIControl* reward) {
                                                           if (reward) reward->Hide();
                                                       });
}

void EndGameStarUIControl::OnEnable() {
    SoundControl::PlayBGM(WinSound);
    // Everything the routine reveals is hidden again on each enabling, so a repeated showing does
    // not start with the stars of the last one.
    for (const auto* list : {&StarAnimationList, &DiamondList})
        for (const auto& object : *list)
            Show(object.Get(), false);
    for (eng::GameObject* object : {PerfectObj.Get(), ClearObj.Get(), ClickObj.Get()})
        Show(object, false);
    if (ContinueButton) ContinueButton->gameObject().SetActive(false);
    // The stars read the battle, which the opener hands over right after the screen is shown.
    showPending_ = true;
}

void EndGameStarUIControl::OnContinue() {
    Hide();
    EndGameRewardUIControl::ShowPanel(Battle.Get());
}

void EndGameStarUIControl::ShowStarReward(std::size_t star, const std::string& itemId) {
    const auto item = ItemStaticData::GetStaticData(itemId);
    if (!item || item->IconFullName().empty()) return;
    std::vector<eng::Ref<eng::ui::Image>> images;
    // Each star owns three consecutive images: star 0 uses 0 to 2, star 1 uses 3 to 5. Missing
    // ones are left out.
    for (std::size_t n = star * 3; n < star * 3 + 3; ++n)
        if (eng::ui::Image* image = At(ItemImage, n)) images.emplace_back(image);
    // A picture that does not load leaves the template's images as they are.
    ClientServices::Current().Get<SpriteLoader>().Load(item->IconFullName(),
                                                       [images](std::optional<std::string> sprite) {
                                                           if (!sprite) return;
                                                           for (const auto& image : images)
                                                               if (image) image->sprite = *sprite;
                                                       });
}

// Title, time, hits and conditions appear at once; after the first wait the stars follow one by
// one, and the continue button comes last.
eng::Routine EndGameStarUIControl::ShowStar() {
    StageControl* loader = StageControl::Instance();
    const auto info = loader ? loader->CurrentLevelInfo : nullptr;
    const auto scene = info ? info->StaticData() : nullptr;
    BattleStageControl* stage = Battle.Get();
    const auto stats = stage ? stage->StageMissionControl : nullptr;
    if (!scene || !stats) co_return;

    if (TitleText) TitleText->text = scene->SceneName();
    if (TimeText) TimeText->text = TimeString(stats->FinishTime);
    if (HitText) HitText->text = std::to_string(stats->Hit);
    std::string stars = "000";
    stats->GetStarCount(scene->ID, stars, stage->IsEndGame);
    // Positions in the string count from 0 but star numbers from 1, hence the added 1 here and for
    // GetStarItem below.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (StarConditionControl* row = At(StarList, i))
            row->SetCondition(StarConditionStaticData::GetConditionString(scene->ID, static_cast<int>(i) + 1), {},
                              stars[i] == '1', false, {}, 0);
    // Exactly one of the two banners shows: "111" gives the perfect one, anything less, such as
    // "110", the clear one.
    Show(PerfectObj.Get(), stars == "111");
    Show(ClearObj.Get(), stars != "111");
    Show(ClickObj.Get(), true);
    co_yield eng::WaitSeconds{ShowStarDeltaTime};

    // The end-of-stage request goes out from the reward screen, so the stored record is still the one from
    // before this play: a star it lacks is met for the first time.
    GameControl* client = GameControl::Existing();
    const auto account = client ? client->AccountData() : nullptr;
    const auto record = account ? account->GetSceneData(scene->ID) : nullptr;
    // Stays empty without a record, which makes every star met now count as new.
    const std::string before = record ? record->StarString : std::string();
    const std::string version = account ? account->VersionControlInfo : std::string();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const bool met = stars[i] == '1';
        Show(At(StarAnimationList, i), met);
        // Icon and amount are filled in for unmet stars too; only the animation and the diamond
        // depend on the star being met.
        const auto [itemId, count] = scene->GetStarItem(static_cast<int>(i) + 1, version);
        if (itemId) ShowStarReward(i, *itemId);
        if (eng::ui::Text* text = At(DiamondTextList, i)) text->text = "+" + std::to_string(count);
        // With "111" now and "100" before, the diamonds of the second and third star show, and the
        // first, already earned, stays without one.
        Show(At(DiamondList, i), met && (i >= before.size() || before[i] != '1'));
        // Unmet stars take no time: "101" waits two intervals, "000" none.
        if (met) co_yield eng::WaitSeconds{StarInterval};
    }
    if (ContinueButton) ContinueButton->gameObject().SetActive(true);
    // In continuous fight the screen moves on without a click. The button is already visible
    // during this wait.
    if (info->IsContinuousFight) {
        co_yield eng::WaitSeconds{ContinuousFightWaitTime};
        OnContinue();
    }
}

ENG_RECORD_DEFINE(EndGameStarUIControl, ENG_FIELD(WinSound), ENG_FIELD(ShowStarDeltaTime), ENG_FIELD(StarInterval),
                  ENG_FIELD(PerfectObj), ENG_FIELD(ClearObj), ENG_FIELD(ClickObj), ENG_FIELD(ContinueButton),
                  ENG_FIELD(ContinuousFightWaitTime), ENG_LISTED_FIELDS(GC_END_GAME_STAR_UI_CONTROL_FIELDS))

} // namespace Game
