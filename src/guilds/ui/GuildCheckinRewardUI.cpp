/*
 * Puts one check-in tier on screen by turning its static record into a formatted count line and a
 * list of reward items.
 */
#include "guilds/ui/GuildCheckinRewardUI.h"

#include <utility>

#include "account/data/AccountData.h"
#include "content/LocalizationText.h"
#include "guilds/data/GuildCheckinRewardStaticData.h"
#include "guilds/ui/GuildPanel.h"
#include "items/ui/widgets/ItemListUIControl.h"

namespace Game {

ENG_RECORD_DEFINE(GuildCheckinRewardUI, ENG_LISTED_FIELDS(GC_GUILD_CHECKIN_REWARD_UI_FIELDS))

void GuildCheckinRewardUI::SetReward(std::shared_ptr<GuildCheckinRewardStaticData> inReward) {
    _Reward = std::move(inReward);
    // A null tier is stored, but the previous text and items stay; hiding unused rows is left to
    // GuildCheckinRewardPanel.
    if (!_Reward) return;
    if (Info) Info->text = LocalizationText::GetFormat("UI_Guild_CheckinRewardInfo", _Reward->Count);
    if (!ItemListUIControl) return;
    const AccountData* data = AccountRecord();
    const std::string version = data ? data->VersionControlInfo : "";
    ItemListUIControl->SetItems(_Reward->ShowRewardItems(version));
}

} // namespace Game
