/*
 * Carries a fighter's statuses over the room as JSON. OnAddStatus and OnSerialize write records,
 * while OnDeserialize, OnCommand and OnRemoteReady all pass received ones to AddStatus. Times
 * cross as seconds left, so each side converts them with its own clock. A record that comes before
 * the fighter is complete waits in CacheStatuses until OnRemoteReady replays it.
 */
#include "rooms/GNetStatusCharacter.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "content/LocalizationText.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "presentation/BattleHUDControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/RoomControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

void GNetStatusCharacter::OnAddStatus(const StatusData& status) {
    nlohmann::ordered_json record = status.ToRoomJson(eng::Time::time());
    // The text copy must be taken first, because the record is moved into the package below.
    StatusPackage.push_back(record.dump());
    nlohmann::ordered_json package = CreatePackage();
    package[DataKey] = std::move(record);
    SendToRoom(package);
}

nlohmann::ordered_json GNetStatusCharacter::OnSerialize() {
    nlohmann::ordered_json package = CreatePackage();
    nlohmann::ordered_json statuses = nlohmann::ordered_json::array();
    const auto* net = gameObject().GetComponent<GNetCharacter>();
    const CharacterControl* fighter = net ? net->CharacterControl.Get() : nullptr;
    // Without a fighter or its data the array stays empty but is still written, so the receiver
    // finds a valid list with nothing to apply.
    if (fighter && fighter->CharacterData) {
        const double now = eng::Time::time();
        for (const auto& [stackType, status] : fighter->CharacterData->StatusMap)
            if (status) statuses.push_back(status->ToRoomJson(now));
    }
    package[DatasKey] = std::move(statuses);
    return package;
}

void GNetStatusCharacter::OnDeserialize(const nlohmann::ordered_json& inData) {
    eng::log::Info("Status OnDeserialize: {}", inData.dump());
    const auto found = inData.find(DatasKey);
    if (found == inData.end() || !found->is_array()) return;
    for (const auto& record : *found)
        if (record.is_object()) AddStatus(record);
}

void GNetStatusCharacter::OnCommand(const nlohmann::ordered_json& inData) {
    // The tip and the status record are handled independently, so one command may carry both. A
    // tip is dropped when its row, the fighter, the stage or the HUD is missing; unlike a record,
    // it is not kept for later.
    if (const auto tip = inData.find(ImmunologyKey); tip != inData.end()) {
        const auto row = StatusStaticData::GetStaticData(tip->get<std::string>());
        const auto* net = gameObject().GetComponent<GNetCharacter>();
        CharacterControl* fighter = net ? net->CharacterControl.Get() : nullptr;
        BattleStageControl* stage = BattleStageControl::Instance();
        if (row && fighter && stage && stage->BattleHUDControl)
            stage->BattleHUDControl->OnShowHitText(
                LocalizationText::GetFormat(CharacterStatusControl::ImmunityTipsKey, row->ShowTextString()), fighter);
    }
    if (const auto record = inData.find(DataKey); record != inData.end() && record->is_object()) AddStatus(*record);
}

void GNetStatusCharacter::OnRemoteReady() {
    std::vector<std::string> kept;
    // AddStatus appends to CacheStatuses again if the fighter is still incomplete. Looping over a
    // swapped-out list keeps that append from invalidating the iteration.
    kept.swap(CacheStatuses);
    for (const auto& record : kept)
        AddStatus(nlohmann::ordered_json::parse(record));
}

void GNetStatusCharacter::AddStatus(const nlohmann::ordered_json& inRecord) {
    // Without a live room the record is dropped, not cached.
    if (inRecord.is_null() || !RoomControl::Instance()) return;
    const auto* net = gameObject().GetComponent<GNetCharacter>();
    CharacterControl* fighter = net ? net->CharacterControl.Get() : nullptr;
    if (!fighter || !fighter->CharacterData || !fighter->CharacterStatusControl) {
        CacheStatuses.push_back(inRecord.dump());
        return;
    }
    nlohmann::ordered_json record = inRecord;
    if (const auto left = record.find(StatusData::EndTime_Key);
        left != record.end() && left->is_number() && left->get<double>() < 0) {
        eng::log::Error("room: status {} for {} has {} s left; read as 0", record.value("StatusStaticID", ""),
                        NetObjectID(), left->get<double>());
        *left = 0;
    }
    const std::shared_ptr<StatusData> status = StatusData::FromRoomJson(record, eng::Time::time());
    if (!status) return;
    const auto row = status->StatusStaticData();
    if (!row) throw std::runtime_error("not exist  Status ID :" + status->StatusStaticID);
    if (!status->NetSourceObjID.empty())
        if (GNetCharacter* source = RoomControl::GetCharacterByObjectID(status->NetSourceObjID))
            status->SourceCharacter.Reset(source->CharacterControl.Get());
    auto& map = fighter->CharacterData->StatusMap;
    const auto held = map.find(row->STACK_TYPE);
    // Only the missing stacks are added, each from its own copy of the status. With 2 stacks held
    // and a record of 5, i runs 2, 3, 4 and makes three adds; a record of 2 or fewer makes none.
    const int stacks = held != map.end() && held->second ? held->second->StackCount : 0;
    for (int i = stacks; i < status->StackCount; ++i)
        fighter->CharacterStatusControl->DirectAddStatus(std::make_shared<StatusData>(*status));
    // Stored after the adds, so the received object replaces whatever the slot held, even when its
    // stack count is lower than before. The next record of this stack type is compared with the
    // count in this slot.
    map[row->STACK_TYPE] = status;
}

} // namespace Game
