/*
 * Fills a room row's three labels from a room record that the row goes on holding; a label that
 * was not bound is skipped.
 */
#include "challenges/RoomDBInfoUI.h"

#include <string>
#include <utility>

#include "content/LocalizationText.h"
#include "progression/SceneStaticData.h"
#include "rooms/RoomDBInfo.h"

namespace Game {

ENG_RECORD_DEFINE(RoomDBInfoUI, ENG_LISTED_FIELDS(GC_ROOM_DB_INFO_UI_FIELDS))

void RoomDBInfoUI::SetRoomDBInfo(std::shared_ptr<Game::RoomDBInfo> inInfo) {
    _RoomDBInfo = std::move(inInfo);
    const RoomDBInfo* room = _RoomDBInfo.get();
    const auto scene = room ? room->SceneStaticData() : nullptr;
    if (RoomID) RoomID->text = room ? room->_id.value_or("") : "";
    if (SceneName) SceneName->text = scene ? LocalizationText::Get(scene->Name) : "";
    // A room whose scene row is not found still shows its members, over a limit of 0: three
    // players read "3/0".
    if (PlayerCount)
        PlayerCount->text =
            room ? std::to_string(room->Players.size()) + "/" + std::to_string(scene ? scene->PeopleCan : 0) : "";
}

} // namespace Game
