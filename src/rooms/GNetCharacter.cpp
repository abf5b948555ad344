/*
 * Binds a fighter to its networked object and keeps the two in step for as long as the object
 * lives. For a fighter of this client, an Init method fills the description, binds the fighter and
 * announces it, in that order, because the announcement serializes the description. For a peer's
 * fighter the path runs the other way: a received description starts a coroutine that makes or
 * finds the fighter, binds it and then readies the movement and status parts. The battle policy is
 * told of binding, commands and destruction.
 */
#include "rooms/GNetCharacter.h"

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FSMAIControl.h"
#include "combat/data/StatusData.h"
#include "content/LocalizationText.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/assets/RefFields.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "roles/data/FashionStaticData.h"
#include "rooms/GNetMoveCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "rooms/GNetStatusCharacter.h"
#include "rooms/NetworkControl.h"
#include "rooms/PVEBattlePolicy.h"
#include "rooms/RoomBattlePolicy.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/NetCharacterInfo.h"
#include "rooms/data/NetPlayerInfo.h"
#include "stage/BattleStageControl.h"

namespace Game {

// The fighter and its description are not listed: binding and received data fill them at run time.
ENG_RECORD_DEFINE(GNetCharacter, ENG_FIELD(NetMoveCharacter), ENG_FIELD(NetSkillCharacter),
                  ENG_FIELD(NetStatusCharacter))

using nlohmann::ordered_json;

GNetCharacter::GNetCharacter() : Info(std::make_shared<NetCharacterInfo>()) {}
GNetCharacter::~GNetCharacter() = default;

// Two flags give the four roles, and nothing is cached. A monster with IsServer true is a
// ServerMonster; once SetToBeServerMonster(false) clears the flag, the next call returns
// RemoteMonster.
ENetCharacterType GNetCharacter::NetCharacterType() {
    const bool owned = IsServer();
    const bool monster = Info && Info->IsMonster;
    if (owned) return monster ? ENetCharacterType::ServerMonster : ENetCharacterType::LocalPlayer;
    return monster ? ENetCharacterType::RemoteMonster : ENetCharacterType::RemotePlayer;
}

bool GNetCharacter::IsRemote() {
    const ENetCharacterType type = NetCharacterType();
    return type == ENetCharacterType::RemotePlayer || type == ENetCharacterType::RemoteMonster;
}

// Info must not be null here. The constructor creates it, and OnDeserialize replaces it only with
// a description that could be read. The returned reference belongs to that description and does
// not outlive its replacement.
const std::string& GNetCharacter::Name() const {
    return Info->Name;
}

std::shared_ptr<CharacterData> GNetCharacter::GetCharacterData() const {
    return Info->Data;
}

// The first data wins. A remote player's description already holds the announced data, so the call
// from InitCharacterControl changes nothing there; for a fighter of this client it takes the
// fighter's own data.
void GNetCharacter::SetCharacterData(std::shared_ptr<CharacterData> inData) {
    if (Info->Data) return;
    Info->Data = std::move(inData);
    if (Info->Data && Info->Data->EquipingPet) Info->PetID = Info->Data->EquipingPet->StaticID();
}

RoomBattlePolicy* GNetCharacter::Policy() const {
    if (BattlePolicy) return BattlePolicy.get();
    Game::RoomControl* control = RoomNetworkManager::GetRoomControl();
    return control ? control->BattlePolicy.get() : nullptr;
}

bool GNetCharacter::CheckReviveProcess() {
    RoomBattlePolicy* policy = Policy();
    return policy && policy->CheckReviveProcess(*this);
}

// Shared by all roles. The policy is told last, when the references in both directions and the
// data are in place, and only while there is a live room, even if this fighter has a policy of its
// own.
void GNetCharacter::InitCharacterControl(Game::CharacterControl* inFighter) {
    if (!inFighter) return;
    CharacterControl.Reset(inFighter);
    // The networked object follows the fighter and goes with it.
    gameObject().SetParent(&inFighter->gameObject(), false);
    transform().localPosition = {};
    transform().localRotation = {};
    inFighter->GNetCharacter.Reset(this);
    SetCharacterData(inFighter->CharacterData);
    if (RoomNetworkManager::GetRoomControl())
        if (RoomBattlePolicy* policy = Policy()) policy->OnNewNetCharacter(*this);
}

// Everything the peers should read in the announcement has to be in Info before OnLocalReady runs.
// Without an account the score id and name keep their earlier values; an account without an id
// gives an empty score id.
void GNetCharacter::InitMainLocalPlayer(Game::CharacterControl* inFighter) {
    if (!inFighter) return;
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    const AccountManager* account = link ? link->Account : nullptr;
    if (account && account->AccountData && account->AccountData->Info) {
        Info->ScoreID = account->AccountData->Info->_id.value_or("");
        Info->Name = account->AccountData->Info->Name;
    }
    if (inFighter->CharacterData) {
        Info->CharID = inFighter->CharacterData->StaticID;
        Info->SkinID = inFighter->CharacterData->SkinID;
        Info->BBuff = inFighter->CharacterData->BattleBuff;
    }
    Info->ChangeCharacterVisible = inFighter->Visible();
    InitCharacterControl(inFighter);
    // Every kind of room battle starts a player's fighter with the room's start status, sent to the room. The
    // peers take it from the announcement's status snapshot, since the status goes out before it.
    if (Game::CharacterStatusControl* statuses = inFighter->CharacterStatusControl.Get())
        statuses->AddStatusWithNetSync(std::make_shared<StatusData>(eng::Ref<Game::CharacterControl>(inFighter),
                                                                    PVEBattlePolicy::StartBuff, std::string()));
    OnLocalReady();
}

// An AI member has no account, so its object's name serves as the name shown on its HP bar. The
// name is therefore set before ShowBloodBar reads it.
void GNetCharacter::InitAILocalPlayer(Game::CharacterControl* inFighter) {
    if (!inFighter) return;
    Info->IsAI = true;
    Info->Name = inFighter->gameObject().name();
    if (inFighter->CharacterData) {
        Info->CharID = inFighter->CharacterData->StaticID;
        Info->SkinID = inFighter->CharacterData->SkinID;
    }
    Info->ChangeCharacterVisible = inFighter->Visible();
    InitCharacterControl(inFighter);
    ShowBloodBar();
    OnLocalReady();
}

void GNetCharacter::InitServerMonster(Game::CharacterControl* inFighter) {
    if (!inFighter) return;
    Info->IsMonster = true;
    // The object name is the key by which a peer finds its own copy: FindRemoteMonster looks this
    // name up in the stage's character map. It must be the same on both sides.
    Info->Name = inFighter->gameObject().name();
    Info->IsEnemy = inFighter->Camp != CampEnum::PLAYER_CAMP;
    if (inFighter->CharacterData) Info->CharID = inFighter->CharacterData->StaticID;
    Info->ChangeCharacterVisible = inFighter->Visible();
    Info->IsPart = static_cast<bool>(inFighter->HostCharacter);
    InitCharacterControl(inFighter);
    OnLocalReady();
}

// The announcement goes first, and the forced position follows it. Each step is skipped on its own
// when its part is missing.
void GNetCharacter::OnLocalReady() {
    if (Game::RoomControl* control = RoomNetworkManager::GetRoomControl())
        if (NetworkControl* net = NetControl()) control->SerializeToServer(*net);
    if (GNetSkillCharacter* skills = NetSkillCharacterOf(this)) skills->InitControlState(CharacterControl.Get());
    if (GNetMoveCharacter* move = NetMoveCharacter.Get()) move->SyncMoveToServer(true);
}

void GNetCharacter::OnRemoteReady() {
    if (GNetMoveCharacter* move = NetMoveCharacter.Get()) move->OnRemoteCharacterReady();
    if (GNetStatusCharacter* statuses = NetStatusCharacter.Get()) statuses->OnRemoteReady();
}

ordered_json GNetCharacter::OnSerialize() {
    ordered_json info = JsonSerializer::SerializeToJson(*Info);
    // Without a short key for it the fighter data is not sent: a receiver then builds no fighter.
    if (info.is_object()) info.erase(NetCharacterInfo::CharacterDataKey);
    return ordered_json{{Role1Key, std::move(info)}};
}

// Used for the first announcement and for later updates. Data without the role key is ignored, and
// an unreadable description leaves the present one in place.
void GNetCharacter::OnDeserialize(const ordered_json& inData) {
    if (!inData.is_object() || !inData.contains(Role1Key)) return;
    auto info = JsonSerializer::Deserialize<NetCharacterInfo>(inData.at(Role1Key));
    if (!info) {
        eng::log::Error("room: a fighter description of {} could not be read", NetObjectID());
        return;
    }
    Info = std::move(info);
    if (!Info->SkinID.empty() && Info->Data)
        if (const auto skin = FashionStaticData::GetStaticData(Info->SkinID)) Info->Data->SetModelName(skin->Model);
    if (Game::CharacterControl* fighter = CharacterControl.Get())
        fighter->SetChangeCharacterVisible(Info->ChangeCharacterVisible);
    // A fighter is built only from a description with data and only while none is bound. For a
    // bound fighter the update ends here, with the new description stored and the visibility
    // applied.
    if (!Info->Data || CharacterControl) return;
    Info->Data->ResetAttribute();
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(Info->IsMonster ? FindRemoteMonster() : CreateRemotePlayer());
}

eng::Routine GNetCharacter::CreateRemotePlayer() {
    while (!BattleStageControl::Instance() || !Policy())
        co_yield nullptr;
    BattleStageControl* stage = BattleStageControl::Instance();
    // A flag separate from the fighter is needed because the callback may deliver null: "not yet"
    // keeps the loop waiting, while "delivered, but null" ends in the error below. Both locals are
    // captured by reference, so the coroutine must not go on past the loop before the callback has
    // run.
    bool delivered = false;
    eng::Ref<Game::CharacterControl> made;
    stage->CreateMainCharacterControl(Info->Data, NetObjectID(), nullptr, Policy()->RemotePlayerCamp(),
                                      [&delivered, &made](Game::CharacterControl* fighter) {
                                          delivered = true;
                                          made.Reset(fighter);
                                      });
    while (!delivered)
        co_yield nullptr;
    Game::CharacterControl* fighter = made.Get();
    if (!fighter) {
        eng::log::Error("room: the fighter of {} could not be made", NetObjectID());
        co_return;
    }
    InitCharacterControl(fighter);
    if (!fighter->BloodUI) ShowBloodBar();
    fighter->SetChangeCharacterVisible(Info->ChangeCharacterVisible);
    ApplyDataHP();
    OnRemoteReady();
}

// The monster is not created here: the stage of this client makes its own copy, and the coroutine
// waits until that copy is in the map and active.
eng::Routine GNetCharacter::FindRemoteMonster() {
    if (NetworkControl* net = NetControl()) net->IsDestroyByServer = false;
    // A copy, not a reference: a description received during the wait replaces Info and would free
    // the string.
    const std::string name = Info->Name;
    for (;;) {
        BattleStageControl* stage = BattleStageControl::Instance();
        Game::CharacterControl* monster = stage ? stage->CharacterMap.Find(name) : nullptr;
        if (monster && monster->gameObject().activeInHierarchy()) break;
        co_yield nullptr;
    }
    Game::CharacterControl* monster = BattleStageControl::Instance()->CharacterMap.Find(name);
    // The fighter is set ahead of InitCharacterControl because ApplyDataHP reads it. The HP comes
    // before StopAI, which skips a fighter with less than 1 HP and so judges by the announced
    // value.
    CharacterControl.Reset(monster);
    ApplyDataHP();
    StopAI(monster);
    monster->Move({});
    InitCharacterControl(monster);
    if (GNetSkillCharacter* skills = NetSkillCharacterOf(this)) skills->InitControlState(monster);
    OnRemoteReady();
}

void GNetCharacter::ApplyDataHP() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter || !fighter->CharacterData || !Info->Data) return;
    fighter->CharacterData->DirectSetHP(Info->Data->NowHP());
}

void GNetCharacter::ShowBloodBar() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    BattleStageControl* stage = BattleStageControl::Instance();
    BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr;
    if (!fighter || !hud) return;
    BloodControl* bar = hud->CreateBloodUI(fighter, fighter->BloodUIHeight);
    if (!bar) return;
    fighter->BloodUI.Reset(bar);
    bar->SetName(Info->Name);
    bar->IsAlwaysShow = true;
    bar->gameObject().SetActive(true);
}

// A revive message goes to the policy and leaves the description alone; anything else is tried as
// a description. The policy's OnCommand then sees the message in both cases, after any new
// description has been stored.
void GNetCharacter::OnCommand(const ordered_json& inData) {
    if (inData.contains(ReviveKey)) {
        if (CharacterControl)
            if (RoomBattlePolicy* policy = Policy()) policy->OnRevive(*this, inData);
    } else {
        OnDeserialize(inData);
    }
    if (RoomBattlePolicy* policy = Policy()) policy->OnCommand(*this, inData);
}

// The ownership flag changes first, because the role is derived from it. The forced position after
// a takeover gives the peers a starting point from the new owner.
void GNetCharacter::SetToBeServerMonster(bool inIsServer) {
    if (NetworkControl* net = NetControl()) net->IsServer = inIsServer;
    if (!inIsServer) {
        StopAI(CharacterControl.Get());
        return;
    }
    RestartAI();
    if (GNetMoveCharacter* move = NetMoveCharacter.Get()) move->SyncMoveToServer(true);
}

void GNetCharacter::StopAI(Game::CharacterControl* inFighter) {
    if (!inFighter || !inFighter->CharacterData || inFighter->CharacterData->NowHP() < 1) return;
    FSMAIControl* ai = inFighter->gameObject().GetComponent<FSMAIControl>();
    if (!ai) return;
    ai->SetEnabled(false);
    ai->StopAI();
}

// A dead fighter's AI stays as it is. For a fighter that is inactive in the hierarchy the AI is
// enabled but not started.
void GNetCharacter::RestartAI() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter || !fighter->CharacterData || fighter->CharacterData->NowHP() < 1) return;
    FSMAIControl* ai = fighter->gameObject().GetComponentInChildren<FSMAIControl>(true);
    if (!ai) return;
    ai->SetEnabled(true);
    if (fighter->gameObject().activeInHierarchy()) ai->StartAI();
}

void GNetCharacter::Revive() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter) return;
    fighter->Init(fighter->CharacterData, fighter->Camp, true);
    if (BloodControl* bar = fighter->BloodUI.Get()) bar->gameObject().SetActive(true);
}

void GNetCharacter::ShowDeadMessage(const std::string& inTextKey, const std::string& inMemberID, int inCount) {
    const Game::RoomControl* control = RoomNetworkManager::GetRoomControl();
    if (!control || !control->NetPlayerInfoMap) return;
    const auto member = control->NetPlayerInfoMap->find(inMemberID);
    if (member == control->NetPlayerInfoMap->end() || !member->second) return;
    FloatingUpMessage::ShowMessage(LocalizationText::GetFormat(inTextKey, member->second->Name, inCount), false);
}

// The policy hears of it first, while the fighter and description are still bound. During a stage
// a local player's fighter is left as it is, and only the stage's character change callback is
// dropped.
void GNetCharacter::OnDestroy() {
    if (RoomNetworkManager::GetRoomControl())
        if (RoomBattlePolicy* policy = Policy()) policy->OnDestroyNetCharacter(*this);
    const ENetCharacterType type = NetCharacterType();
    if (type == ENetCharacterType::LocalPlayer && BattleStageControl::Instance()) {
        BattleStageControl::Instance()->ChangeCharacterCallback = nullptr;
        return;
    }
    Game::CharacterControl* fighter = CharacterControl.Get();
    // The fighter may be bound to another link by now, so its reference is cleared only if it
    // still points here.
    if (fighter && fighter->GNetCharacter.Get() == this) fighter->GNetCharacter.Reset();
    // With the link gone no peer drives the monster's local copy any more, so its own AI takes
    // over again. A remote player's fighter has no such fallback and is destroyed.
    if (type == ENetCharacterType::RemoteMonster) RestartAI();
    if (type == ENetCharacterType::RemotePlayer && fighter) eng::Destroy(&fighter->gameObject());
}

// A null fighter and a fighter without a link give the same empty result. Callers should ask again
// rather than keep the role, since a hand-over changes it.
std::optional<ENetCharacterType> NetRoleOf(const Game::CharacterControl* inFighter) {
    GNetCharacter* link = inFighter ? inFighter->GNetCharacter.Get() : nullptr;
    if (!link) return std::nullopt;
    return link->NetCharacterType();
}

} // namespace Game
