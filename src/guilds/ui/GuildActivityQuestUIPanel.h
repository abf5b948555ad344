#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"

namespace Game {

class GuildActivityQuestData;
class GuildActivityQuestGuildRankData;
class GuildActivityQuest_GuildInfo;
class GuildActivityQuest_MemberInfo;
class GuildActivityQuestItem;
class GuildActivityQuestManager;
class GuildActivityQuestMemberRankData;
class GuildActivityQuestRankItem;
class ItemData;
class ItemListUIControl;

// The guild activity quest page of the guild panel: the guild's quest, the member's quest and the quests on offer,
// the selected quest's details and buttons, both scores, the member's quest count, a countdown to the activity's
// end and two rankings (the guild's members, all guilds). It shows only while the activity is current. Forced
// queries of the records and of the world ranking are at least _UpdateCD seconds of device time apart; between
// them the held copies are shown.
class GuildActivityQuestUIPanel final : public Panel<GuildActivityQuestUIPanel> {
public:
    static constexpr const char* Name = "UI/Guild/GuildActivityQuest/GuldActivityQuestPanel";
    static constexpr const char* NotLeaderText = "不是會長";
    static constexpr const char* NoQuestText = "沒有進行中的任務";
    static constexpr const char* CompletedText = "任務已完成，不可放棄";

    enum class eRankType { Guild = 0, World = 1 };

#define GC_GUILD_ACTIVITY_QUEST_UI_PANEL_FIELDS(F)                                                                     \
    F(eng::Ref<eng::ui::RecyclingList>, QuestList, RankList)                                                           \
    F(eng::Ref<eng::GameObject>, QuestItem, RankItem, InfoObject, MemberAddScoreObject, GetQuestButton,                \
      ResetQuestButton, ReceiveQuestButton, GiveUpQuestButton, NotFinishButton, ShowRewardButton)                      \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)                                                            \
    F(eng::Ref<Game::GuildActivityQuestRankItem>, SelfGuildActivityQuestRankItem)                                      \
    F(eng::Ref<eng::ui::Text>, TimeText, QuestCountText, QuestInfoText, GuildScore, MemberScore, ProgressText,         \
      GuildAddScore, MemberAddScore)                                                                                   \
    F(eng::Ref<eng::ui::Image>, ProgressImage)                                                                         \
    F(eng::Ref<eng::ui::Toggle>, GuildRankToggle, WorldRankToggle)
    ENG_DECLARE_FIELDS(GC_GUILD_ACTIVITY_QUEST_UI_PANEL_FIELDS)

    eRankType _eRankType = eRankType::Guild;
    // Device seconds (real time) when each forced query is next due; now at creation.
    double _NextGuildInfoUpdataTime = 0;
    double _NextRankingUpdataTime_Guild = 0;
    double _NextRankingUpdataTime_World = 0;
    float _UpdateCD = 20.0f;
    // The activity's end on the game clock; computed once, on the first frame with the records.
    eng::DateTime _EndTime = eng::DateTime::MinValue;
    std::vector<std::shared_ptr<Game::GuildActivityQuestData>> _GuildActivityQuestDataList;
    std::shared_ptr<Game::GuildActivityQuestData> _GuildActivityQuestData;

    bool WantsUpdate() const override {
        return true;
    }
    void OnEnable() override;
    void Update() override;

    // Re-reads both records (forced when due) and rebuilds the list, then the ranking shown.
    void SetData();
    void RefreshRankData();
    void OnTab_GuildRank(bool isOn);
    void OnTab_WorldRank(bool isOn);
    void DisplayItem(eng::GameObject& cell, int index);
    void DisplayRank(eng::GameObject& cell, int index);
    void OnQuestItemClick(GuildActivityQuestItem& inItem);
    void RefreshQuestInfo();
    void RefreshMemberInfo();

    void OnResetQuest();
    void OnGetQuest();
    void OnReceiveQuest();
    void OnGiveUpQuest();
    void OnShowReward();

    // The activity row of the page is among the current activities.
    static bool IsActivityOpen();
    // Whether the quest is the held guild record's quest or the held member record's quest (same record object).
    static bool IsGuildQuest(const GuildActivityQuestData* inQuest);
    static bool IsMemberQuest(const GuildActivityQuestData* inQuest);
    // The quest row's target: Value2 when above 0, else Value; 0 without a row.
    static int Target(const GuildActivityQuestData& inQuest);
    // "value/target" and value / target (0 for a target of 0) into the text and the fill.
    static void ShowProgress(eng::ui::Text* inText, eng::ui::Image* inFill, int inValue, int inTarget);
    // Recomputes the member's quest value when its kind is derived from the account's state.
    static void RecomputeMemberQuest(GuildActivityQuestData& inQuest);

protected:
    void OnAwake() override;

private:
    void QueryMemberRecord(bool forced, const std::shared_ptr<GuildActivityQuest_GuildInfo>& guild);
    void OnMemberRecord(const std::shared_ptr<GuildActivityQuest_MemberInfo>& member);
    void OnRecords();
    void ShowRankCount(std::size_t count);
    bool ShowWorldRanking(const std::shared_ptr<GuildActivityQuestGuildRankData>& ranking);
    void QueryOwnGuildRow(const std::shared_ptr<GuildActivityQuestGuildRankData>& ranking);
    void ShowOwnGuildRow(int rank, const std::shared_ptr<GuildActivityQuest_GuildInfo>& guild);
    void ShowMemberRanking(const std::shared_ptr<GuildActivityQuestMemberRankData>& ranking);
    void OnQuestChanged();
    void OnQuestResolved(int guildScore, const std::shared_ptr<std::vector<std::shared_ptr<ItemData>>>& items);
    void ClearSelectMarks();
    void ShowBox(const std::string& inText);
};
ENG_RECORD_DECLARE(GuildActivityQuestUIPanel)
ENG_REGISTER_COMPONENT(GuildActivityQuestUIPanel)

} // namespace Game
