/*
 * Builds a stored fight from plain test values, hands it to the manager as the last fight and
 * steps the scene while noting HP losses. GivePlayerRoles has to run before Fight, which reads the
 * player's role map for the order length and the default skills. TickUntilReplay calls Observe
 * before it tries a condition, so a condition that reads Hits() sees the losses found in that same
 * step. lastHp_ carries each fighter's HP from one observation to the next.
 */
#include "support/client/StoredFightPlayTest.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/AIPVPControl.h"
#include "challenges/AIPVPManager.h"
#include "challenges/data/AIFightData.h"
#include "challenges/ui/AIPVPResultPanel.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/CharacterControl.h"
#include "core/model/GameControl.h"
#include "engine/core/Engine.h"

namespace gc_test {

namespace {

// The role map is keyed by character id, so a repeated id leaves one role, while Fight still takes
// the enemy order's length from the list. Pass distinct ids.
std::shared_ptr<Game::AccountData> AccountOf(const std::string& id, const std::string& name,
                                             const std::vector<std::string>& characters) {
    auto account = std::make_shared<Game::AccountData>();
    account->Info = std::make_shared<Game::AccountInfo>();
    account->Info->_id = id;
    account->Info->Name = name;
    for (const auto& character : characters) {
        auto role = std::make_shared<Game::RoleData>();
        role->_id = id + "-" + character;
        role->StaticID = character;
        role->Level = 10;
        account->RoleMap[character] = role;
    }
    return account;
}

// Gives an empty string when the character has no static row or no normal skills.
std::string FirstNormalSkill(const std::string& character) {
    const auto row = Game::CharacterStaticData::GetStaticData(character);
    return row && !row->NormalSkillList().empty() ? row->NormalSkillList().front() : std::string();
}

Game::AIRoleFightInfo Side(bool wins, const std::vector<StoredFightPlayTest::Recorded>& hits,
                           const std::string& character) {
    Game::AIRoleFightInfo info;
    info.IsWin = wins;
    for (const auto& hit : hits) {
        Game::AISkillDamageInfo damage;
        damage.Skill = hit.skill.empty() ? FirstNormalSkill(character) : hit.skill;
        damage.Damage = hit.damage;
        damage.IsCritical = hit.critical;
        info.Damages.push_back(damage);
    }
    return info;
}

} // namespace

StoredFightPlayTest::StoredFightPlayTest() = default;

void StoredFightPlayTest::GivePlayerRoles(const std::vector<std::string>& characters) {
    Game::GameControl::Existing()->AccountManager->AccountData = AccountOf("100001", "Tester", characters);
}

std::shared_ptr<Game::AIFightData> StoredFightPlayTest::Fight(const std::vector<std::string>& enemyCharacters,
                                                              const std::vector<Round>& rounds) {
    auto fight = std::make_shared<Game::AIFightData>();
    fight->Data = AccountOf("300001", "Rival", enemyCharacters);
    const auto player = Game::GameControl::Existing()->AccountData();
    const int playerRoles = player ? static_cast<int>(player->RoleMap.size()) : 0;
    fight->PlayerOrder = Game::AIPVPOrder(playerRoles);
    fight->EnemyOrder = Game::AIPVPOrder(static_cast<int>(enemyCharacters.size()));
    // Round k belongs to the k-th role in the map's iteration order, which need not be the order
    // of the list given to GivePlayerRoles.
    std::vector<std::string> mine;
    if (player)
        for (const auto& [id, role] : player->RoleMap)
            mine.push_back(id);
    for (std::size_t k = 0; k < rounds.size(); ++k) {
        // Rounds may outnumber either team: with two enemies and three rounds, k = 2 has no enemy,
        // so the id is empty and that side's hits should name their skill.
        const std::string me = k < mine.size() ? mine[k] : std::string();
        const std::string them = k < enemyCharacters.size() ? enemyCharacters[k] : std::string();
        fight->PlayerInfos.push_back(Side(rounds[k].playerWins, rounds[k].playerHits, me));
        fight->EnemyInfos.push_back(Side(rounds[k].enemyWins, rounds[k].enemyHits, them));
    }
    return fight;
}

Game::AIPVPControl* StoredFightPlayTest::ReplayControl() {
    // Looked up anew on each call, so no pointer to a control outlives its scene here.
    eng::Engine* current = eng::Engine::TryCurrent();
    return current ? current->FindObjectOfType<Game::AIPVPControl>() : nullptr;
}

std::string StoredFightPlayTest::CharacterOf(const Game::CharacterControl* fighter) {
    return fighter && fighter->CharacterData ? fighter->CharacterData->StaticID : std::string();
}

void StoredFightPlayTest::Observe() {
    Game::AIPVPControl* replay = ReplayControl();
    if (!replay) return;
    for (const auto* list : {&replay->Players, &replay->Enemys})
        for (const auto& ref : *list) {
            const Game::CharacterControl* fighter = ref.Get();
            if (!fighter || !fighter->CharacterData) continue;
            const long long hp = fighter->CharacterData->NowHP();
            const auto seen = lastHp_.find(fighter);
            // The first sight of a fighter only sets its baseline, and a rise in HP moves the
            // baseline without a hit. HP read as 500, 380, 400, 350 gives hits of 120 and 50.
            // Losses between two observations merge into one hit.
            if (seen != lastHp_.end() && hp < seen->second)
                hits_.push_back({CharacterOf(fighter), seen->second - hp, NowTick()});
            lastHp_[fighter] = hp;
        }
}

bool StoredFightPlayTest::TickUntilReplay(const std::function<bool(Game::AIPVPControl&)>& condition, int maxTicks) {
    return TickUntil(
        [&] {
            Observe();
            Game::AIPVPControl* replay = ReplayControl();
            return replay && condition(*replay);
        },
        maxTicks);
}

bool StoredFightPlayTest::Replay(std::shared_ptr<Game::AIFightData> fight, int maxTicks) {
    // Stored before the scene is entered, so that whatever starts with the scene already finds
    // this fight.
    Game::GameControl::Existing()->AccountManager->AIPVPManager->LastAIFightData = std::move(fight);
    if (!EnterStage(kSceneId)) return false;
    return TickUntilReplay([](Game::AIPVPControl& replay) { return replay.IsReplayOver; }, maxTicks);
}

} // namespace gc_test
