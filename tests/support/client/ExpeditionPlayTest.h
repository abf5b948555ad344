#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "challenges/ExpeditionBattleControl.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/data/ExpeditionData.h"
#include "challenges/ui/ExpeditionResultPanel.h"
#include "character/data/RoleData.h"
#include "combat/CharacterControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "net/http/WWWManager.h"
#include "progression/StageControl.h"
#include "progression/StageManager.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"
#include "support/client/KnownAccountPlayTest.h"

namespace gc_test {

// Expedition fights of the known account against the in-process development server: a run of the test's own is
// held as the expedition manager's (its current stage's stored team and the carried damage of both sides), the
// server's run is put on the same stage, and the stage's scene is entered past its start prompt. The test reads the
// fight's rule component, the fighters, the boxes and the server's journal of "StageHandler.EndGame".
class ExpeditionPlayTest : public KnownAccountPlayTest {
protected:
    // One role of the opposing team: its character and its carried damage rate (none: unhurt).
    struct Opponent {
        std::string character;
        int carried = -1;
    };

    ~ExpeditionPlayTest() override { eng::Resources::ClearMemoryAssets(); }

    // A run at the stage whose stage holds these opponents; the earlier stages hold a team of one "1001" each.
    static std::shared_ptr<Game::ExpeditionData> Run(int level, const std::vector<Opponent>& opponents,
                                                     std::map<std::string, int> playerDamage = {}) {
        auto run = std::make_shared<Game::ExpeditionData>();
        run->Info->Day = "2026/1/1";
        run->Info->Level = level;
        run->Info->PlayerHpMap = std::move(playerDamage);
        for (int stage = 0; stage <= level; ++stage) {
            auto team = std::make_shared<Game::AccountData>();
            team->Info = std::make_shared<Game::AccountInfo>();
            const std::string teamId = "team-" + std::to_string(stage);
            team->Info->_id = teamId;
            team->Info->Name = "Team " + std::to_string(stage + 1);
            team->Info->Level = 10;
            const std::vector<Opponent> one{{"1001"}};
            for (const Opponent& opponent : stage == level ? opponents : one) {
                auto role = std::make_shared<Game::RoleData>();
                role->_id = teamId + "-" + opponent.character;
                role->StaticID = opponent.character;
                role->Level = 10;
                team->RoleMap[opponent.character] = role;
                if (stage == level && opponent.carried >= 0)
                    run->Info->EnemyHpMap[opponent.character] = opponent.carried;
            }
            run->Enemys->Enemys.push_back(team);
        }
        return run;
    }

    // The stage's level design with another time limit (seconds).
    static void UseTimeLimit(int seconds) {
        const nlohmann::ordered_json design = {
            {"name", "LD_EXPEDITION_1"},
            {"components",
             {{{"type", "LevelDesignControl"},
               {"fields",
                {{"LimitTime", seconds},
                 {"PlayerBornPosition", {{"ref", "PlayerBornPosition"}}},
                 {"RandomPlayerBornPositions", {{{"ref", "PlayerBornPosition"}}, {{"ref", "EnemyBornPosition"}}}}}}}}},
            {"children",
             {{{"name", "PlayerBornPosition"}, {"position", {0, 0, -4}}},
              {{"name", "EnemyBornPosition"}, {"position", {-3, 0, 4}}, {"rotation", {0, 180, 0}}}}}};
        eng::Resources::AddDocument("LevelDesign/LD_EXPEDITION_1", design.dump());
    }

    // Holds the run (none: no run held), puts the server's run on its stage, enters the stage's scene and taps
    // past the start prompt. False when the account did not log in or the stage did not start.
    bool Fight(std::shared_ptr<Game::ExpeditionData> run, int serverLevel = -1) {
        if (!loggedIn) return false;
        const int level = run ? run->Info->Level : 0;
        if (!Send(Game::ExpeditionManager::GMSetLevelRoute,
                  {{Game::ExpeditionInfo::LevelKey, serverLevel >= 0 ? serverLevel : level}}))
            return false;
        Account().ExpeditionManager->ExpeditionData = std::move(run);
        session.server.ClearJournal();
        auto info = std::make_shared<Game::LoadLevelInfo>(
            Game::ExpeditionInfo::StageSceneIDs[static_cast<std::size_t>(level)], false);
        info->IsEnterSceneByGM = true;
        return EnterLevel(info) && TapPastStartPrompt();
    }

    static Game::ExpeditionBattleControl* Rules() {
        eng::Engine* current = eng::Engine::TryCurrent();
        return current ? current->FindObjectOfType<Game::ExpeditionBattleControl>() : nullptr;
    }
    // Steps until every opposing fighter asked for exists (and the set-up has asked).
    bool TickUntilTeamsReady(int maxTicks = 600) {
        return TickUntil(
            [] {
                const Game::ExpeditionBattleControl* rules = Rules();
                return rules && rules->EnemiesAsked() && static_cast<int>(rules->Enemys.size()) >= rules->EnemyCount;
            },
            maxTicks);
    }
    // Steps until the battle has ended, then on real time until every request has its answer.
    bool TickUntilEnded(int maxTicks = 30 * 20) {
        if (!TickUntil([] { return Stage() && Stage()->IsEndGame; }, maxTicks)) return false;
        return StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10);
    }
    std::vector<nlohmann::json> EndGames() const { return Received(Game::StageManager::EndGameRoute); }
    static Game::ExpeditionResultPanel* ResultPanel() { return ShownPanel<Game::ExpeditionResultPanel>(); }
    static Game::MessageBoxControl* Box() { return ShownPanel<Game::MessageBoxControl>(); }
    // The fighter of the list playing the character, or none.
    static Game::CharacterControl* FighterOf(const std::vector<eng::Ref<Game::CharacterControl>>& list,
                                             const std::string& character) {
        for (const auto& ref : list)
            if (Game::CharacterControl* fighter = ref.Get();
                fighter && fighter->CharacterData && fighter->CharacterData->StaticID == character)
                return fighter;
        return nullptr;
    }
    // Steps until the lobby scene is loaded.
    bool TickUntilLobby(int maxTicks = 600) {
        return TickUntil([this] { return Game::StageControl::Instance()->IsLevelLoaded() && ActiveScene() == "lobby"; },
                         maxTicks);
    }
};

} // namespace gc_test
