/*
 * Fills a ranking row with either a guild member or a whole guild, through two SetData overloads
 * that write to the same widgets. Each overload shows its own kind of picture and hides the
 * other's, so a row can change from one kind to the other. Member names and heads come from
 * GuildManager's member list, ranks from the rankings held by GuildActivityQuestManager.
 */
#include "guilds/ui/GuildActivityQuestRankItem.h"

#include <string>
#include <vector>

#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "content/DataTable.h"
#include "content/PublicVariableStaticData.h"
#include "core/widgets/IconAsyncControl.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildActivityQuestGuildRankData.h"
#include "guilds/data/GuildActivityQuestMemberRankData.h"
#include "guilds/data/GuildActivityQuest_GuildInfo.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "guilds/data/GuildData.h"
#include "guilds/ui/GuildActivityQuestUIPanel.h"
#include "guilds/ui/GuildPanel.h"
#include "social/data/HeadPicStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildActivityQuestRankItem, ENG_LISTED_FIELDS(GC_GUILD_ACTIVITY_QUEST_RANK_ITEM_FIELDS))

namespace {

void SetText(eng::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void ShowRankImage(eng::ui::Image* image, bool on) {
    if (image) image->gameObject().SetActive(on);
}

} // namespace

void GuildActivityQuestRankItem::SetData(const std::shared_ptr<GuildActivityQuest_MemberInfo>& inData) {
    const GuildManager* guilds = Manager<GuildManager>();
    const GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    if (!inData || !guilds || !guilds->GuildMembers) return;
    std::shared_ptr<AccountInfo> account;
    // The score entry holds just the account id, so name and head picture are looked up in the
    // member list. Null entries are skipped.
    for (const auto& entry : guilds->GuildMembers->Accounts)
        if (entry && entry->ID() == inData->AID) account = entry;
    // A score whose account is not in the member list hides the whole row. A later successful fill
    // does not activate it again here; that is up to the caller.
    if (!account) {
        gameObject().SetActive(false);
        return;
    }
    SetText(Name.Get(), account->Name);
    // Made on the first fill by whichever overload runs first, then kept, so all loads of this row
    // share one guard.
    if (!_IconGuard) _IconGuard = std::make_shared<IconAsyncControl>();
    if (const auto head = HeadPicStaticData::GetStaticData(account->HeadPic))
        IconAsyncControl::LoadIcon(head->IconFullName(), HeadIcon.Get(), _IconGuard);
    ShowRankImage(HeadIcon.Get(), true);
    ShowRankImage(GuildIcon.Get(), false);
    ShowRankImage(GuildFrame.Get(), false);
    ShowRankImage(GuildColor.Get(), false);
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // method.
    const auto& ranking = manager ? manager->GuildActivityQuestRankData : nullptr;
    // Without a ranking the row shows rank 1.
    SetText(RankText.Get(), std::to_string(ranking ? ranking->RankOf(inData->Score) : 1));
    // Finished quests over the configured count: 3 of 10 reads "3/10".
    SetText(Count.Get(), std::to_string(inData->QuestCount) + "/" +
                             std::to_string(PublicVariableStaticData::GuildActivityQuestCount()));
    SetText(Score.Get(), std::to_string(inData->Score));
}

void GuildActivityQuestRankItem::SetData(const std::shared_ptr<GuildActivityQuest_GuildInfo>& inData) {
    const GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    if (!inData || !manager || !manager->GuildActivityQuestGuildRankData) return;
    ShowRankImage(HeadIcon.Get(), false);
    ShowRankImage(GuildIcon.Get(), true);
    ShowRankImage(GuildFrame.Get(), true);
    ShowRankImage(GuildColor.Get(), true);
    std::string name = inData->GName;
    std::string icon = inData->GIcon;
    // Compares pointers, not ids: the player's own guild is recognised only when the caller passes
    // the very object the manager holds. Its name and icon then come from the current guild data,
    // and RankText is left as it was, so the caller has to set the rank.
    if (inData == manager->GuildActivityQuest_GuildInfo) {
        const auto guild = GuildPanel::GuildData();
        name = guild ? guild->GuildName : std::string();
        icon = guild ? guild->Icon : std::string();
    } else {
        SetText(RankText.Get(), std::to_string(manager->GuildActivityQuestGuildRankData->RankOf(inData->Score)));
    }
    SetText(Name.Get(), name);
    if (!_IconGuard) _IconGuard = std::make_shared<IconAsyncControl>();
    const std::vector<std::string> parts = DataTable::SplitList(icon, '-');
    eng::ui::Image* images[] = {GuildIcon.Get(), GuildFrame.Get(), GuildColor.Get()};
    // Same order as in the icon string: sign, frame, background. The bound of 3 keeps extra parts
    // from running past the array.
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i)
        if (images[i]) IconAsyncControl::LoadIcon(std::string("Icon/Guild/") + parts[i], images[i], _IconGuard);
    // Guild rows show no quest count; clearing it removes what a member fill may have left.
    SetText(Count.Get(), std::string());
    SetText(Score.Get(), std::to_string(inData->Score));
}

} // namespace Game
