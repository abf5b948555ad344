/*
 * Fills a stage card from a stage and the account's record of it, and starts the stage from the
 * card's buttons. SetSceneStaticData does the filling in one pass, except for the picture, which a
 * routine loads and shows later, and the reset countdown, which Update writes. Requirements are
 * compared with the account as it is at that moment. The buttons that start a fight or a room go
 * through AfterEntryChecks, which continues only when the stage entry checks pass.
 */
#include "activities/ui/widgets/DayActivitySceneUI.h"

#include <functional>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/data/Screens.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/ShowObject.h"
#include "core/widgets/RewardUIItem.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "items/ItemIconControl.h"
#include "items/data/Screens.h"
#include "progression/data/SceneCostView.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"
#include "rooms/MatchRoomControl.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(DayActivitySceneUI, ENG_FIELD(ElementIconList), ENG_FIELD(GetStar), ENG_FIELD(IsMinFightValue),
                  ENG_LISTED_FIELDS(GC_DAY_ACTIVITY_SCENE_UI_FIELDS))

namespace {
template <class T> void ShowOf(const eng::Ref<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}
void SetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
std::shared_ptr<ActivityStaticData> ActivityOf(const SceneStaticData& scene) {
    // Null stands for a stage that names no activity, so callers test the result before they read
    // it.
    return scene.Activity.empty() ? nullptr : ActivityStaticData::GetStaticData(scene.Activity);
}
// Runs the stage entry checks, then `next` when they pass.
void AfterEntryChecks(const std::shared_ptr<SceneStaticData>& inScene, std::function<void()> next) {
    if (!inScene) return;
    // The next step is moved into the callback, which then owns it for as long as the checks take.
    // When they refuse, nothing further happens here.
    ClientServices::Current().Get<StageEntry>().CheckLimit(inScene, "", 1, [next = std::move(next)](bool ok) {
        if (ok && next) next();
    });
}
} // namespace

void EnterActivityScene(const std::shared_ptr<SceneStaticData>& inScene) {
    AfterEntryChecks(inScene, [inScene] { OpenScreen(TeamScreen, {.scene = inScene}); });
}

void DayActivitySceneUI::OnAwake() {
    Listen(StartButton, &DayActivitySceneUI::OnEnterScene);
    Listen(NetButton, &DayActivitySceneUI::OnNetPVE);
    Listen(CreateRoomButton, &DayActivitySceneUI::OnCreateRoom);
    Listen(RewardButton, &DayActivitySceneUI::OnReward);
    Listen(SelectButton, &DayActivitySceneUI::OnTouched);
}

std::shared_ptr<AccountData> DayActivitySceneUI::GetAccountData() {
    return GameControl::Existing() ? GameControl::Existing()->AccountData() : nullptr;
}

std::shared_ptr<SceneData> DayActivitySceneUI::GetSceneData() const {
    const auto account = GetAccountData();
    // Null also covers a missing client object, a missing account and a card without a stage. The
    // lock and the stars read null as a stage the account has no record of.
    return account && _SceneStaticData ? account->GetSceneData(_SceneStaticData->ID) : nullptr;
}

void DayActivitySceneUI::OnTouched() {
    if (OnSelect) OnSelect(*this);
}

void DayActivitySceneUI::Clear() {
    for (const auto& text : {NameText, Description, Level, FightValue, StartText})
        SetText(text, "");
    Show(LevelCheckMask, false);
    for (const auto& icon : ElementIconList)
        ShowOf(icon, false);
    ShowOf(SceneIcon, false);
    if (Reward) Reward->SetData(std::string());
    for (const auto& star : GetStar)
        Show(star, false);
}

void DayActivitySceneUI::SetSceneStaticData(std::shared_ptr<Game::SceneStaticData> inScene) {
    // The flag tells a card never filled from one set to no stage, as both hold a null pointer.
    // Without it a first call with null would return here and never reach Clear. A repeated call
    // with the same stage does not pick up a changed level, fight value or record either.
    if (filled_ && inScene == _SceneStaticData) return;
    filled_ = true;
    _SceneStaticData = std::move(inScene);
    // This runs before the null test so that the cost view is also told when the card loses its
    // stage.
    if (SceneCostUIControl) ClientServices::Current().Get<SceneCostView>().Show(*SceneCostUIControl, _SceneStaticData);
    if (!_SceneStaticData) {
        Clear();
        return;
    }
    Game::SceneStaticData& scene = *_SceneStaticData;
    const auto account = GetAccountData();
    // Without account information both values count as 0, so a requirement above 0 is shown in
    // red.
    const int level = account && account->Info ? account->Info->Level : 0;
    const int fight = account && account->Info ? account->Info->FightValue : 0;
    const auto record = GetSceneData();

    SetText(NameText, LocalizationText::Get(scene.Name));
    SetText(Description, LocalizationText::Get(scene.Description));
    if (Level) {
        Level->text = std::to_string(scene.MinLevel);
        Level->color = level < scene.MinLevel ? eng::Color::red : eng::Color::white;
    }
    // The lock needs both a high enough level and a record of the stage to go away, unless the
    // stage is open by default. With a lowest level of 20, an account at level 25 without a record
    // still sees the lock; on a stage open by default even level 10 does not, though its number is
    // red.
    Show(LevelCheckMask, (level < scene.MinLevel || !record) && !scene.DefaultOpen);

    const bool story = scene.SceneType == StorySceneType;
    Show(Story_Bg, story);
    Show(Story_Icon, story);
    Show(Battle_Bg, !story);
    Show(Battle_Type, !story);
    Show(Battle_Type_Bg, !story);

    if (FightValue) {
        const int needed = IsMinFightValue ? scene.MinFightValue : scene.FightValue;
        FightValue->text = std::to_string(needed);
        FightValue->color = fight < needed ? eng::Color::red : eng::Color::white;
    }

    const auto& elements = scene.BossTypeList();
    if (!elements.empty() && !ElementIconList.empty()) {
        for (std::size_t k = 0; k < ElementIconList.size(); ++k) {
            eng::ui::Image* icon = ElementIconList[k].Get();
            if (!icon) continue;
            // Icons past the end of the element list are hidden: with two elements and four icons,
            // the first two are shown and the others switched off.
            icon->gameObject().SetActive(k < elements.size());
            if (k < elements.size())
                ItemIconControl::GetIconElementSprites(static_cast<int>(elements[k]), icon, nullptr);
        }
    }

    if (SceneIcon) StartLoadMonsterImage(SceneIcon.Get(), scene.BossPicture);
    if (Reward) Reward->SetData(scene.DropID);

    const auto activity = ActivityOf(scene);
    const bool canPVE = activity && activity->CanPVE;
    if (NetButton && activity) {
        NetButton->gameObject().SetActive(canPVE);
        ShowOf(CreateRoomButton, canPVE);
    }
    // This must follow the block above, because it reads the state just given to the net button:
    // the start button shows only where that one is off or absent. The button's own flag is read,
    // so a hidden parent does not change the choice.
    ShowOf(StartButton, !NetButton || !NetButton->gameObject().activeSelf());
    // The single-battle wording is seen on a card without a net button, since otherwise the start
    // button is hidden when the activity can be played together.
    SetText(StartText, LocalizationText::Get(canPVE ? "UI_Room_SingleBattle" : "UI_Battle_Start"));

    // No record means no stars. A record with 2 stars lights the entries at 0 and 1.
    const int stars = record ? record->Star() : 0;
    for (std::size_t k = 0; k < GetStar.size(); ++k)
        Show(GetStar[k], static_cast<int>(k) < stars);
    NextUpdateTime = 0;
}

void DayActivitySceneUI::Update() {
    if (!_SceneStaticData || !ResetCountDownTime) return;
    const auto activity = ActivityOf(*_SceneStaticData);
    // An activity without a play limit has no reset to count down to. This is tested ahead of the
    // one-second gate, so the text disappears on the first update.
    if (activity && activity->IsUnLimitCount()) {
        ShowOf(ResetCountDownTime, false);
        return;
    }
    const double now = eng::Time::time();
    if (now < NextUpdateTime) return;
    NextUpdateTime = now + 1;
    ShowOf(ResetCountDownTime, true);
    ResetCountDownTime->text = LocalizationText::Get("UI_ResetTime") + TimeHelper::GetTimeStringToNextDay();
}

// Both parameters are taken by value because the routine goes on after its caller has returned; a
// reference could dangle by the time it resumes.
eng::Routine DayActivitySceneUI::LoadMonsterImage(eng::Ref<eng::ui::RawImage> inImage, std::string inName) {
    if (!inImage) co_return;
    inImage->gameObject().SetActive(false);
    const std::string path = "UI/MonsterImage/" + inName;
    // The loader's callback and this routine share one heap slot for the result, so neither
    // depends on the other still being alive.
    auto texture = std::make_shared<std::shared_ptr<const eng::Texture2D>>();
    if (FileSystem* files = FileSystem::Instance()) {
        eng::Routine load = files->CoLoadTexture2DAsync(
            path, [texture](std::shared_ptr<const eng::Texture2D> loaded) { *texture = std::move(loaded); });
        co_yield std::move(load);
    }
    // The image is tested again because it may have gone during the wait. An empty slot means that
    // nothing was loaded, and the image stays hidden.
    if (!inImage || !*texture) co_return;
    inImage->texture = *texture;
    inImage->textureName = path;
    inImage->gameObject().SetActive(true);
}

void DayActivitySceneUI::StartLoadMonsterImage(eng::ui::RawImage* inImage, const std::string& inName) {
    if (!inImage) return;
    // The routine runs on the client object, so this static call needs no card. Without a client
    // object nothing can load, and the image is hidden instead of keeping an old picture.
    if (GameControl* control = GameControl::Existing())
        control->StartCoroutine(LoadMonsterImage(eng::Ref<eng::ui::RawImage>(inImage), inName));
    else
        inImage->gameObject().SetActive(false);
}

void DayActivitySceneUI::OnEnterScene() {
    EnterActivityScene(_SceneStaticData);
}

void DayActivitySceneUI::OnNetPVE() {
    // The callback holds its own copy of the stage and not the card, so the room list opens for
    // the stage that was checked even if the card has been given another since.
    const auto scene = _SceneStaticData;
    AfterEntryChecks(scene, [scene] { OpenScreen(NetRoomListScreen, {.scene = scene}); });
}

void DayActivitySceneUI::OnCreateRoom() {
    const auto scene = _SceneStaticData;
    AfterEntryChecks(scene, [scene] { MatchRoomControl::ProcessCreateRoom(scene, true); });
}

void DayActivitySceneUI::OnReward() {
    // Looking at the rewards does not start the stage, so no entry checks are run.
    if (_SceneStaticData)
        OpenScreen(DropInfoScreen,
                   {.title = LocalizationText::Get("UI_Battle_Reward1"), .dropId = _SceneStaticData->DropID});
}

} // namespace Game
