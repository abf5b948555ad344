/*
 * Runs the stage-clear reward screen from the won battle to the next scene. Show sets up the
 * buttons from the account's record and hides the panel, then SendResult either takes the reply a
 * room battle already holds or sends the request through StageManager. Both ways store the reply
 * in SceneDropData and meet in ShowResult, whose routine fills the account, role and item parts.
 * The button handlers then hand over to StageControl or LobbyReturn. Level info and account are
 * looked up afresh at each step and may be null, and Battle must be set before Show runs.
 */
#include "progression/ui/EndGameRewardUIControl.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "account/AnalysisEventManager.h"
#include "account/PushNotificationManager.h"
#include "account/SocialControl.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/LevelEventStaticData.h"
#include "account/model/AccountManager.h"
#include "challenges/AutoMatchControl.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "combat/CharacterControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "events/data/BattlePassBuyRecord.h"
#include "items/ItemIconControl.h"
#include "net/http/WWWError.h"
#include "presentation/HelpersControl.h"
#include "presentation/SoundControl.h"
#include "progression/LobbyReturn.h"
#include "progression/StageControl.h"
#include "progression/StageManager.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "quests/QuestManager.h"
#include "quests/TeachingControl.h"
#include "quests/data/TeachingStaticData.h"
#include "rooms/ActivityEndGameSetting.h"
#include "rooms/KingFightScoresData.h"
#include "stage/BattleStageControl.h"
#include "stage/ContinueFightPanel.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {

void SetShown(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// For controls, this switches the game object the control sits on; plain objects go through the
// overload above by way of Get(). Both skip an unset reference, so a layout may leave a control
// out.
template <class T> void SetShown(const eng::Ref<T>& control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

// Returns shared ownership, so the info stays alive for a caller even if the loader moves on to
// another level. Null when there is no loader or no level, which callers have to check.
std::shared_ptr<LoadLevelInfo> CurrentInfo() {
    StageControl* loader = StageControl::Instance();
    return loader ? loader->CurrentLevelInfo : nullptr;
}

std::shared_ptr<AccountData> Account() {
    GameControl* client = GameControl::Existing();
    return client ? client->AccountData() : nullptr;
}

void SceneFinishAchievement(const std::string& sceneId) {
    GameControl* client = GameControl::Existing();
    if (client && client->SocialControl) client->SocialControl->SceneFinishAchievement(sceneId);
}

void CloseLevelDesign(BattleStageControl* stage) {
    if (LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr) design->Close();
}

// Any missing link in the chain, from the client to the buy record, counts as not being a member.
bool IsBattlePassMember() {
    GameControl* client = GameControl::Existing();
    const QuestManager* quests =
        client && client->AccountManager ? client->AccountManager->QuestManager.get() : nullptr;
    return quests && quests->BattlePassBuyRecord && quests->BattlePassBuyRecord->IsMemberEnable();
}

} // namespace

// The battle is handed over before Show, because Show runs straight through to SendResult, which
// sends nothing without it. The null setting selects the request path instead of the room reply.
void EndGameRewardUIControl::ShowPanel(BattleStageControl* battle) {
    const auto info = CurrentInfo();
    AnalysisEventManager::GameWinEvent(info ? info->SceneStaticID : std::string());
    Open(PanelCanvas::Main, [battle = eng::Ref<BattleStageControl>(battle)](EndGameRewardUIControl& panel) {
        panel.Battle = battle;
        panel.Show(nullptr, nullptr);
    });
}

bool EndGameRewardUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->ContainPanel(Name);
}

// With scene "12" whose first next scene is "13", Next gives "NextStage-13", and BackLobby gives
// "NextStage-13" on a first clear but "NextStage-12" on a later one. Without a next scene both
// fall back to "NextStage-12". A scene that is not a normal battle gives an empty string for every
// button.
std::string EndGameRewardUIControl::OpenFunction(EButtonType inType, const SceneStaticData& inScene, bool inFirstPass,
                                                 const std::string& inCurrentSceneID) {
    if (!inScene.IsNormalBattle()) return {};
    const std::string next = inScene.NextIDs().front();
    switch (inType) {
    case EButtonType::Next:
        if (!inScene.Activity.empty()) return {};
        return NextStageFunction + (inScene.NextID.empty() ? inScene.ID : next);
    case EButtonType::BackLobby:
        if (!inScene.Activity.empty()) return {};
        return NextStageFunction + (inFirstPass && !inScene.NextID.empty() ? next : inScene.ID);
    // Activity is not looked at here, so a restart inside an event still names its scene, while
    // the two cases above give an empty string there.
    case EButtonType::ReStart:
        return NextStageFunction + inCurrentSceneID;
    }
    return {};
}

std::string EndGameRewardUIControl::PercentText(float inFraction) {
    // Scaling by 10000 before rounding keeps two decimals of the percentage: 0.3333 becomes 3333
    // and then 33.33.
    const double percent = std::round(static_cast<double>(inFraction) * 10000.0) / 100.0;
    std::string text = fmt::format("{:.2f}", percent);
    // The two fixed decimals guarantee a point in any finite number, and the loop stops there, so
    // the zeros of whole numbers survive: 1.0 goes from "100.00" to "100." and ends as "100%".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative fraction such as -0.00001 rounds to negative zero and would otherwise be
    // printed with its sign.
    if (text == "-0") text = "0";
    return text + "%";
}

void EndGameRewardUIControl::OnAwake() {
    Listen(LobbyButton, &EndGameRewardUIControl::OnClickLobby);
    Listen(NextButton, &EndGameRewardUIControl::OnClickNext);
    Listen(ReStartButton, &EndGameRewardUIControl::OnClickReStart);
    Listen(ContinuousFightButton, &EndGameRewardUIControl::OnContinuousFightButton);
    // Ties the item list to FillItemCell, which supplies each cell's content once ProcessShow has
    // set the count.
    ListCells(ItemScrollRect.Get(), ItemCell.Get(), &EndGameRewardUIControl::FillItemCell);
    if (GameControl* client = GameControl::Existing(); client && client->CustomSetting)
        client->CustomSetting->SetRenderSetting();
}

// ---- the showing ----

void EndGameRewardUIControl::Show(std::shared_ptr<Game::ActivityEndGameSetting> inSetting,
                                  std::function<void()> inCloseCallback) {
    SoundControl::PlayBGM(WinSound);
    // The panel stays out of sight while the request is under way; ShowResult activates it again.
    // The parts hidden below are switched back on one by one when their data is known.
    Hide();
    SetShown(DamageObj.Get(), false);
    SetShown(OpenSystemObj.Get(), false);
    SetShown(ButtonObj.Get(), false);
    const auto info = CurrentInfo();
    const auto scene = info ? info->StaticData() : nullptr;
    if (scene) {
        // The stored record is the one from before this play: the reply is merged only later.
        const auto account = Account();
        const auto record = account ? account->GetSceneData(scene->ID) : nullptr;
        // Without a stored record the next button stays hidden, whatever CanNextStage says.
        SetShown(NextButton, record && scene->CanNextStage());
        SetShown(ReStartButton, scene->CanReStart);
        // The record does not count this play yet, so a restart is two plays ahead of it: with
        // ToDayTimes at 3 the energy is asked for play 5, and with no record for play 2.
        if (ReStartEnergyText)
            ReStartEnergyText->text = std::to_string(
                SceneStaticData::GetEnergy(scene->EndGameEnergy(), record ? record->ToDayTimes + 2 : 2, 1));
        // A record with zero stars counts as a first pass too. The result is kept in
        // FirstPassScene because OpenFunction needs it at click time, when the account may already
        // hold the new stars.
        const bool firstPass = !record || record->Star() == 0;
        SetShown(OpenSystemObj.Get(), firstPass && !scene->EndGameUIText.empty());
        if (OpenSystemText) OpenSystemText->text = LocalizationText::Get(scene->EndGameUIText);
        FirstPassScene = firstPass;
    }
    ActivityEndGameSetting = std::move(inSetting);
    CloseCallback = std::move(inCloseCallback);
    // Clears every slot first, since ProcessAddExp touches only the slots it has a role for; the
    // others keep this empty look.
    for (const auto& slot : RoleExpList)
        if (slot) slot->NoRoleAndPet();
    SendResult();
}

// Needs both the scene data and the battle's mission control. Lacking either, it returns without a
// request and the panel stays hidden.
void EndGameRewardUIControl::SendResult() {
    const auto info = CurrentInfo();
    const auto scene = info ? info->StaticData() : nullptr;
    BattleStageControl* stage = Battle.Get();
    const auto stats = stage ? stage->StageMissionControl : nullptr;
    if (!scene || !stats) return;
    // One character per star, '1' for a star that was met; GetStarCount overwrites the string in
    // place.
    std::string stars = "000";
    stats->GetStarCount(scene->ID, stars, stage->IsEndGame);
    // The auto-fight state the player ends the stage with.
    stats->IsAutoFight = stage->IsAutoPlaying();
    SceneData record;
    record.SceneID = info->SceneStaticID;
    record.StarString = stars;
    if (ActivityEndGameSetting) {
        // A room battle: its room already has the server's reply.
        const auto account = Account();
        if (ActivityEndGameSetting->KingFightScoresData && account)
            record.PveDmgRate = ActivityEndGameSetting->KingFightScoresData->GetDamageRate(account->ID());
        // The room's reply takes the place of the server's answer, so this path skips EndGame and
        // OnEndGameResult and goes straight to the rewards.
        SceneDropData = ActivityEndGameSetting->SceneResultData;
        SceneFinishAchievement(record.SceneID);
        ShowResult();
        return;
    }
    GameControl* client = GameControl::Existing();
    StageManager* stages = client ? client->StageManager() : nullptr;
    StageControl* loader = StageControl::Instance();
    if (!stages || !loader) {
        eng::log::Error("the stage result cannot be sent without the client's stage manager");
        return;
    }
    // The reply may arrive after the panel is gone. The callback therefore holds Self() rather
    // than a raw pointer and does nothing when it no longer resolves.
    stages->EndGame(record, loader->UseItems(), 1, loader->GetCharacterGenres(), info->HelpFriendName, *stats,
                    stage->IsEndGame,
                    [self = Self()](std::shared_ptr<WWWError> error, std::shared_ptr<SceneResultData> result) {
                        if (EndGameRewardUIControl* panel = self.Get())
                            panel->OnEndGameResult(std::move(error), std::move(result));
                    });
}

void EndGameRewardUIControl::OnEndGameResult(std::shared_ptr<WWWError> inError,
                                             std::shared_ptr<SceneResultData> inResult) {
    const auto info = CurrentInfo();
    // Cleared on success and failure alike, so the name that went out with this request is not
    // sent again from the same level info.
    if (info) info->HelpFriendName.clear();
    if (inError || !inResult) {
        if (!inError) eng::log::Error("the end-of-stage reply carried no result; shown as a network error");
        // Only an error carrying the ErrorDamage message gets the damage text. Other errors, and a
        // reply without a result, are shown as a network error.
        const bool damage = inError && inError->Message == StageManager::ErrorDamage;
        // The answer itself is ignored: whatever the player picks acts like the lobby button,
        // including CloseCallback and the lobby function.
        MessageBoxControl::ShowMessage(
            LocalizationText::Get("UI_MsgBox_Confirm"),
            LocalizationText::Get(damage ? "UI_Stage_DamageError" : "UI_MsgBox_NetError"),
            [self = Self()](MessageBoxControl::eMessageBoxResult) {
                if (EndGameRewardUIControl* panel = self.Get()) panel->OnClickButton(EButtonType::BackLobby);
            },
            true);
        return;
    }
    GameControl* client = GameControl::Existing();
    if (client && client->CustomSetting && client->CustomSetting->IsLocalNotification() && client->AccountManager &&
        client->AccountManager->PushNotificationManager)
        client->AccountManager->PushNotificationManager->ResetPushNotification();
    // Has to be stored before ShowResult, because the routine it starts ends at once when
    // SceneDropData is null.
    SceneDropData = std::move(inResult);
    SceneFinishAchievement(info ? info->SceneStaticID : std::string());
    ShowResult();
}

void EndGameRewardUIControl::ShowResult() {
    gameObject().SetActive(true);
    StartCoroutine(ProcessShow());
}

// Contains no yield, so once running it fills the whole screen in one go. The account animation is
// a separate coroutine and plays on afterwards.
eng::Routine EndGameRewardUIControl::ProcessShow() {
    if (!SceneDropData) co_return;
    CloseLevelDesign(Battle.Get());
    if (BattleStageControl* stage = Battle.Get()) {
        // Hiding a fighter hides its pet too.
        if (CharacterControl* main = stage->MainPlayerControl.Get()) main->SetChangeCharacterVisible(false);
        if (CharacterControl* partner = stage->HelperControl.Get()) partner->SetChangeCharacterVisible(false);
        if (HelpersControl* helpers = stage->HelpersControl.Get()) helpers->OnLevelOver();
    }
    FillAccount();
    // The controlled role goes into slot 0 without a filter, so it gets its bar even if the
    // account's role map does not list it.
    ProcessAddExp(0, false, nullptr);
    const auto info = CurrentInfo();
    const auto account = Account();
    // Helpers are matched by StaticID. One whose character the account does not hold leaves its
    // slot empty, and with no account the set is empty and no helper gets a bar.
    std::set<std::string> owned;
    if (account)
        for (const auto& [id, role] : account->RoleMap)
            if (role) owned.insert(role->StaticID);
    for (std::size_t i = 0; info && i < info->Helpers.size(); ++i)
        ProcessAddExp(static_cast<int>(i), true, &owned);
    if (ItemScrollRect) {
        // The count comes before the refill, which asks FillItemCell for the cells starting at
        // index 0.
        ItemScrollRect->SetTotalCount(static_cast<int>(SceneDropData->ItemList.size()));
        ItemScrollRect->RefillCells(0);
    }
    SetShown(ButtonObj.Get(), true);
    GameControl* client = GameControl::Existing();
    if (TeachingControl* teaching = client ? client->TeachingControl() : nullptr)
        for (int id : TeachingStaticData::GetStaticDataList_IsBattle())
            teaching->StartTeach(id);
    const auto scene = info ? info->StaticData() : nullptr;
    if (scene && scene->IsPVE()) {
        AutoMatchControl::ProcessNetContinueAutoMatch();
    } else if (info && info->IsContinuousFight) {
        // Going on takes the same path as the restart button; declining leaves the reward screen
        // open with its buttons.
        ContinueFightPanel::ShowPanel([self = Self()](bool goOn) {
            if (EndGameRewardUIControl* panel = self.Get(); panel && goOn) panel->OnClickButton(EButtonType::ReStart);
        });
    }
    co_return;
}

void EndGameRewardUIControl::FillAccount() {
    const auto info = CurrentInfo();
    const auto scene = info ? info->StaticData() : nullptr;
    const auto account = Account();
    if (TitleText && scene) TitleText->text = scene->SceneName();
    if (!account || !account->Info) return;
    if (AccountLevelText) AccountLevelText->text = std::to_string(account->Info->Level);
    // An account with 150 of 400 experience gets a bar at 0.375 and the text "37.5%".
    const auto next = account->NextLevel(account->VersionControlInfo);
    // The top level, and a level row that needs no experience, show a full bar instead of dividing by zero.
    const float fraction =
        next && next->NeedExp > 0 ? static_cast<float>(account->Info->Exp) / static_cast<float>(next->NeedExp) : 1.0f;
    if (AccountExpBar) AccountExpBar->SetFillAmount(fraction);
    if (AccountExpText) AccountExpText->text = PercentText(fraction);
    if (AccountAddExpText) {
        // Emptied first so that a stage without experience shows nothing rather than the layout's
        // text; the count-up with its "+" starts only from a gain of 1.
        AccountAddExpText->text.clear();
        const int gained = SceneDropData ? SceneDropData->Exp() : 0;
        if (gained >= 1) StartCoroutine(EngineHelper::NumberAnimation(AccountAddExpText.Get(), gained, 0.05f, "+"));
    }
}

// An index past the team, an empty entry or an entry without role data is skipped quietly. An
// empty role list is logged as an error, even when a helper was asked for.
void EndGameRewardUIControl::ProcessAddExp(int inIndex, bool inIsHelper, const std::set<std::string>* inFilter) {
    const auto info = CurrentInfo();
    if (!info) return;
    eng::log::Debug("ProcessAddExp>>>> {} {} {}", inIndex, info->Roles.size(), inIsHelper);
    if (info->Roles.empty()) {
        eng::log::Error("ProcessAddExp ROLE NULL");
        return;
    }
    const auto& list = inIsHelper ? info->Helpers : info->Roles;
    if (inIndex < 0 || static_cast<std::size_t>(inIndex) >= list.size() || !list[inIndex]) return;
    const auto role = list[inIndex]->RoleData;
    if (!role) return;
    if (inFilter && !inFilter->contains(role->StaticID)) return;
    // The shift keeps slot 0 for the controlled role: helper 0 lands in slot 1 and helper 1 in
    // slot 2. A layout with fewer slots drops the rest.
    const std::size_t slot = static_cast<std::size_t>(inIsHelper ? inIndex + 1 : inIndex);
    if (slot < RoleExpList.size() && RoleExpList[slot]) RoleExpList[slot]->SetData(info->StaticData(), role);
}

void EndGameRewardUIControl::FillItemCell(eng::GameObject& cell, int index) {
    // Cells are filled on the list's demand, so the index is checked against the current reply
    // rather than relied on.
    if (!SceneDropData || index < 0 || static_cast<std::size_t>(index) >= SceneDropData->ItemList.size()) return;
    if (ItemIconControl* icon = cell.GetComponentInChildren<ItemIconControl>(true))
        icon->SetItemData(SceneDropData->ItemList[static_cast<std::size_t>(index)]);
}

// ---- the buttons ----

void EndGameRewardUIControl::ShowAgainWhenRefused(bool started) {
    // Passed to the scene loads as their callback: true hides the panel, false brings it back so
    // that the player can choose again.
    gameObject().SetActive(!started);
}

void EndGameRewardUIControl::OnClickButton(EButtonType inType) {
    CloseLevelDesign(Battle.Get());
    // The callback is not cleared, so it has to stand being run again when a load was refused and
    // a button is clicked once more.
    if (CloseCallback) CloseCallback();
    const auto info = CurrentInfo();
    const auto scene = info ? info->StaticData() : nullptr;
    const std::string function = scene ? OpenFunction(inType, *scene, FirstPassScene, info->SceneStaticID) : "";
    StageControl* loader = StageControl::Instance();
    auto again = Bind(&EndGameRewardUIControl::ShowAgainWhenRefused);
    if (loader) {
        switch (inType) {
        case EButtonType::Next:
            loader->LoadNextScene(function, again);
            break;
        case EButtonType::ReStart:
            loader->ReloadNowScene(function, again);
            break;
        // Handled after the switch, outside the loader check, so the way back to the lobby works
        // even without a StageControl.
        case EButtonType::BackLobby:
            break;
        }
    }
    if (inType == EButtonType::BackLobby) {
        // The panel is hidden only when the lobby return reports back, not at the click, and only
        // if it still exists by then.
        ClientServices::Current().Get<LobbyReturn>().BackLobbyScene(function, [self = Self()](bool) {
            if (EndGameRewardUIControl* panel = self.Get()) panel->Hide();
        });
        GameControl* client = GameControl::Existing();
        if (TeachingControl* teaching = client ? client->TeachingControl() : nullptr) teaching->ResetNowTeachingID();
    }
    GameControl::ResumeGame();
}

void EndGameRewardUIControl::OnContinuousFightButton() {
    StageControl* loader = StageControl::Instance();
    if (IsBattlePassMember()) {
        // The choice is written twice: to the stored settings under the key EnterSceneUIControl
        // defines, and to the live level info, whose flag ProcessShow and the star screen read.
        eng::StoredSettings::Instance().SetInt(EnterSceneUIControl::ContinuousFightKey, 1);
        if (const auto info = CurrentInfo()) info->IsContinuousFight = true;
        if (loader) loader->ReloadNowScene("", Bind(&EndGameRewardUIControl::ShowAgainWhenRefused));
        return;
    }
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_battlepass"),
                                   LocalizationText::Get("UI_battlepass_Nohave"),
                                   [](MessageBoxControl::eMessageBoxResult answer) {
                                       // Any answer but Yes leaves the player on the reward
                                       // screen. On Yes the flag is set before the return to the
                                       // lobby begins.
                                       if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
                                       GameControl* client = GameControl::Existing();
                                       if (client) client->IsShowBattlePass = true;
                                       // The lobby opens the battle pass instead of the panels left before.
                                       ClientServices::Current().Get<LobbyLinks>().ReopenActions().clear();
                                       ClientServices::Current().Get<LobbyReturn>().BackLobbyScene("", nullptr);
                                   });
    GameControl::ResumeGame();
}

// Fields in the GC_END_GAME_REWARD_UI_CONTROL_FIELDS list are declared and recorded from that one
// list. A member declared outside it, like WinSound, needs its own ENG_FIELD here to be recorded.
ENG_RECORD_DEFINE(EndGameRewardUIControl, ENG_FIELD(WinSound), ENG_LISTED_FIELDS(GC_END_GAME_REWARD_UI_CONTROL_FIELDS))

} // namespace Game
