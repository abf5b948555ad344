/*
 * Acts out a fight that has already been decided, using live fighters on a battle stage. Start
 * takes the recorded reply and runs the main routine, which waits for the heads-up panel, creates
 * the fighters, sorts them, plays the rounds and opens the result panel. In a round two
 * PlayerFight routines run side by side, one per team, and share the count of hits still to land;
 * the main routine goes on when that count reaches zero. playingRound_ tells older routines to
 * stop. Fighters are held by reference and looked up again after waits, because they can disappear
 * in between.
 */
#include "challenges/AIPVPControl.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/AIPVPCamera.h"
#include "challenges/AIPVPManager.h"
#include "challenges/ChallengeFighters.h"
#include "challenges/data/AIFightData.h"
#include "challenges/data/Screens.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/DamageInfo.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "core/MathHelper.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "presentation/EffectControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/UserControl.h"
#include "rooms/PVPBattlePolicy.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"

namespace Game {

namespace {

// Game seconds of the announcements and of the waits around the outcome.
constexpr float kAnnounceSeconds = 2;

// Gives none before the game control exists, so callers have to test the result.
std::shared_ptr<AccountData> PlayerAccount() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountData() : nullptr;
}

// A missing account or info gives an empty name, so the messages and logs can still be built.
std::string AccountName(const AccountData* account) {
    return account && account->Info ? account->Info->Name : std::string();
}

// The role at position `id` of the role map (map order), or none.
std::shared_ptr<RoleData> RoleAt(const AccountData& account, int id) {
    // The id is a position and not a key: with three roles, 0 to 2 are valid, while -1 and 3 give
    // none. The check has to come first, since advancing an iterator past the end is undefined.
    if (id < 0 || id >= static_cast<int>(account.RoleMap.size())) return nullptr;
    auto it = account.RoleMap.begin();
    std::advance(it, id);
    return it->second;
}

// False for a fighter that is gone as well as for a dead one. The routines test this again after a
// wait before they use the attacker.
bool IsFighting(const eng::Ref<CharacterControl>& fighter) {
    CharacterControl* f = fighter.Get();
    return f && !f->IsDead();
}

// The fighter's HP bar: named with its character name and always shown.
void ShowBar(CharacterControl& fighter, BattleHUDControl* hud) {
    BloodControl* bar = fighter.BloodUI.Get();
    // An existing bar is reused, so showing the same fighter twice does not create a second one.
    // Without a HUD and without a bar nothing is shown.
    if (!bar && hud) bar = hud->CreateBloodUI(&fighter, fighter.BloodUIHeight);
    if (!bar) return;
    bar->SetName(fighter.CharacterName());
    bar->IsAlwaysShow = true;
}

} // namespace

// ---- the places ----

eng::GameObject* AIPVPControl::PlaceOf(int index) const {
    // Gives none without a stage, without a level design, or when the design has too few
    // positions. A design with two positions has both player places and no opponent places, so
    // callers test what they get.
    BattleStageControl* stage = Battle.Get();
    LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr;
    if (!design || index >= static_cast<int>(design->RandomPlayerBornPositions.size())) return nullptr;
    return design->RandomPlayerBornPositions[static_cast<std::size_t>(index)].Get();
}

eng::GameObject* AIPVPControl::PlayerWaitPosition() const {
    return PlaceOf(0);
}
eng::GameObject* AIPVPControl::PlayerFightPosition() const {
    return PlaceOf(1);
}
eng::GameObject* AIPVPControl::EnemyWaitPosition() const {
    return PlaceOf(2);
}
eng::GameObject* AIPVPControl::EnemyFightPosition() const {
    return PlaceOf(3);
}

int AIPVPControl::PlayerRoleCount() const {
    const auto account = PlayerAccount();
    if (!account || !AIFightData) return 0;
    // The shorter of the two sizes: five owned roles and an order of three give 3, and two owned
    // roles with that order give 2.
    return static_cast<int>(std::min(account->RoleMap.size(), AIFightData->PlayerOrder.Order.size()));
}

int AIPVPControl::EnemyRoleCount() const {
    if (!AIFightData || !AIFightData->Data) return 0;
    return static_cast<int>(std::min(AIFightData->Data->RoleMap.size(), AIFightData->EnemyOrder.Order.size()));
}

// ---- the replay ----

void AIPVPControl::JoinBattle(BattleStageControl& battle) {
    Battle.Reset(&battle);
}

void AIPVPControl::Start() {
    GameControl* control = GameControl::Existing();
    AIPVPManager* manager = control && control->AccountManager ? control->AccountManager->AIPVPManager.get() : nullptr;
    // Shares the manager's reply, so the hit lists stay alive for this replay even if the manager
    // stores another fight later.
    AIFightData = manager ? manager->LastAIFightData : nullptr;
    if (!AIFightData) {
        eng::log::Error("AIPVPControl: no fight to replay; the result panel opens at once");
        AIFightData = std::make_shared<Game::AIFightData>();
    }
    StartCoroutine(RunAIPVP());
}

void AIPVPControl::RefreshHUD() {
    // The reference is tested first because hudView_ is a plain pointer that does not notice when
    // the panel is destroyed.
    if (AIPVPHUD && hudView_) hudView_->RefreshData();
}

// Runs as one long coroutine whose numbered steps depend on their order: the HUD before the stage
// takeover, the creations before sorting, and sorting before the rounds, which pair the two lists
// by index.
eng::Routine AIPVPControl::RunAIPVP() {
    // 1. The heads-up panel, the stage's input and camera handed over, the replay speed.
    // Shared with the panel's callback, which may come after this routine has stopped.
    const auto hudAnswered = std::make_shared<bool>(false);
    // The flag exists before the call, so an answer that arrives while the screen is still being
    // opened counts too. A refused opening counts as answered, otherwise the loop below would wait
    // forever.
    if (!OpenScreen(AIPVPHUDScreen, {.replay = this, .onAnswered = [hudAnswered] { *hudAnswered = true; }}))
        *hudAnswered = true;
    while (!*hudAnswered)
        co_yield nullptr;
    if (!AIPVPHUD) eng::log::Warning("AIPVPControl: no heads-up panel \"{}\"; the replay goes on without it", HUDName);
    BattleStageControl* stage = Battle.Get();
    if (stage) {
        stage->IsGameStart = true;
        // The player's input and the usual game camera are switched off, so neither steers the
        // fighters or the view against the replay. The replay camera is added to the same game
        // object and is given its battle here and its target at the start of a round.
        if (Game::UserControl* input = stage->UserControl.Get()) input->SetEnabled(false);
        if (Game::GameCameraControl* camera = stage->GameCameraControl.Get()) {
            camera->SetEnabled(false);
            Game::AIPVPCamera* replayCamera = camera->gameObject().AddComponent<Game::AIPVPCamera>();
            replayCamera->Battle.Reset(stage);
            AIPVPCamera.Reset(replayCamera);
        }
        if (Game::BattleHUDControl* hud = stage->BattleHUDControl.Get()) hud->DiableAIHidePart();
    }
    if (eng::Camera* camera = eng::Camera::main()) camera->fieldOfView = MiscSetting::Instance().AIPVPCameraFOV;
    eng::Time::SetTimeScale(AIPVPHUDView::NormalSpeed);
    co_yield eng::WaitSeconds{1};

    // 2 and 3. The fighters, created asynchronously: every creation asked for is waited for, failures too.
    InitCharacters();
    // asked_ is final once InitCharacters returns, while answered_ grows as the callbacks arrive.
    // With five creations and one failure the count still reaches 5 and the replay goes on with
    // four new fighters.
    while (answered_ < asked_)
        co_yield nullptr;

    // 4. In order, initialised, in their rows.
    const auto player = PlayerAccount();
    // The callbacks append fighters in the order in which their creation finishes, which may
    // differ from the chosen order. Sorting restores it, so index k means round k on both sides.
    // Without a player account the list keeps its arrival order.
    if (player) Players = SortByOrder(*player, AIFightData->PlayerOrder, Players);
    if (AIFightData->Data) Enemys = SortByOrder(*AIFightData->Data, AIFightData->EnemyOrder, Enemys);
    for (auto* list : {&Players, &Enemys}) {
        const CampEnum camp = list == &Players ? CampEnum::PLAYER_CAMP : CampEnum::ENEMY_CAMP;
        for (const auto& ref : *list)
            if (CharacterControl* fighter = ref.Get()) {
                fighter->PlayerMonsterInitSOK = false;
                fighter->Init(fighter->CharacterData, camp, true);
            }
    }
    FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Activity_AIPVPStart"), true, 0);
    // Places the rows a second time, because the spots given at creation followed the arrival
    // order and the sort may have moved fighters to other indexes.
    for (auto* list : {&Players, &Enemys}) {
        eng::GameObject* place = list == &Players ? PlayerWaitPosition() : EnemyWaitPosition();
        for (std::size_t k = 0; k < list->size(); ++k)
            if (CharacterControl* fighter = (*list)[k].Get(); fighter && place)
                SetPosition(*fighter, *place, static_cast<int>(k));
    }
    co_yield eng::WaitSeconds{kAnnounceSeconds};

    // 5. The own side's marker.
    for (const auto& ref : Players)
        if (CharacterControl* fighter = ref.Get())
            EffectControl::ProcessEffect(
                PVPBattlePolicy::PlayerEffectFile, &fighter->gameObject(), true, [](eng::GameObject* effect) {
                    if (!effect) return;
                    effect->transform().localPosition = {0, 0.01f, 0};
                    for (eng::Transform* child : effect->GetComponentsInChildren<eng::Transform>(true))
                        child->localPosition = {0, 0.01f, 0};
                });

    // 6. The rounds.
    const std::string playerName = AccountName(player.get());
    const std::string enemyName = AccountName(AIFightData->Data.get());
    // The shorter team sets the number of rounds: three fighters against two play two rounds, and
    // the third stays in the waiting row.
    for (int round = 0; round < static_cast<int>(std::min(Players.size(), Enemys.size())); ++round) {
        NowPlayer = Players[static_cast<std::size_t>(round)];
        NowEnemy = Enemys[static_cast<std::size_t>(round)];
        NowRound = round;
        RefreshHUD();
        if (Game::AIPVPCamera* camera = AIPVPCamera.Get())
            camera->Target.Reset(NowPlayer ? &NowPlayer->transform() : nullptr);
        // Plain pointers are good until the next wait. They are fetched again from NowPlayer and
        // NowEnemy after each co_yield below, since a fighter may have been destroyed meanwhile.
        CharacterControl* me = NowPlayer.Get();
        CharacterControl* them = NowEnemy.Get();
        if (me && PlayerFightPosition()) SetPosition(*me, *PlayerFightPosition(), 0);
        if (them && EnemyFightPosition()) SetPosition(*them, *EnemyFightPosition(), 0);
        FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_Activity_AIPVPStartFight", round + 1,
                                                                   me ? me->CharacterName() : std::string(),
                                                                   them ? them->CharacterName() : std::string()),
                                       true, 0);
        co_yield eng::WaitSeconds{kAnnounceSeconds};

        // Gives none when the reply has no such round. The pointer goes into PlayerFight, which
        // treats none as an empty hit list.
        const AIRoleFightInfo* mine = AIFightData::RoundOf(AIFightData->PlayerInfos, round);
        const AIRoleFightInfo* theirs = AIFightData::RoundOf(AIFightData->EnemyInfos, round);
        if (!mine) eng::log::Error("AIPVPControl: the reply has no player round {}; it plays without hits", round + 1);
        if (!theirs)
            eng::log::Error("AIPVPControl: the reply has no opponent round {}; it plays without hits", round + 1);
        if ((me = NowPlayer.Get())) me->SetColliderVisible(true);
        if ((them = NowEnemy.Get())) them->SetColliderVisible(true);
        const int myHits = mine ? static_cast<int>(mine->Damages.size()) : 0;
        const int theirHits = theirs ? static_cast<int>(theirs->Damages.size()) : 0;
        eng::log::Info("{} 打出次數:{}", playerName, myHits);
        eng::log::Info("{} 打出次數:{}", enemyName, theirHits);
        // Both the count and playingRound_ must be set before the fights start: the fights lower
        // the count, and their walks and idle attacks stop when the round is not the playing one.
        // Six hits against four give 10.
        AllSkillCount = myHits + theirHits;
        playingRound_ = round;
        StartCoroutine(PlayerFight(NowPlayer, NowEnemy, mine, round));
        StartCoroutine(PlayerFight(NowEnemy, NowPlayer, theirs, round));
        // With no hits on either side the count is 0 and this passes at once.
        while (AllSkillCount >= 1)
            co_yield nullptr;
        DisplayRoleFightResult(round);
        // Waits for the longer DeadTime of the two: 1.5 and 2 give 2 seconds. The round is still
        // open here, so a living fighter goes on with its idle attacks meanwhile.
        float deadTime = 0;
        if ((me = NowPlayer.Get())) deadTime = std::max(deadTime, me->DeadTime);
        if ((them = NowEnemy.Get())) deadTime = std::max(deadTime, them->DeadTime);
        co_yield eng::WaitSeconds{deadTime};

        // The round's idle attacks end here.
        playingRound_ = -1;
        // Comes after the round is closed, otherwise a walk still under way could steer the
        // fighter off again. Move leaves a closed round without stopping the fighter, so the zero
        // vector does that here. The round number is also the fighter's index in its waiting row.
        if ((me = NowPlayer.Get())) {
            me->SetColliderVisible(false);
            me->Move(eng::Vector3{});
            if (PlayerWaitPosition()) SetPosition(*me, *PlayerWaitPosition(), round);
        }
        if ((them = NowEnemy.Get())) {
            them->SetColliderVisible(false);
            them->Move(eng::Vector3{});
            if (EnemyWaitPosition()) SetPosition(*them, *EnemyWaitPosition(), round);
        }
        RoundsPlayed = round + 1;
    }

    // 7. The outcome and the result panel.
    DisplayFightResult();
    co_yield eng::WaitSeconds{kAnnounceSeconds};
    // The speed is reset between the two waits, so the first one still runs at the replay's speed
    // and the second at normal speed.
    eng::Time::SetTimeScale(1);
    co_yield eng::WaitSeconds{kAnnounceSeconds};
    // Set before the panel is opened, so code that runs during the opening already sees the replay
    // as over.
    IsReplayOver = true;
    OpenScreen(AIPVPResultPanelScreen);
}

// ---- the fighters ----

void AIPVPControl::InitCharacters() {
    BattleStageControl* stage = Battle.Get();
    Game::BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr;
    const auto player = PlayerAccount();
    std::string mainCharacter;
    // The stage's main character exists already, so it joins the list directly and does not touch
    // the asked and answered counts. It takes index 0 until the lists are sorted.
    if (CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr) {
        mainCharacter = CharacterIdOf(*main);
        if (eng::GameObject* place = PlayerWaitPosition()) {
            main->transform().SetPosition(place->transform().position());
            main->Rotation(place->transform().rotation(), true);
        }
        ShowBar(*main, hud);
        Players.emplace_back(main);
    }
    if (player)
        for (int id : AIFightData->PlayerOrder.Order) {
            const auto role = RoleAt(*player, id);
            // The main character already fights for the player: an order naming its role makes no second one.
            if (role && role->StaticID != mainCharacter)
                CreateHelper(*player, *role, Players, PlayerWaitPosition(), CampEnum::PLAYER_CAMP);
        }
    if (AIFightData->Data)
        for (int id : AIFightData->EnemyOrder.Order)
            if (const auto role = RoleAt(*AIFightData->Data, id))
                CreateHelper(*AIFightData->Data, *role, Enemys, EnemyWaitPosition(), CampEnum::ENEMY_CAMP);
}

void AIPVPControl::CreateHelper(const AccountData& inAccount, RoleData& inRole,
                                std::vector<eng::Ref<CharacterControl>>& list, eng::GameObject* inWaitPosition,
                                CampEnum inCamp) {
    BattleStageControl* stage = Battle.Get();
    auto data = inRole.CreateCharacterData(inAccount);
    // Returns before asked_ is raised. Counting a creation that is never started would leave the
    // main routine waiting for an answer that cannot come.
    if (!stage || !data) {
        eng::log::Error("AIPVPControl: no fighter for the role \"{}\"", inRole.StaticID);
        return;
    }
    ++asked_;
    // The creation may finish after this replay or the waiting place has been destroyed, so the
    // callback holds references to both and tests them before use.
    const eng::Ref<AIPVPControl> self(this);
    const eng::Ref<eng::GameObject> wait(inWaitPosition);
    // The side is told by the address of the list, so callers must pass the member Players itself:
    // a copy would count as the opponent's. The callback keeps this flag and picks the member list
    // anew.
    const bool ownSide = &list == &Players;
    CharacterControl* main = stage->MainPlayerControl.Get();
    const auto row = data->CharacterStaticData();
    const std::string name = row ? LocalizationText::Get(row->NAME) : inRole.StaticID;
    stage->CreateMainCharacterControl(
        data, name, main ? &main->gameObject() : nullptr, CampEnum::PLAYER_CAMP,
        [self, wait, ownSide, inCamp, role = inRole.StaticID](CharacterControl* fighter) {
            AIPVPControl* control = self.Get();
            if (!control) return;
            // Raised before the test for a failed fighter, so that failures are counted as well.
            ++control->answered_;
            if (!fighter) {
                eng::log::Error("AIPVPControl: the fighter of the role \"{}\" could not be made; it stays out", role);
                return;
            }
            BattleStageControl* current = control->Battle.Get();
            ShowBar(*fighter, current ? current->BattleHUDControl.Get() : nullptr);
            auto& target = ownSide ? control->Players : control->Enemys;
            target.emplace_back(fighter);
            // The fighter has just been appended, so its index is the size less one: the third in
            // the list gets index 2. The spot is provisional until the lists are sorted.
            if (eng::GameObject* place = wait.Get()) SetPosition(*fighter, *place, static_cast<int>(target.size()) - 1);
            fighter->SetCamp(inCamp);
            // Colliders stay off while a fighter waits; the main routine turns them on for its own
            // round and off again afterwards.
            fighter->SetColliderVisible(false);
            fighter->RealShadow(CustomSetting().IsRealShadow());
        });
}

void AIPVPControl::SetPosition(CharacterControl& fighter, const eng::GameObject& place, int index) {
    const eng::Quaternion rotation = place.transform().rotation();
    // The offset follows the place's own right side, so a turned place turns its row with it.
    // Index 0 stands on the place itself and index 2 stands 3 units to the right.
    fighter.transform().SetPosition(place.transform().position() +
                                    (rotation * eng::Vector3::right) * (RowSpacing * static_cast<float>(index)));
    fighter.Rotation(rotation, true);
}

std::vector<eng::Ref<CharacterControl>> AIPVPControl::SortByOrder(const AccountData& inAccount,
                                                                  const AIPVPOrder& inOrder,
                                                                  const std::vector<eng::Ref<CharacterControl>>& list) {
    std::vector<eng::Ref<CharacterControl>> sorted;
    // An id without a role is skipped and leaves no gap. For the order 2, 0, 2 and one fighter of
    // each role the result is 2, 0: the last entry finds its fighter taken and adds nothing.
    for (int id : inOrder.Order) {
        const auto role = RoleAt(inAccount, id);
        if (!role) continue;
        for (const auto& ref : list) {
            CharacterControl* fighter = ref.Get();
            if (!fighter || CharacterIdOf(*fighter) != role->StaticID) continue;
            // Compares the fighters themselves and not their roles, so a second fighter of the
            // same role can still serve a repeated id. The break below limits an entry to one
            // fighter.
            const bool taken =
                std::any_of(sorted.begin(), sorted.end(), [fighter](const auto& s) { return s.Get() == fighter; });
            if (!taken) {
                sorted.push_back(ref);
                break;
            }
        }
    }
    return sorted;
}

// ---- one side of a round ----

eng::Routine AIPVPControl::PlayerFight(eng::Ref<CharacterControl> attacker, eng::Ref<CharacterControl> target,
                                       const AIRoleFightInfo* info, int round) {
    // The reply is held by AIFightData for the whole replay, so the entry stays valid.
    const std::vector<AISkillDamageInfo> empty;
    // Both branches name an existing list, so this refers to it without a copy. The empty list
    // lives in the routine's own frame and lasts through its waits.
    const std::vector<AISkillDamageInfo>& hits = info ? info->Damages : empty;
    for (const AISkillDamageInfo& hit : hits) {
        // Waits for the whole skill, walk included, before the damage is applied. Whatever ends
        // the skill early, the code below still runs.
        if (IsFighting(attacker)) co_yield UseSkill(hit.Skill, target, attacker, round);
        // The hit lands as recorded, also when its attacker fell before its turn.
        if (CharacterControl* victim = target.Get(); victim && victim->CharacterDamageControl) {
            auto record = std::make_shared<DamageInfo>();
            record->Damage = hit.Damage;
            record->IsCriticalHit = hit.IsCritical;
            record->SetSourceCharacter(attacker.Get());
            victim->CharacterDamageControl->ProcessDamage(record, true);
        }
        co_yield eng::WaitSeconds{HitGap};
        // Lowered once per recorded hit, whether or not the attacker or target still exists. A
        // path that skipped this would keep the count above zero and the round would not end.
        --AllSkillCount;
        RefreshHUD();
    }
    // Idle attacks while the attacker lives and its round goes on; they deal nothing.
    while (IsFighting(attacker) && IsRoundOn(round)) {
        CharacterControl* fighter = attacker.Get();
        // The conditional produces a list of its own, which the reference keeps alive through the
        // waits below, even if the fighter is destroyed.
        const auto& skills =
            fighter->CharacterData ? fighter->CharacterData->NormalSkillList() : std::vector<std::string>{};
        if (!skills.empty()) {
            const int pick = MathHelper::Generator().Range(0, static_cast<int>(skills.size()));
            co_yield UseSkill(skills[static_cast<std::size_t>(pick)], target, attacker, round);
        }
        // Stands outside the test for skills on purpose: for a fighter without normal skills it is
        // the one wait in this loop, which would otherwise spin without giving control back.
        co_yield eng::WaitSeconds{HitGap};
    }
}

// Takes its arguments by value because the routine outlives the call that made it. It waits until
// the attacker can move, walks up, requests the skill and stays until the skill ends. It applies
// no damage itself, so an early return costs just the animation.
eng::Routine AIPVPControl::UseSkill(std::string skillId, eng::Ref<CharacterControl> target,
                                    eng::Ref<CharacterControl> attacker, int round) {
    if (!SkillStaticData::GetStaticData(skillId)) {
        eng::log::Warning("AIPVPControl: the skill \"{}\" has no row; the hit lands without it", skillId);
        co_return;
    }
    while (IsFighting(attacker) && IsRoundOn(round) && !attacker->CanMove())
        co_yield nullptr;
    if (!IsFighting(attacker) || !target) co_return;
    // The target's position is copied here, so the walk heads for where the target stood and does
    // not follow it.
    co_yield Move(attacker, target->transform().position(), round);
    if (!IsFighting(attacker) || !target) co_return;
    if (attacker->CharacterStatusControl) attacker->CharacterStatusControl->RemoveAllBadStatus();
    // Worked out after the walk, since the walk has changed the attacker's position.
    const eng::Vector3 direction = target->transform().position() - attacker->transform().position();
    auto request = std::make_shared<UseSkillInfo>(skillId, direction, target.Get());
    while (IsFighting(attacker) && IsRoundOn(round) && !attacker->CanUseSkill())
        co_yield nullptr;
    // Retries are bounded: from time 100 they go on until the clock passes 105. The loop condition
    // makes the attempt itself, so a request is tried at least once, and the same request object
    // serves the later tries.
    const float giveUp = static_cast<float>(eng::Time::time()) + SkillRetryLimit;
    while (IsFighting(attacker) && attacker->CharacterSkillControl &&
           !attacker->CharacterSkillControl->UseSkill(request, false, false)) {
        if (static_cast<float>(eng::Time::time()) > giveUp || !IsRoundOn(round)) {
            eng::log::Warning("AIPVPControl: the skill \"{}\" was refused; it is not played", skillId);
            co_return;
        }
        co_yield nullptr;
    }
    // Does not test the round, so a skill that has begun plays to its end even if the round
    // closes; the attacker's death ends the wait.
    while (IsFighting(attacker) && attacker->CharacterSkillControl && attacker->CharacterSkillControl->IsSkillUsing())
        co_yield nullptr;
    if (IsFighting(attacker) && target)
        attacker->FaceTo(target->transform().position() - attacker->transform().position());
}

eng::Routine AIPVPControl::Move(eng::Ref<CharacterControl> fighter, eng::Vector3 place, int round) {
    // Compares squared lengths, which saves a root: at distance 6, 36 is above 25 and the fighter
    // walks; at distance 5 it stops. A fighter already in range skips the loop.
    while (fighter && (fighter->transform().position() - place).SqrMagnitude() > CheckSkillRange) {
        if (!IsFighting(fighter) || !IsRoundOn(round)) co_return;
        fighter->SetWalkType(EWalkType::WalkType_None);
        // The direction is taken anew from the current position at each step, so a fighter pushed
        // aside is steered back to the place.
        fighter->Move(place - fighter->transform().position());
        co_yield eng::WaitSeconds{MoveStep};
    }
    if (CharacterControl* f = fighter.Get()) f->Move(eng::Vector3{});
}

// ---- the messages ----

void AIPVPControl::DisplayRoleFightResult(int round) {
    const auto player = PlayerAccount();
    CharacterControl* me = NowPlayer.Get();
    CharacterControl* them = NowEnemy.Get();
    // Builds labels of the form character(account). A fighter that is gone leaves the part before
    // the bracket empty.
    const std::string mine = (me ? me->CharacterName() : std::string()) + "(" + AccountName(player.get()) + ")";
    const std::string theirs =
        (them ? them->CharacterName() : std::string()) + "(" + AccountName(AIFightData->Data.get()) + ")";
    // The winner comes from the recorded lists, not from the HP of the fighters on stage. It is
    // passed ahead of the loser, so one text serves both sides, and a round neither side won is
    // shown as a draw.
    if (AIFightData::IsRoundWon(AIFightData->PlayerInfos, round))
        FloatingUpMessage::ShowMessage(
            LocalizationText::GetFormat("UI_Activity_AIPVPFightEnd", round + 1, mine, theirs), true, 0);
    else if (AIFightData::IsRoundWon(AIFightData->EnemyInfos, round))
        FloatingUpMessage::ShowMessage(
            LocalizationText::GetFormat("UI_Activity_AIPVPFightEnd", round + 1, theirs, mine), true, 0);
    else
        FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Activity_AIPVPDraw"), true, 0);
}

void AIPVPControl::DisplayFightResult() {
    // The sign decides: above zero names the player, below zero the opponent, and zero is a draw
    // that returns before any name is needed.
    const int diff = AIFightData->IsPlayerWinDiff();
    if (diff == 0) {
        FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Activity_AIPVPDraw"), true, 0);
        return;
    }
    const auto player = PlayerAccount();
    const std::string winner = diff > 0 ? AccountName(player.get()) : AccountName(AIFightData->Data.get());
    FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_Activity_AIPVPEnd", winner), true, 0);
}

} // namespace Game
