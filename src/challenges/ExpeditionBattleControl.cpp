/*
 * Runs the expedition fight: carries damage over from earlier attempts, spawns the opposing team,
 * decides the winner and reports the end. Start launches SetUp, which waits for the stage's own
 * fighters, then sets their HP and asks for the enemies; these arrive through callbacks that fill
 * Enemys. CheckEnd measures that list against EnemyCount before it judges either side.
 * ProcessEndGame, reached from CheckEnd or OnTimeUp, stores the damage rates in the run's info and
 * sends them, and OnEndReply opens the result screen or returns to the lobby.
 */
#include "challenges/ExpeditionBattleControl.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "account/PushNotificationManager.h"
#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "challenges/ChallengeFighters.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/data/ExpeditionData.h"
#include "challenges/data/Screens.h"
#include "character/data/AttributeData.h"
#include "character/data/CampEnum.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/CharacterControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "net/http/WWWError.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "presentation/HelpersControl.h"
#include "progression/data/StageResultRecords.h"
#include "rooms/NetAISetting.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageOutcomes.h"

namespace Game {

namespace {

void BackToLobby() {
    ClientServices::Current().Get<StageEntry>().BackToLobby("", nullptr);
}

} // namespace

// Until this is called Battle is empty: BattleStarted answers false, which keeps SetUp waiting,
// and CheckEnd returns at once.
void ExpeditionBattleControl::JoinBattle(BattleStageControl& battle) {
    Battle.Reset(&battle);
}

bool ExpeditionBattleControl::BattleStarted() const {
    const BattleStageControl* stage = Battle.Get();
    return stage && stage->IsGameStart;
}

void ExpeditionBattleControl::Awake() {
    LastUpdateTime = static_cast<float>(eng::Time::time());
}

void ExpeditionBattleControl::Start() {
    StartCoroutine(SetUp());
}

// A timeout is a defeat whatever HP is left. After the fight has ended it changes nothing, because
// ProcessEndGame lets the first result stand.
void ExpeditionBattleControl::OnTimeUp() {
    eng::log::Info("expedition fight lost: time is up");
    ProcessEndGame(false);
}

// ---- set-up ----

eng::Routine ExpeditionBattleControl::SetUp() {
    AccountManager* accounts = GameControl::HeldAccountManager();
    ExpeditionManager* manager = accounts ? accounts->ExpeditionManager.get() : nullptr;
    ExpeditionData = manager ? manager->ExpeditionData : nullptr;
    EnemyAccountData = ExpeditionData ? ExpeditionData->GetEnemy(ExpeditionData->Info->Level) : nullptr;
    if (!ExpeditionData || !EnemyAccountData) {
        AbortFight();
        co_return;
    }
    // A stage always has its main fighter, also when the entry named no team.
    const std::size_t team = std::max<std::size_t>(1, ClientServices::Current().Get<StageEntry>().TeamRoleIds().size());
    // The stage's own start-up sets its fighters' HP afresh: the carried damage goes on once the battle has begun.
    do {
        // The list is rebuilt each frame because fighters may appear late. Both conditions must
        // hold to go on: with three team roles, two fighters keep the loop waiting even in a begun
        // battle.
        co_yield eng::WaitEndOfFrame{};
        RebuildPlayers();
    } while (Players.size() < team || !BattleStarted());

    const ExpeditionInfo& info = *ExpeditionData->Info;
    for (const auto& ref : Players)
        if (CharacterControl* fighter = ref.Get(); fighter && fighter->CharacterData) {
            // A fighter without an entry keeps the HP the stage gave it.
            const auto entry = info.PlayerHpMap.find(CharacterIdOf(*fighter));
            if (entry != info.PlayerHpMap.end()) SetDamageHP(*fighter->CharacterData, entry->second);
        }

    // Counts the enemies asked for, not the places in RoleMap, so skipped roles leave no gap in
    // the row.
    int index = 0;
    // A local owner keeps the account and its RoleMap alive through the loop, whatever happens to
    // the member meanwhile.
    const auto enemy = EnemyAccountData;
    for (const auto& [id, role] : enemy->RoleMap) {
        if (!role) continue;
        const auto entry = info.EnemyHpMap.find(role->StaticID);
        // A role at 100 fell in an earlier attempt.
        if (entry != info.EnemyHpMap.end() && entry->second >= ExpeditionInfo::DamageBase) continue;
        CreateEnemy(*enemy, *role, index);
        ++index;
    }
    // A request may already have failed by now; such failures are subtracted here in one go, so
    // three asked with one failed gives 2. Once enemiesAsked_ is set, a later failure lowers
    // EnemyCount itself, and none is subtracted twice.
    EnemyCount = index - enemiesFailed_;
    enemiesAsked_ = true;
}

// Starts from an empty list each time, so repeated calls do not pile up fighters. Without a battle
// the list stays empty.
void ExpeditionBattleControl::RebuildPlayers() {
    Players.clear();
    BattleStageControl* stage = Battle.Get();
    if (!stage) return;
    if (CharacterControl* main = stage->MainPlayerControl.Get()) Players.emplace_back(main);
    if (CharacterControl* partner = stage->HelperControl.Get()) Players.emplace_back(partner);
    if (HelpersControl* helpers = stage->HelpersControl.Get())
        for (const auto& helper : helpers->Helpers)
            if (helper) Players.push_back(helper);
}

// Marks the fight as ended first, so that neither CheckEnd nor a timeout can send an end for a
// fight that was never set up.
void ExpeditionBattleControl::AbortFight() {
    eng::log::Error("ExpeditionBattleControl: {}; the fight does not start",
                    ExpeditionData ? "the run holds no opposing team for its stage" : "no expedition run is held");
    ended_ = true;
    if (auto* design = gameObject().GetComponent<LevelDesignControl>()) design->SetEndGame();
    // The lobby is reached from the box's callback, or directly when the box cannot be shown, so
    // the player is not left in the stage.
    if (!MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                        LocalizationText::Get("UI_MsgBox_DataError"), [](auto&&...) { BackToLobby(); }))
        BackToLobby();
}

void ExpeditionBattleControl::CreateEnemy(const AccountData& inOwner, const RoleData& inRole, int inIndex) {
    BattleStageControl* stage = Battle.Get();
    auto data = const_cast<RoleData&>(inRole).CreateCharacterData(inOwner);
    if (!stage || !data) {
        eng::log::Error("ExpeditionBattleControl: no fighter for the role \"{}\"; it stays out", inRole.StaticID);
        ++enemiesFailed_;
        if (enemiesAsked_) --EnemyCount;
        return;
    }
    const auto row = data->CharacterStaticData();
    const std::string name = row ? row->CHAR_NAME() : inRole.StaticID;
    CharacterControl* main = stage->MainPlayerControl.Get();
    // The callback may run after this component is gone, so it holds a reference it can test. It
    // also copies the name and role id instead of keeping references to the arguments.
    const eng::Ref<ExpeditionBattleControl> self(this);
    stage->CreateMainCharacterControl(
        data, name, main ? &main->gameObject() : nullptr, CampEnum::ENEMY_CAMP,
        [self, inIndex, name, role = inRole.StaticID](CharacterControl* fighter) {
            ExpeditionBattleControl* control = self.Get();
            if (!control) return;
            if (!fighter) {
                eng::log::Error(
                    "ExpeditionBattleControl: the fighter of the role \"{}\" could not be made; it stays out", role);
                ++control->enemiesFailed_;
                // Without this CheckEnd would wait for a fighter that does not come, and the fight
                // could not be won.
                if (control->enemiesAsked_) --control->EnemyCount;
                return;
            }
            BattleStageControl* current = control->Battle.Get();
            BattleHUDControl* hud = current ? current->BattleHUDControl.Get() : nullptr;
            BloodControl* bar = fighter->BloodUI.Get();
            // A bar the fighter already has is kept; a new one is made when there is none and the
            // HUD exists.
            if (!bar && hud) {
                bar = hud->CreateBloodUI(fighter, fighter->BloodUIHeight);
                fighter->BloodUI.Reset(bar);
            }
            if (bar) {
                bar->SetName(name);
                bar->IsAlwaysShow = true;
                bar->gameObject().SetActive(true);
            }
            control->Enemys.emplace_back(fighter);
            LevelDesignControl* design = current ? current->LevelDesignControl.Get() : nullptr;
            eng::GameObject* point = design && design->RandomPlayerBornPositions.size() > 1
                                         ? design->RandomPlayerBornPositions[1].Get()
                                         : nullptr;
            if (point) {
                fighter->Rotation(point->transform().rotation(), true);
                fighter->transform().SetPosition(
                    EnemyPlace(point->transform().position(), point->transform().rotation(), inIndex));
            } else {
                eng::log::Warning("ExpeditionBattleControl: the level design has no second born point; \"{}\" stays "
                                  "where it was made",
                                  role);
            }
            fighter->RealShadow(CustomSetting().IsRealShadow());
            NetAISetting::Instance().SetNewAI(fighter);
            // Puts the damage of earlier attempts on the new fighter. Roles at full damage do not
            // get this far, since SetUp skips them.
            const ExpeditionInfo* info = control->ExpeditionData ? control->ExpeditionData->Info.get() : nullptr;
            if (info && fighter->CharacterData)
                if (const auto entry = info->EnemyHpMap.find(role); entry != info->EnemyHpMap.end())
                    SetDamageHP(*fighter->CharacterData, entry->second);
        });
}

// Enemies stand in a row along the born point's own right-hand axis, so the row turns with the
// point: index 0 stands on it, index 2 two spacings to the side.
eng::Vector3 ExpeditionBattleControl::EnemyPlace(eng::Vector3 inPosition, eng::Quaternion inRotation, int inIndex) {
    return inPosition + (inRotation * eng::Vector3::right) * (static_cast<float>(inIndex) * EnemySpacing);
}

// The rate is damage taken, not HP left: with a base of 100, a rate of 25 on 2000 maximum HP gives
// a share of 0.75 and 1500 HP. Rates outside the range are clamped, and data without attributes
// gets 0 HP.
void ExpeditionBattleControl::SetDamageHP(CharacterData& inData, int inDamageRate) {
    const int rate = std::clamp(inDamageRate, 0, ExpeditionInfo::DamageBase);
    const float share =
        static_cast<float>(ExpeditionInfo::DamageBase - rate) / static_cast<float>(ExpeditionInfo::DamageBase);
    const std::int64_t max = inData.Attr ? inData.Attr->MAX_HP() : 0;
    const float hp = share * static_cast<float>(max);
    // The product's own range: 2^63 is the first float past the 64-bit maximum.
    constexpr float limit = 9223372036854775808.0f;
    std::int64_t value = 0;
    // Converting a float beyond the 64-bit range is undefined in C++, so a product that large is
    // set to the maximum instead. Otherwise the fraction is cut off: less than one point of HP
    // becomes 0.
    if (hp >= limit)
        value = std::numeric_limits<std::int64_t>::max();
    else if (hp > 0)
        value = static_cast<std::int64_t>(hp);
    inData.DirectSetHP(value);
}

// A fighter whose reference is gone counts as dead, and an empty list as all dead. Callers
// therefore have to know that the list is complete before they trust a true answer.
bool ExpeditionBattleControl::IsAllCharacterDead(const std::vector<eng::Ref<CharacterControl>>& inList) {
    return std::all_of(inList.begin(), inList.end(), [](const eng::Ref<CharacterControl>& ref) {
        const CharacterControl* fighter = ref.Get();
        return !fighter || fighter->IsDead();
    });
}

// ---- the end ----

void ExpeditionBattleControl::CheckEnd() {
    BattleStageControl* stage = Battle.Get();
    if (ended_ || !stage || stage->IsEndGame) return;
    // A list still being filled could look beaten: with two of three enemies made and both dead,
    // this keeps the fight from being won early.
    if (static_cast<int>(Enemys.size()) < EnemyCount) return;
    const float now = static_cast<float>(eng::Time::time());
    if (now < LastUpdateTime) return;
    // Despite its name the field holds the time from which the next check is allowed. Awake sets
    // it to the current time, so the first check is not delayed.
    LastUpdateTime = now + CheckInterval;
    // The enemies are tested first, so if both sides are down at the same check the fight counts
    // as won.
    if (IsAllCharacterDead(Enemys))
        ProcessEndGame(true);
    else if (IsAllCharacterDead(Players))
        ProcessEndGame(false);
}

void ExpeditionBattleControl::ProcessEndGame(bool inWin) {
    if (ended_) return;
    // Set before any other work, so that a timeout and a check cannot both send an end.
    ended_ = true;
    if (auto* design = gameObject().GetComponent<LevelDesignControl>()) design->SetEndGame();

    if (ExpeditionData) {
        ExpeditionInfo& info = *ExpeditionData->Info;
        // The losing side is recorded at full damage whatever its HP. After a timeout even players
        // still standing count as fallen, while the enemies keep the damage they took for the next
        // attempt; after a win it is the other way round.
        for (const auto& ref : Players)
            if (CharacterControl* fighter = ref.Get(); fighter && fighter->CharacterData)
                info.PlayerHpMap[CharacterIdOf(*fighter)] =
                    inWin ? ExpeditionInfo::GetDamageRate(*fighter->CharacterData) : ExpeditionInfo::DamageBase;
        // SetUp looks these entries up by the role's StaticID, so the id used as the key here has
        // to equal it for the damage to carry over.
        for (const auto& ref : Enemys)
            if (CharacterControl* fighter = ref.Get(); fighter && fighter->CharacterData)
                info.EnemyHpMap[CharacterIdOf(*fighter)] =
                    inWin ? ExpeditionInfo::DamageBase : ExpeditionInfo::GetDamageRate(*fighter->CharacterData);
    }

    StageEntry& entry = ClientServices::Current().Get<StageEntry>();
    const auto level = entry.CurrentLevel();
    AccountManager* accounts = GameControl::HeldAccountManager();
    BattleStageControl* stage = Battle.Get();
    const auto fail = [] {
        eng::log::Error("ExpeditionBattleControl: no running stage or account model; the end is not sent");
    };
    if (!level || !accounts) return fail();
    EndGameRequest request;
    request.SceneData.SceneID = level->SceneStaticID;
    request.CharacterGenres = entry.TeamRoleIds();
    request.GetReward = inWin ? 1 : 0;
    // The request takes the run's info with the rates stored above, so the maps have to be filled
    // before it is sent.
    request.Expedition = ExpeditionData ? ExpeditionData->Info : nullptr;
    const eng::Ref<ExpeditionBattleControl> self(this);
    // The stage keeper adds the battle's statistics log.
    const bool sent = ClientServices::Current().Get<StageOutcomes>().RecordEnd(
        *accounts, stage, request,
        [self, inWin](std::shared_ptr<WWWError> error, std::shared_ptr<SceneResultData> result) {
            // The component may be gone when the reply arrives. An error then still leads to the
            // lobby, while a success needs no further step here.
            if (ExpeditionBattleControl* control = self.Get())
                control->OnEndReply(inWin, error, result);
            else if (error)
                BackToLobby();
        });
    if (!sent) fail();
}

// A refused end shows no result: the player gets an error box and goes to the lobby when it is
// answered, or at once if the box cannot be shown.
void ExpeditionBattleControl::OnEndReply(bool inWin, const std::shared_ptr<WWWError>& inError,
                                         const std::shared_ptr<SceneResultData>& inResult) {
    if (inError) {
        eng::log::Error("ExpeditionBattleControl: the end of the stage was refused ({}); back to the lobby",
                        inError->ToString());
        if (!MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                            LocalizationText::Get("UI_MsgBox_NetError"),
                                            [](auto&&...) { BackToLobby(); }))
            BackToLobby();
        return;
    }
    // Placed after the error return, so a refused end does not report energy as spent.
    if (AccountManager* accounts = GameControl::HeldAccountManager(); accounts && accounts->PushNotificationManager)
        accounts->PushNotificationManager->OnEnergySpent(CustomSetting());
    eng::log::Info("遠征結束");
    // Once the screen is open, leaving the battle is left to onDone; the direct return below is
    // for a screen that did not open.
    const bool shown = OpenScreen(ExpeditionResultPanelScreen,
                                  {.battle = this, .win = inWin, .reply = inResult, .onDone = [] { BackToLobby(); }});
    // Without the result screen the player is not left in the finished battle.
    if (!shown) BackToLobby();
}

} // namespace Game
