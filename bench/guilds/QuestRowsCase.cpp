// BM_GuildActivityQuestRows of bench_guild_activity_quest_rows (see there).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/model/GameControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/data/GuildActivityQuestData.h"
#include "guilds/data/GuildActivityQuestStaticData.h"
#include "guilds/data/GuildActivityQuest_GuildInfo.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "guilds/data/GuildData.h"
#include "guilds/ui/GuildActivityQuestItem.h"
#include "guilds/ui/GuildActivityQuestUIPanel.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "support/client/BattlePlayTest.h"

namespace {

// Prepares a client whose account is in a guild, clones 200 quest rows from the page's template
// and times one client tick per iteration. Build runs first and once: it loads the quest tables,
// fills in the account and guild data, and only then makes the rows that show them. The row count
// sets both how many quests are made and how the time per row is worked out.
constexpr int kRows = 200;

// The play tests' client with an account in a guild and the page's rows cloned from its template.
class QuestRows final : public gc_test::BattlePlayTest {
public:
    // Returns false as soon as the account manager, the template or a row's component is not
    // found; the benchmark then reports an error instead of timing an incomplete page.
    bool Build() {
        // Quest rows of a kept kind (74) and of an account-derived kind (8).
        Game::QuestStaticData::InitStaticData(
            "ID,MainType,TypeString,SortValue,Type,Value,Value2,GuideCondition_Stage,Condition,PreTasks,Title,Info,"
            "Days,Icon,Drop,VersionControl\n"
            "701,3,UI_Quest_Guild,1,74,20,0,,>=,0,T701,Info701,0,Quest_Guild,DROP_START,\n"
            "702,3,UI_Quest_Guild,2,8,5,0,,>=,0,T702,Info702,0,Quest_Role,DROP_START,\n",
            true);
        // QuestID links to the table above: activities 1 and 9 show quest 701, of the kept kind,
        // and activity 2 shows 702, of the account-derived kind.
        Game::GuildActivityQuestStaticData::InitStaticData(
            "ID,Name,QuestID,Level,Type,Weight,Score,GuildScore,VersionControl\n"
            "1,A,701,3,0,1,5,10,\n2,B,702,2,0,1,5,10,\n9,G,701,5,1,1,0,0,\n",
            true);
        Game::AccountManager* account = Game::GameControl::HeldAccountManager();
        if (!account || !account->GuildActivityQuestManager) return false;
        // Account data the fixture already made is kept; only what is absent is created.
        if (!account->AccountData) account->AccountData = std::make_shared<Game::AccountData>();
        auto& data = *account->AccountData;
        if (!data.Info) data.Info = std::make_shared<Game::AccountInfo>();
        data.Info->Guild = "G1";
        data.Guild = std::make_shared<Game::GuildData>();
        data.Guild->_id = "G1";
        data.Guild->Icon = "Guild_Sign_01-Guild_Frame_01-Guild_Bg_01";
        auto guild = std::make_shared<Game::GuildActivityQuest_GuildInfo>();
        guild->NowQuest = std::make_shared<Game::GuildActivityQuestData>(9);
        auto member = std::make_shared<Game::GuildActivityQuest_MemberInfo>();
        member->NowQuest = std::make_shared<Game::GuildActivityQuestData>(2);
        account->GuildActivityQuestManager->GuildActivityQuest_GuildInfo = guild;
        account->GuildActivityQuestManager->GuildActivityQuest_MemberInfo = member;
        // The first two rows share their quest objects with the manager's guild and member info.
        // The loop below adds 198 separate objects of activity 1 to reach 200.
        std::vector<std::shared_ptr<Game::GuildActivityQuestData>> quests{guild->NowQuest, member->NowQuest};
        while (static_cast<int>(quests.size()) < kRows)
            quests.push_back(std::make_shared<Game::GuildActivityQuestData>(1));

        const auto tpl = eng::Resources::LoadTemplate(Game::GuildActivityQuestUIPanel::Name);
        if (!tpl) return false;
        // The page's row template, outside the page (its own refill and queries are not measured).
        eng::GameObject* page = eng::Instantiate(*tpl);
        eng::GameObject* rowTemplate = page ? page->Find("QuestList/QuestItem") : nullptr;
        if (!rowTemplate) return false;
        eng::GameObject* parent = eng::GameObject::Create("Rows");
        // Moved out before the page is switched off, so that the template and its clones sit under
        // a parent that stays active.
        rowTemplate->SetParent(parent, false);
        page->SetActive(false);
        for (const auto& quest : quests) {
            eng::GameObject* row = eng::Instantiate(*rowTemplate, parent);
            row->SetActive(true);
            auto* item = row->GetComponent<Game::GuildActivityQuestItem>();
            if (!item) return false;
            item->SetData(quest);
        }
        // Lets the new rows run through their first ticks before the timing starts.
        Tick(2);
        return true;
    }
    void Frame() { Tick(1); }

private:
    // The fixture requires a test body, but the benchmark calls Build and Frame itself, so it
    // stays empty.
    void TestBody() override {}
};

void BM_GuildActivityQuestRows(benchmark::State& state) {
    QuestRows rows;
    if (!rows.Build()) {
        state.SkipWithError("the rows could not be built");
        return;
    }
    for (auto _ : state)
        rows.Frame();
    // An inverted rate gives the time per row: a frame of 1 ms over 200 rows reports 5
    // microseconds.
    state.counters["per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GuildActivityQuestRows)->Unit(benchmark::kMicrosecond);

} // namespace
