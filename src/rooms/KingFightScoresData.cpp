/*
 * Keeps the running score of a king fight and turns hits into points. Records come from Init or
 * AddPlayer and scoring calls look them up through Find, so an id has to be added before it can
 * score. ProcessKingDamaged takes each hit and credits the king or the king's attacker through
 * ScoreCarried, which leaves unused damage in a record for the next hit. The sync functions move
 * the shown values out and in, and the last part picks a king status.
 */
#include "rooms/KingFightScoresData.h"

#include <cstdint>
#include <vector>

#include "character/data/CharacterData.h"
#include "character/data/CharacterEvent.h"
#include "character/data/CharacterStaticData.h"
#include "combat/DamageInfo.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "rooms/GNetCharacter.h"
#include "rooms/data/KingScoreSyncData.h"
#include "rooms/data/NetCharacterInfo.h"
#include "rooms/data/NetPlayerInfo.h"

namespace Game {

KingScoreRecord::KingScoreRecord(const NetPlayerInfo& inMember) : ScoreID(inMember.ID()) {
    ScoreData.Name = inMember.Name;
    ScoreData.HeadPic = inMember.HeadPic;
    ScoreData.HeadFrame = inMember.HeadFrame;
}

int KingScoreSyncData::GetScore(const std::string& inScoreID) const {
    const auto found = ScoreMap.find(inScoreID);
    // -1 marks an id without an entry or with a null one, which keeps it apart from a real score
    // of 0.
    return found == ScoreMap.end() || !found->second ? -1 : found->second->Score;
}

void KingFightScoresData::Init(const std::map<std::string, std::shared_ptr<NetPlayerInfo>>& inMembers) {
    for (const auto& [id, member] : inMembers)
        if (member) AddPlayer(*member);
}

void KingFightScoresData::AddPlayer(const NetPlayerInfo& inMember) {
    // try_emplace leaves an existing record alone, so adding a member again keeps its score, state
    // and carried damage.
    ScoreMap.try_emplace(inMember.ID(), inMember);
}

KingScoreRecord* KingFightScoresData::Find(const std::string& inScoreID) {
    const auto found = ScoreMap.find(inScoreID);
    return found == ScoreMap.end() ? nullptr : &found->second;
}

const KingScoreRecord* KingFightScoresData::Find(const std::string& inScoreID) const {
    const auto found = ScoreMap.find(inScoreID);
    return found == ScoreMap.end() ? nullptr : &found->second;
}

void KingFightScoresData::OnPlayerConnect(const std::string& inScoreID) {
    if (KingScoreRecord* record = Find(inScoreID)) record->State = KingScoreRecord::EState::Connected;
}

void KingFightScoresData::RemovePlayer(const GNetCharacter& inCharacter) {
    if (inCharacter.Info) RemovePlayer(inCharacter.Info->ScoreID);
}

void KingFightScoresData::RemovePlayer(const std::string& inScoreID) {
    // The record stays in ScoreMap, so a departed member's score still goes into the sync and into
    // the total of GetDamageRate.
    if (KingScoreRecord* record = Find(inScoreID)) record->State = KingScoreRecord::EState::DisConnect;
}

void KingFightScoresData::SetScore(const std::string& inScoreID, int inScore) {
    if (KingScoreRecord* record = Find(inScoreID)) record->ScoreData.Score = inScore;
}

std::shared_ptr<KingScoreSyncData> KingFightScoresData::CreateKingScoreSyncData() const {
    auto sync = std::make_shared<KingScoreSyncData>();
    for (const auto& [id, record] : ScoreMap) {
        auto score = std::make_shared<KingScore>();
        record.ScoreData.CopyTo(*score);
        sync->ScoreMap[id] = std::move(score);
    }
    return sync;
}

void KingFightScoresData::SetKingScoreSyncData(const KingScoreSyncData& inData) {
    // Walking the table rather than the sync means that ids known only to the sync are ignored and
    // no record is created.
    for (auto& [id, record] : ScoreMap) {
        const auto found = inData.ScoreMap.find(id);
        if (found != inData.ScoreMap.end() && found->second) found->second->CopyTo(record.ScoreData);
    }
}

float KingFightScoresData::GetDamageRate(const std::string& inScoreID) const {
    const KingScoreRecord* record = Find(inScoreID);
    if (!record) return 0;
    // Summed in 64 bits: many large scores never wrap the total.
    std::int64_t total = 0;
    for (const auto& [id, each] : ScoreMap)
        total += each.ScoreData.Score;
    if (total <= 0) return 0;
    return static_cast<float>(static_cast<double>(record->ScoreData.Score) / static_cast<double>(total));
}

void KingFightScoresData::AddScore(const std::string& inScoreID, const DamageInfo& inHit) {
    if (KingScoreRecord* record = Find(inScoreID)) record->ScoreData.Score += static_cast<int>(inHit.Damage);
}

bool KingFightScoresData::ProcessKingDamaged(const std::string& inSourceID, const CharacterData& inSource,
                                             const std::string& inTargetID, const CharacterData& inTarget,
                                             const DamageInfo& inHit) {
    (void)inSource;
    KingScoreRecord* source = Find(inSourceID);
    KingScoreRecord* target = Find(inTargetID);
    if (!source || !target) return false;
    if (inSourceID == NowKingScoreID) {
        OnDamageFormKing(inTarget, *target, *source, inHit);
        if (inTarget.NowHP() <= 0) {
            ++source->ScoreData.Kill;
            ++target->ScoreData.Dead;
        }
    }
    if (inTargetID != NowKingScoreID) return false;
    // The last hit is scored before the kill is handled, because AddScoresWhenKingDead clears the
    // carried damage it builds on. NowKingScoreID stays unchanged; the caller learns of the king's
    // death from the true return.
    OnKingDamaged(inTarget, inHit, *source);
    if (inTarget.NowHP() >= 1) return false;
    ++source->ScoreData.BossKill;
    ++target->ScoreData.Dead;
    AddScoresWhenKingDead(inSourceID);
    return true;
}

// Example with ScorePlus 1: maximum HP 50000, 10000 units and 12 damage on an empty carry give 12
// / 50000 * 10000 = 2.4 units, so 2 points are added, 50000 * 2 / 10000 = 10 damage is used up and
// 2 stays carried.
void KingFightScoresData::ScoreCarried(int& inCarried, std::int64_t inMaxHP, float inUnits, std::int64_t inDamage,
                                       KingScoreRecord& inEarner) const {
    // Without a maximum HP nothing is earned and nothing carried.
    if (inMaxHP <= 0) return;
    inCarried += static_cast<int>(inDamage);
    const float units = static_cast<float>(inCarried) / static_cast<float>(inMaxHP) * inUnits;
    if (!(units > 0)) return;
    const int points = static_cast<int>(units);
    // ScorePlus scales only the award, not the damage used up, and the product is cut to a whole
    // number: 3 points at 1.5 add 4.
    inEarner.ScoreData.Score += static_cast<int>(ScorePlus * static_cast<float>(points));
    const float used = static_cast<float>(inMaxHP * static_cast<std::int64_t>(points)) / inUnits;
    // Rounding in float can put the used damage above the carried damage; the carry then becomes 0
    // instead of going negative.
    inCarried = used > static_cast<float>(inCarried) ? 0 : static_cast<int>(static_cast<float>(inCarried) - used);
}

void KingFightScoresData::OnDamageFormKing(const CharacterData& inVictim, KingScoreRecord& inVictimRecord,
                                           KingScoreRecord& inKing, const DamageInfo& inHit) {
    // The carry lives in the victim's record, so the king's progress is counted separately against
    // each victim, while the points go to the king.
    ScoreCarried(inVictimRecord.DamageFormKing, inVictim.MaxHP(), DamageFromKingScore, inHit.Damage, inKing);
}

void KingFightScoresData::OnKingDamaged(const CharacterData& inKing, const DamageInfo& inHit,
                                        KingScoreRecord& inAttacker) {
    ScoreCarried(inAttacker.KingDamage, inKing.MaxHP(), KingDamageScore, inHit.Damage, inAttacker);
}

void KingFightScoresData::AddScoresWhenKingDead(const std::string& inKillerID) {
    // Every record is reset, not just the killer's, so damage dealt around the fallen king earns
    // nothing under the next.
    for (auto& [id, record] : ScoreMap) {
        record.KingDamage = 0;
        record.DamageFormKing = 0;
    }
    if (KingScoreRecord* killer = Find(inKillerID))
        killer->ScoreData.Score += static_cast<int>(ScorePlus * static_cast<float>(GetKillKingBonusScore()));
}

namespace {

std::vector<std::string> KingBuffCandidates(int inFightValue) {
    std::vector<std::string> candidates(KingFightScoresData::KingBuffIDs.begin(),
                                        KingFightScoresData::KingBuffIDs.end());
    // The limits stack, each dropping the current last entry: 2500 passes the first two checks and
    // keeps three candidates, while 1999 or less keeps two. The list is therefore never empty for
    // the callers that index it.
    if (inFightValue <= 3999) candidates.pop_back();
    if (inFightValue <= 2999) candidates.pop_back();
    if (inFightValue <= 1999) candidates.pop_back();
    return candidates;
}

std::string KingBuffOf(const CharacterData& inCharacter, const std::string& inPick) {
    // A non-empty pick is final; an empty one is looked up by role type and stays empty when the
    // static row or the event is missing.
    if (!inPick.empty()) return inPick;
    const auto row = inCharacter.CharacterStaticData();
    const auto event = row ? CharacterEvent::GetStaticData(row->TYPE) : nullptr;
    return event ? event->KingStatus : std::string();
}

} // namespace

std::string KingFightScoresData::GetRandomKingBuffID(const CharacterData& inCharacter) {
    const auto candidates = KingBuffCandidates(inCharacter.FightValue());
    return KingBuffOf(inCharacter, candidates[MathHelper::RandomInt(0, static_cast<int>(candidates.size()))]);
}

std::string KingFightScoresData::GetRandomKingBuffID(const CharacterData& inCharacter, eng::Random& inRandom) {
    return KingBuffOf(inCharacter, DrawKingBuffCandidate(inCharacter.FightValue(), inRandom));
}

std::string KingFightScoresData::DrawKingBuffCandidate(int inFightValue, eng::Random& inRandom) {
    const auto candidates = KingBuffCandidates(inFightValue);
    return candidates[inRandom.Range(0, static_cast<int>(candidates.size()))];
}

} // namespace Game
