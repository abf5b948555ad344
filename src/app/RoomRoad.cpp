#include "app/RoomRoad.h"

#include <algorithm>

#include <fmt/format.h>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/DayActivityPanel.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "challenges/ChallengeScreenParts.h"
#include "challenges/ui/CoGameResultPanel.h"
#include "challenges/ui/CreateRoomPanels.h"
#include "challenges/ui/NetInputNumberPanel.h"
#include "challenges/ui/NetRoomListPanel.h"
#include "challenges/ui/PVENetMessageBox.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/HeadlessAnswers.h"
#include "core/ui/LobbyLinks.h"
#include "core/widgets/CalculatorControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/data/ItemData.h"
#include "net/http/WWWManager.h"
#include "net/socket/FrameCodec.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "progression/ui/EndGameFailUIControl.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/PVEBattlePolicy.h"
#include "rooms/PVEResult.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomDBInfoContainer.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/RoomPolicySupport.h"
#include "rooms/data/NetPlayerInfo.h"
#include "rooms/data/RoomDBInfo.h"
#include "rooms/data/RoomInfo.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageTimeControl.h"

namespace app {

namespace {

std::uint64_t Frame() {
    return static_cast<std::uint64_t>(eng::Time::frameCount());
}

template <class T> T* ScreenUp() {
    eng::Engine* engine = eng::Engine::TryCurrent();
    T* screen = engine ? engine->FindObjectOfType<T>(false) : nullptr;
    return screen && screen->gameObject().activeInHierarchy() ? screen : nullptr;
}

eng::ui::Button* ButtonOf(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeInHierarchy() ? object->GetComponent<eng::ui::Button>() : nullptr;
}

const Game::AccountManager* Account() {
    return Game::GameControl::HeldAccountManager();
}

int AccountLevel() {
    const Game::AccountManager* account = Account();
    return account && account->AccountData && account->AccountData->Info ? account->AccountData->Info->Level : 0;
}

Game::PVENetMessageBox* RoomBox() {
    eng::Engine* engine = eng::Engine::TryCurrent();
    if (!engine) return nullptr;
    const auto found = engine->FindObjectsOfType<Game::PVENetMessageBox>();
    Game::PVENetMessageBox* box = found.empty() ? nullptr : found.front();
    return box && box->gameObject().activeInHierarchy() ? box : nullptr;
}

// The last box shown, as a part of a reason.
std::string LastBox() {
    const std::string& shown = Game::HeadlessAnswers::LastShown();
    return shown.empty() ? std::string() : " (the last box: \"" + eng::log::Outside(shown, 200) + "\")";
}

Game::GNET::LobbyControl* Lobby() {
    Game::RoomNetworkManager* link = Game::RoomNetworkManager::Instance();
    return link ? link->LobbyControl.get() : nullptr;
}

// Why a stage card keeps the account out of a room, or empty when its room button takes it.
std::string CardRefusal(const Game::DayActivitySceneUI& card, int level) {
    const auto& scene = card.GetSceneStaticData();
    if (!scene) return "a card without a stage";
    const std::string id = eng::log::Outside(scene->ID, 40);
    if (!card.NetButton || !card.NetButton->gameObject().activeInHierarchy())
        return fmt::format("stage {} takes no rooms", id);
    // The entry checks refuse a level below the stage's, whatever the card shows.
    if (level < scene->MinLevel)
        return fmt::format("stage {} needs level {}, the account is level {}", id, scene->MinLevel, level);
    if (card.IsLocked()) return fmt::format("stage {} is not open to the account yet", id);
    return {};
}

// The first error a room link reported, as the cause of its close.
std::string LinkCloseCause(const std::string& report) {
    const auto after = [&report](std::string_view prefix) -> std::optional<std::string> {
        if (!report.starts_with(prefix)) return std::nullopt;
        return eng::log::Outside(report.substr(prefix.size()), 200);
    };
    if (report.empty() || report == "ReadData No Bytes Received") return "the room server closed the link";
    if (auto length = after("Read Data Retry Too Much:"))
        return fmt::format("the room server sent a frame of {} bytes, outside the limit of {} bytes", *length,
                           Net::FrameCodec::MaxPayloadLength);
    if (auto bytes = after("IndexOfByteInStream Retry:"))
        return fmt::format("the room server sent {} bytes without a frame marker", *bytes);
    if (auto text = after("ReadData Exception:")) {
        if (text->find("JSON") != std::string::npos || text->find("frame") != std::string::npos)
            return "the room server sent a frame that cannot be read (" + *text + ")";
        return "the link failed (" + *text + ")";
    }
    if (report == "CheckTime") return "the room server said nothing within the link's idle limit";
    return "the link ended (" + eng::log::Outside(report, 200) + ")";
}

std::string Clock(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace

std::string RoomResultLine(const RoomOutcome& o) {
    std::string line = "room result: ";
    if (!o.stage.empty()) line += "stage " + eng::log::Outside(o.stage, 40) + " ";
    switch (o.kind) {
    case RoomOutcome::Kind::Won:
        line += "won";
        break;
    case RoomOutcome::Kind::Lost:
        line += o.bossAlreadyDead ? "lost (the boss was already dead)" : "lost";
        break;
    case RoomOutcome::Kind::Refused:
    case RoomOutcome::Kind::None:
        line += "refused (" + eng::log::Outside(o.error.empty() ? std::string("no result") : o.error, 300) + ")";
        break;
    }
    if (!o.roomId.empty()) line += ", room " + eng::log::Outside(o.roomId, 40);
    if (o.kind != RoomOutcome::Kind::Won && o.kind != RoomOutcome::Kind::Lost) return line;
    std::string rewards;
    for (const auto& [item, count] : o.rewards)
        rewards += fmt::format("{}{} x{}", rewards.empty() ? "" : " + ", eng::log::Outside(item, 40), count);
    return line + fmt::format(", {} member{}, damage {} (this member), time {}, rewards {}", o.members.size(),
                              o.members.size() == 1 ? "" : "s", o.damage, Clock(o.gameSeconds),
                              rewards.empty() ? "none" : rewards);
}

// What each step waits for, for the reason of a road that cannot go on.
const char* const RoomRoad::kStepNames[] = {"the lobby's home screen",
                                            "the co-operative activity's stage page",
                                            "the stage card's room button",
                                            "the room list",
                                            "the create panel's confirm",
                                            "the keypad's confirm",
                                            "the room box",
                                            "the room battle",
                                            "the room result"};

RoomRoad::RoomRoad(Options options) : options_(options), linkEnd_(std::make_shared<std::optional<std::string>>()) {}

RoomRoad::~RoomRoad() = default;

void RoomRoad::Go(Step next) {
    step_ = next;
    stepSince_ = Frame();
    pressedAt_.reset();
}

bool RoomRoad::Press(eng::ui::Button* button, const char* what) {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
    if (pressedAt_ && Frame() - *pressedAt_ < kRepressFrames) return false;
    pressedAt_ = Frame();
    eng::log::Info("room play: pressing {}", what);
    return button->Press();
}

void RoomRoad::Refuse(const std::string& reason) {
    stopped_ = true;
    outcome_.kind = RoomOutcome::Kind::Refused;
    outcome_.error = reason;
    policy_.reset();
    monsters_.clear();
    Game::HeadlessAnswers::Stop(reason);
}

bool RoomRoad::WaitsOutside() const {
    if (stopped_) return false;
    switch (step_) {
    case Step::List:
        // A joiner waits for a room to be listed.
        return !options_.create;
    case Step::Box:
        // Every wait in the room but the box's own AI timer, which runs in game time, and the battle's load after
        // the start signal, which is the run's own.
        if (Game::RoomControl::Instance()) return false;
        return !(options_.create && options_.members <= 1 && !aiPressed_);
    case Step::Battle: {
        // Loaded, until the room server starts the fight (every member loaded).
        const Game::BattleStageControl* stage = battle_->Get();
        return !resultNoted_ && stage && !stage->IsGameStart;
    }
    default:
        return false;
    }
}

void RoomRoad::CardStep() {
    if (ScreenUp<Game::NetRoomListPanel>()) return Go(Step::List);
    auto* page = ScreenUp<Game::DayActivityPanel>();
    if (!page) return;
    if (pressedAt_) {
        // Pressed: the entry checks and the list's load follow; a card pressed again would open the list twice.
        return;
    }
    // The cards are made as the page's list fills, a frame or two after the page is up.
    if (page->SceneList.empty()) {
        if (Frame() - stepSince_ > kRepressFrames) Refuse("the co-operative activity offers no stage today");
        return;
    }
    if (page->ObjectMap.size() < page->SceneList.size() && Frame() - stepSince_ <= kRepressFrames) return;
    // The first card whose room button takes the account, as a player would pick.
    const int level = AccountLevel();
    std::string first;
    for (const auto& [index, card] : page->ObjectMap) {
        if (!card) continue;
        const std::string why = CardRefusal(*card, level);
        if (!why.empty()) {
            if (first.empty()) {
                first = why;
                if (card->GetSceneStaticData()) outcome_.stage = card->GetSceneStaticData()->ID;
            }
            continue;
        }
        outcome_.stage = card->GetSceneStaticData()->ID;
        Press(card->NetButton.Get(), "the stage card's room button");
        return;
    }
    Refuse("no co-operative stage is open to this account: " + (first.empty() ? "no stage card" : first));
}

void RoomRoad::ListStep() {
    auto* list = ScreenUp<Game::NetRoomListPanel>();
    if (!list) return;
    if (options_.create) {
        if (ScreenUp<Game::CreateNetScenePanel>()) return Go(Step::Create);
        Press(list->CreateRoomButton.Get(), "the room list's create button");
        return;
    }
    const auto& rooms = list->RoomDBInfoContainer;
    if (rooms && !rooms->Infos.empty() && rooms->Infos.front() && rooms->Infos.front()->_id) {
        roomId_ = *rooms->Infos.front()->_id;
        if (ScreenUp<Game::NetInputNumberPanel>()) return Go(Step::Keypad);
        Press(list->InputRoomIDButton.Get(), "the room list's room-number button");
        return;
    }
    // No room listed yet: the member who creates it may not have come so far. Waiting here has no frame bound
    // (the run's --timeout is the bound); the list is asked again at most once a wall second.
    stepSince_ = Frame();
    const auto now = WallClock::now();
    if (refreshedAt_ && now - *refreshedAt_ < kRefreshInterval) return;
    if (!list->RefreshButton || !list->RefreshButton->IsInteractable()) return;
    refreshedAt_ = now;
    list->RefreshButton->Press();
}

std::optional<std::string> RoomRoad::LobbyFailure() {
    if (*linkEnd_) return *linkEnd_;
    const Game::AccountManager* account = Account();
    if (account && account->MatchRoomManager && account->MatchRoomManager->RefusalCount() > refusalsAtConfirm_)
        return "the game server refused the room: " + eng::log::Outside(account->MatchRoomManager->LastRefusal(), 300);
    Game::RoomNetworkManager* link = Game::RoomNetworkManager::Instance();
    if (link && link->LobbyControl) {
        linkSeen_ = true;
        idleSince_ = Frame();
        // The room link's close reaches the road as it would a screen that waits in the room.
        if (!link->LobbyControl->DisconnectCallback)
            link->LobbyControl->DisconnectCallback = [end = std::weak_ptr(linkEnd_),
                                                      lobby = link->LobbyControl->weak_from_this()] {
                const auto held = end.lock();
                const auto control = lobby.lock();
                if (!held || !control) return;
                if (!control->JoinError.empty())
                    *held = "the room server refused the join: " + eng::log::Outside(control->JoinError, 200);
                else if (control->IsInRoom())
                    *held = "the room link closed in the lobby of room " +
                            eng::log::Outside(control->RoomInfo->ID, 40) + ": " + LinkCloseCause(control->CloseCause);
                else
                    *held = "the room link closed before the room server made a room: " +
                            LinkCloseCause(control->CloseCause);
            };
        return std::nullopt;
    }
    if (linkSeen_) return "the room link ended in the lobby";
    // Nothing under way (no link, no request, no connecting overlay): the flow ended without a room.
    const Game::WWWManager* www = Game::WWWManager::Instance();
    if (Game::ConnectionUI::IsShow() || (www && www->Pending() > 0)) idleSince_ = Frame();
    if (Frame() - idleSince_ < kIdleFrames) return std::nullopt;
    return "no room link was made" + LastBox();
}

void RoomRoad::BoxStep() {
    Game::StageEntry& entry = Game::ClientServices::Current().Get<Game::StageEntry>();
    if (battle_->Get() && entry.IsLoaded() && Game::RoomControl::Instance()) {
        Game::RoomControl* room = Game::RoomControl::Instance();
        if (room->RoomInfo) {
            outcome_.roomId = room->RoomInfo->ID;
            if (!room->RoomInfo->SceneID.empty()) outcome_.stage = room->RoomInfo->SceneID;
        }
        outcome_.members.clear();
        if (room->NetPlayerInfoMap)
            for (const auto& [id, member] : *room->NetPlayerInfoMap)
                outcome_.members.push_back(id);
        const auto level = entry.CurrentLevel();
        levelAtBattle_ = level ? level->LevelName : std::string();
        eng::log::Info("room play: the room battle is loaded ({} members)", outcome_.members.size());
        return Go(Step::Battle);
    }
    // The start signal has handed the room to the battle controller: the battle scene is on its way.
    if (Game::RoomControl::Instance()) return;
    if (auto failure = LobbyFailure()) return Refuse(*failure);
    Game::PVENetMessageBox* box = RoomBox();
    Game::GNET::LobbyControl* lobby = Lobby();
    if (!box || !lobby) return;
    if (lobby->RoomInfo) outcome_.roomId = lobby->RoomInfo->ID;
    const bool alone = options_.create && options_.members <= 1;
    if (alone && !aiPressed_) {
        // The box offers AI members once its rule lets it (the wait it counts in game time); never before.
        if (Press(ButtonOf(box->AIButton), "the room box's AI button")) {
            aiPressed_ = true;
            aiRepliesAtPress_ = lobby->AIReplies;
            eng::log::Info("room play: AI members asked for {:.2f} s after the wait began",
                           (Game::DeviceNow() - box->StartTime).TotalSeconds());
        }
        return;
    }
    if (alone) {
        // The AI members come as the answer to the AI button and then as members; an empty answer leaves this
        // member alone.
        if (lobby->AIReplies <= aiRepliesAtPress_) return;
        for (const auto& [id, account] : *lobby->AIAccountDataMap)
            if (!lobby->NetPlayerInfoMap->count(id)) return;
    }
    if (!readyPressed_ && Press(ButtonOf(box->ReadyButton), "the room box's ready")) {
        readyPressed_ = true;
        return;
    }
    // The master starts once the members it waits for are in and every member is ready (the start button shows).
    if (options_.create && box->GetRealPlayerCount() >= options_.members)
        Press(ButtonOf(box->StartGameButton), "the room box's start");
}

void RoomRoad::SampleMonsters() {
    Game::RoomControl* room = Game::RoomControl::Instance();
    if (!room) return;
    for (const auto& ref : room->MonsterList) {
        Game::CharacterControl* fighter = ref.Get();
        if (!fighter || !fighter->CharacterData) continue;
        const std::int64_t hp = std::max<std::int64_t>(0, fighter->CharacterData->NowHP());
        auto known = std::find_if(monsters_.begin(), monsters_.end(),
                                  [fighter](const MonsterHP& m) { return m.fighter.Get() == fighter; });
        if (known == monsters_.end()) {
            monsters_.push_back({eng::Ref<Game::CharacterControl>(fighter), fighter->CharacterData->MaxHP(), hp});
            continue;
        }
        known->max = std::max(known->max, fighter->CharacterData->MaxHP());
        known->lowest = std::min(known->lowest, hp);
    }
}

void RoomRoad::NoteResult() {
    const Game::PVEResult& result = *policy_->Result;
    resultNoted_ = true;
    outcome_.damage = result.BossDamage;
    outcome_.bossAlreadyDead = result.BossAlreadyDead;
    if (!result.Error.empty()) {
        outcome_.kind = RoomOutcome::Kind::Refused;
        outcome_.error = "the room server's end of the fight was refused: " + eng::log::Outside(result.Error, 200);
    } else {
        outcome_.kind = result.Win ? RoomOutcome::Kind::Won : RoomOutcome::Kind::Lost;
    }
    const Game::LevelDesignControl* level = Game::RoomPolicySupport::Level();
    if (level && level->StageTimeControl)
        outcome_.gameSeconds = static_cast<int>(level->StageTimeControl->GetFinishTime());
    outcome_.rewards.clear();
    if (const auto& reply = result.Result)
        for (const auto* list : {&reply->ItemList, &reply->FirstPassItemList, &reply->OneStarItemList,
                                 &reply->TwoStarItemList, &reply->ThreeStarItemList})
            for (const auto& item : *list)
                if (item) outcome_.rewards.emplace_back(item->StaticID(), item->Count);
    outcome_.roomDamage = 0;
    for (const MonsterHP& m : monsters_)
        outcome_.roomDamage += std::max<std::int64_t>(0, m.max - m.lowest);
    eng::log::Info("room play: the room server ended the fight ({}{})", result.Win ? "won" : "lost",
                   result.Error.empty() ? "" : ", error " + eng::log::Outside(result.Error, 200));
}

bool RoomRoad::EndSequenceDone() const {
    if (!policy_->ResultApplied) return false;
    if (outcome_.bossAlreadyDead) {
        // The box's OK goes back to the lobby; that box sends no end of the fight.
        const auto level = Game::ClientServices::Current().Get<Game::StageEntry>().CurrentLevel();
        return level && level->LevelName == Game::StageEntry::LobbySceneName && level->LevelName != levelAtBattle_;
    }
    // The result screen was closed by its own button, whose closing action sent the end of the fight.
    return policy_->GameOverSent && !ScreenUp<Game::CoGameResultPanel>() && !ScreenUp<Game::EndGameFailUIControl>();
}

void RoomRoad::BattleStep() {
    if (!policy_)
        if (Game::RoomControl* room = Game::RoomControl::Instance())
            policy_ = std::dynamic_pointer_cast<Game::PVEBattlePolicy>(room->BattlePolicy);
    if (!policy_ || !policy_->Result) {
        SampleMonsters();
        if (!Game::RoomNetworkManager::Instance()) Refuse("the room link closed during the battle");
        return;
    }
    if (!resultNoted_) NoteResult();
    if (policy_->ResultApplied && !appliedNoted_) {
        appliedNoted_ = true;
        eng::log::Info("room play: the result is applied to the account");
    }
    if (!EndSequenceDone()) return;
    outcome_.gameOverSent = policy_->GameOverSent;
    eng::log::Info("room play: the room battle's end sequence has run{}",
                   outcome_.gameOverSent ? " ({\"GOver\": 1} sent)" : " (the boss was already dead: no \"GOver\")");
    policy_.reset();
    monsters_.clear();
    Go(Step::Result);
}

void RoomRoad::AfterFrame() {
    if (stopped_ || step_ == Step::Result) return;
    if (step_ == Step::WaitHome) {
        if (!options_.create && !options_.sharedServer)
            return Refuse("a private room server cannot be joined: the embedded servers belong to this run alone; "
                          "share a devserver and a room server (scripts/room-battle starts them) and give every run "
                          "--server ADDRESS");
        if (!Game::ClientServices::Current().Get<Game::LobbyLinks>().HomeReady()) return;
        Go(Step::Activities);
    }
    // The room box and the battle wait for the room server and the other members, bounded by the run's --timeout.
    if (step_ != Step::Box && step_ != Step::Battle && Frame() - stepSince_ > kStepFrames)
        return Refuse(
            fmt::format("the screen after {} did not come up{}", kStepNames[static_cast<int>(step_)], LastBox()));
    switch (step_) {
    case Step::Activities: {
        // No lobby button leads to a co-operative activity's stage page (the activities lists leave them out):
        // the road opens the first one's page as the activity entries open theirs.
        if (ScreenUp<Game::DayActivityPanel>()) return Go(Step::Card);
        if (pressedAt_) return;
        const Game::AccountManager* account = Account();
        const Game::AccountData* data = account ? account->AccountData.get() : nullptr;
        const auto rows = Game::ActivityStaticData::GetStaticDatasByType(Game::ActivityStaticData::NetPVEType,
                                                                         data ? data->VersionControlInfo : "");
        if (rows.empty()) return Refuse("the design tables hold no co-operative activity");
        pressedAt_ = Frame();
        eng::log::Info("room play: opening the stage page of activity {}", eng::log::Outside(rows.front()->ID, 40));
        Game::DayActivityPanel::ShowPanel(rows.front(), nullptr);
        return;
    }
    case Step::Card:
        return CardStep();
    case Step::List:
        return ListStep();
    case Step::Create: {
        // Pressed once: the room server's answer opens the box (or its refusal ends the road).
        auto* create = ScreenUp<Game::CreateNetScenePanel>();
        const Game::AccountManager* account = Account();
        const std::uint64_t refusals =
            account && account->MatchRoomManager ? account->MatchRoomManager->RefusalCount() : 0;
        if (create && Press(create->ConfirmButton.Get(), "the create panel's confirm")) {
            refusalsAtConfirm_ = refusals;
            idleSince_ = Frame();
            Go(Step::Box);
        }
        return;
    }
    case Step::Keypad: {
        // Pressed once: a second join could reach a room that has started meanwhile.
        auto* keypad = ScreenUp<Game::NetInputNumberPanel>();
        if (!keypad || !keypad->CalculatorControl || !keypad->CalculatorControl->Output) return;
        keypad->CalculatorControl->Output->text = roomId_;
        const Game::AccountManager* account = Account();
        const std::uint64_t refusals =
            account && account->MatchRoomManager ? account->MatchRoomManager->RefusalCount() : 0;
        if (Press(keypad->ConfirmButton.Get(), "the keypad's confirm")) {
            refusalsAtConfirm_ = refusals;
            idleSince_ = Frame();
            Go(Step::Box);
        }
        return;
    }
    case Step::Box:
        return BoxStep();
    case Step::Battle:
        return BattleStep();
    case Step::WaitHome:
    case Step::Result:
        return;
    }
}

} // namespace app
