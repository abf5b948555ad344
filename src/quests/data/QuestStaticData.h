#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One quest row ("StaticData/Quest"): daily quests, achievements, story, event, carnival, guild activity and the two
// new-account sets. `Type` is a quest kind (QuestManager::QuestType); the row's target is Value2 when that is above
// 0 (Value then names the key or threshold that counts), else Value.
class QuestStaticData {
public:
    enum class MainQuestType {
        Normal = 0,
        Drama = 1,
        Carnival = 2,
        GuildActivity = 3,
        Activity = 4,
        NewAccount = 5,
        NewAccountAdvance = 6
    };
    static constexpr std::string_view IconPath = "Icon/Quest/";

    int ID = 0;
    MainQuestType MainType = MainQuestType::Normal;
    std::string TypeString;
    int SortValue = 0;
    int Type = 0;
    int Value = 0;
    int Value2 = 0;
    std::string GuideCondition_Stage;
    // "==", ">=" or "<="; any other text never completes the quest.
    std::string Condition = ">=";
    int PreTasks = 0;
    std::string Title;
    std::string Info;
    // Above 0: a daily quest.
    int Days = 0;
    std::string Icon;
    std::string Drop;
    // Feature-switch ids joined by "-" (carnival rows carry their carnival version text here instead).
    std::string VersionControl;

    // Value2 when above 0, else Value.
    int Target() const { return Value2 > 0 ? Value2 : Value; }
    // Every non-empty "-"-separated part of VersionControl is an integer whose bit is set in the switch bit string
    // (Base64); a part that is not an integer fails whatever the bits. An empty VersionControl passes.
    bool CheckVersion(std::string_view versionInfo) const;
    // The row of PreTasks, or null.
    std::shared_ptr<QuestStaticData> GetPreTaskStaticData() const;
    std::string TitleName() const;
    std::string IconFullName() const { return std::string(IconPath) + Icon; }
    bool IsNonAccumulateQuest() const { return IsSetKind(Type); }
    // A counted or set kind whose pre-task is of the same kind, on a lasting quest that is not a damage rate: the
    // quest carries its pre-task's progress on.
    bool IsNeedInheritPreTask() const;

    // The kinds whose value the client computes from the account (the server stores none).
    static bool IsClientComputedKind(int kind);
    // The kinds a report sets rather than adds to.
    static bool IsSetKind(int kind);

    // Reads the table unless it holds rows and the read is not forced; a later row of an id replaces the earlier.
    static void InitStaticData(std::string_view text, bool force);
    // The row of the id, or null.
    static std::shared_ptr<QuestStaticData> GetQuestStaticData(int id);
    // The rows in table order.
    static const std::vector<std::shared_ptr<QuestStaticData>>& StaticDataMap();
    // The rows that pass CheckVersion with the switch bit string.
    static std::vector<std::shared_ptr<QuestStaticData>> GetAllQuests(std::string_view versionInfo);
    // Rows of MainType Activity, without a switch test.
    static std::vector<std::shared_ptr<QuestStaticData>> GetAllActivityQuest();
    // Carnival rows whose VersionControl is exactly the version text.
    static std::vector<std::shared_ptr<QuestStaticData>> GetAllCarnivalQuest(std::string_view version);
    static std::vector<std::shared_ptr<QuestStaticData>> GetAllQuestsByType(int kind);
    // Rows of either new-account set.
    static std::vector<std::shared_ptr<QuestStaticData>> GetAllNewAccountQuests();
    // Rows that pass CheckVersion and are not daily: the achievement total.
    static int GetAllAchievementCount(std::string_view versionInfo);
};
ENG_ENUM(QuestStaticData::MainQuestType, Normal, Drama, Carnival, GuildActivity, Activity, NewAccount,
         NewAccountAdvance)
ENG_RECORD_DECLARE(QuestStaticData)

} // namespace Game
