/*
 * Paints one room-member row from a NetPlayerInfo. The row keeps a share of the member and copies
 * its values into whichever widgets were bound, so templates lacking some of them can use the same
 * code.
 */
#include "challenges/ui/NetPlayerItem.h"

#include <utility>

#include "character/data/CharacterStaticData.h"
#include "content/LocalizationText.h"
#include "items/ItemIconControl.h"
#include "rooms/data/NetPlayerInfo.h"
#include "social/AccountSubInfoUI.h"

namespace Game {

ENG_RECORD_DEFINE(NetPlayerItem, ENG_FIELD(IsAskMode), ENG_LISTED_FIELDS(GC_NET_PLAYER_ITEM_FIELDS))
ENG_RECORD_DEFINE(NetRoomInfoItem, ENG_LISTED_FIELDS(GC_NET_ROOM_INFO_ITEM_FIELDS))

void NetPlayerItem::SetNetPlayerInfo(std::shared_ptr<Game::NetPlayerInfo> inInfo) {
    if (!inInfo) return;
    _NetPlayerInfo = std::move(inInfo);
    const NetPlayerInfo& member = *_NetPlayerInfo;
    if (Name) Name->text = member.Name;
    if (Lv) Lv->text = std::to_string(member.Level);
    if (RoomMaster) RoomMaster->SetActive(member.IsMaster);
    if (IsAI) IsAI->SetActive(member.IsAI);
    // The wording is picked here and not updated later, so IsAskMode has to be set before the
    // member is passed in.
    if (WaitingMessage)
        WaitingMessage->text =
            IsAskMode ? LocalizationText::Get(member.ResponseRoom ? "UI_Room_Ask_OK" : "UI_Room_Asking") : "";
    if (IsReady) IsReady->SetActive(member.IsReady);
    // The first role stands for the whole team; with no roles, or no static row for the first one,
    // the picture stays as it was.
    if (RoleImage && !member.RoleIDs.empty())
        if (const auto row = CharacterStaticData::GetStaticData(member.RoleIDs.front()))
            ItemIconControl::GetIconSrpite(row->RoleImage, RoleImage.Get());
    AccountSubInfoUI::SetHeadIcon(member.HeadPic, member.HeadFrame, Icon.Get(), HeadFrame.Get());
}

} // namespace Game
