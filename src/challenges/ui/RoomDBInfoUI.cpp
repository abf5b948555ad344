/*
 * Draws one room of a list as a row of texts and member heads, and joins that room when the button
 * is pressed. Awake binds the widgets and makes the heads, then draws whatever room was set
 * before; SetRoomDBInfo draws a new one. Both setters write SceneName, so the later call decides
 * which scene is named, while joining goes by the held room alone.
 */
#include "challenges/ui/RoomDBInfoUI.h"

#include <string>
#include <utility>

#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "engine/assets/Instantiate.h"
#include "guilds/data/PVEBossInfo.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/MatchRoomControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/data/RoomDBInfo.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(RoomDBInfoUI, ENG_LISTED_FIELDS(GC_ROOM_DB_INFO_UI_FIELDS))

void RoomDBInfoUI::Awake() {
    eng::BindByPath(*this);
    if (JoinButton) eng::ui::Listen(*JoinButton, *this, &RoomDBInfoUI::OnJoinRoom);
    AccountSubInfoUIs.clear();
    if (HeadTemplate) {
        eng::GameObject& source = HeadTemplate->gameObject();
        eng::GameObject* parent = source.parent() ? source.parent() : &gameObject();
        // A row copied from a readied row already holds its copies: they are counted, not made again.
        for (eng::GameObject* child : parent->Children())
            if (auto* head = child->GetComponent<AccountSubInfoUI>()) AccountSubInfoUIs.emplace_back(head);
        // The template counts too when it sits under this parent, so a row with just the template
        // gets PVECount - 1 copies.
        while (static_cast<int>(AccountSubInfoUIs.size()) < MatchRoomManager::PVECount) {
            auto* head = eng::Instantiate(source, parent)->GetComponent<AccountSubInfoUI>();
            // A copy without the widget would never make the list longer, so the loop has to end
            // here.
            if (!head) break;
            AccountSubInfoUIs.emplace_back(head);
        }
    }
    // A room given before Awake may have met unbound widgets and no heads, so it is drawn again.
    SetRoomDBInfo(_RoomDBInfo);
}

void RoomDBInfoUI::SetRoomDBInfo(std::shared_ptr<Game::RoomDBInfo> inInfo) {
    _RoomDBInfo = std::move(inInfo);
    const RoomDBInfo* room = _RoomDBInfo.get();
    const auto scene = room ? room->SceneStaticData() : nullptr;
    if (RoomID) RoomID->text = room ? room->_id.value_or("") : "";
    if (SceneName) SceneName->text = scene ? LocalizationText::Get(scene->Name) : "";
    if (PlayerCount)
        PlayerCount->text =
            room ? std::to_string(room->Players.size()) + "/" + std::to_string(scene ? scene->PeopleCan : 0) : "";
    if (!room) return;
    for (std::size_t i = 0; i < AccountSubInfoUIs.size(); ++i) {
        AccountSubInfoUI* head = AccountSubInfoUIs[i].Get();
        if (!head) continue;
        // With two members, heads 0 and 1 are shown and filled, and later heads have their picture
        // hidden.
        const bool held = i < room->Players.size();
        if (head->HeadPic) head->HeadPic->gameObject().SetActive(held);
        if (held) head->SetAccountInfo(room->Players[i]);
    }
}

void RoomDBInfoUI::SetPVERoomDBInfo(std::shared_ptr<Game::PVEBossInfo> inInfo) {
    _PVEBossInfo = std::move(inInfo);
    const auto scene = _PVEBossInfo ? SceneStaticData::GetStaticData(_PVEBossInfo->Scene) : nullptr;
    if (SceneName) SceneName->text = scene ? LocalizationText::Get(scene->Name) : "";
}

void RoomDBInfoUI::OnJoinRoom() {
    if (!_RoomDBInfo || !_RoomDBInfo->_id || _RoomDBInfo->_id->empty()) return;
    // The callback holds its own copy of the id, so the room joined is the one pressed even if the
    // row is refilled before the check answers.
    ClientServices::Current().Get<StageEntry>().CheckLimit(_RoomDBInfo->SceneStaticData(), "", 1,
                                                           [roomId = *_RoomDBInfo->_id](bool pass) {
                                                               if (pass) MatchRoomControl::ProcessJoinRoom(roomId);
                                                           });
}

} // namespace Game
