#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "rooms/data/KingScoreRecord.h"

namespace eng {
class Random;
}

namespace Game {

class CharacterData;
class DamageInfo;
class GNetCharacter;
class KingScoreSyncData;
class NetPlayerInfo;

// The score table a room battle keeps, one record per member by account id, with the king fight's scoring rules
// (which the room server applies) and the choice of the king status.
class KingFightScoresData {
public:
    // The king status candidates; the empty entry stands for the king status of the king's role type.
    static constexpr std::array<const char*, 5> KingBuffIDs{"", "996", "997", "995", "994"};
    // Units of a king's maximum HP for the points earned by damaging the king.
    static constexpr float KingDamageScore = 10000.0f;
    // Units of a victim's maximum HP for the points the king earns by damaging others.
    static constexpr float DamageFromKingScore = 2500.0f;

    std::map<std::string, KingScoreRecord> ScoreMap;
    // The member id of the current king; empty until the first king.
    std::string NowKingScoreID;
    // Multiplier of every point the rules award.
    float ScorePlus = 1;

    // ---- upkeep ----
    // A record for every member of the room's member map.
    void Init(const std::map<std::string, std::shared_ptr<NetPlayerInfo>>& inMembers);
    // Adds a record for the member unless its id already has one.
    void AddPlayer(const NetPlayerInfo& inMember);
    // The calls below ignore ids without a record.
    void OnPlayerConnect(const std::string& inScoreID);
    // Marks the member of the fighter's score id disconnected.
    void RemovePlayer(const GNetCharacter& inCharacter);
    void RemovePlayer(const std::string& inScoreID);
    void SetScore(const std::string& inScoreID, int inScore);
    KingScoreRecord* Find(const std::string& inScoreID);
    const KingScoreRecord* Find(const std::string& inScoreID) const;

    // The shown values of every record as a score sync.
    std::shared_ptr<KingScoreSyncData> CreateKingScoreSyncData() const;
    // Copies the shown values of the members the sync names; names and states stay.
    void SetKingScoreSyncData(const KingScoreSyncData& inData);

    // The member's score divided by the sum of every member's score; 0 for an id without a record or a sum that
    // is not above 0.
    float GetDamageRate(const std::string& inScoreID) const;

    // ---- scoring ----
    // Adds the hit's damage to the member's score.
    void AddScore(const std::string& inScoreID, const DamageInfo& inHit);
    // Scores one hit between two members (the target's HP read after the hit); true when it killed the king. A
    // hit where either side has no record scores nothing.
    bool ProcessKingDamaged(const std::string& inSourceID, const CharacterData& inSource, const std::string& inTargetID,
                            const CharacterData& inTarget, const DamageInfo& inHit);
    // The king's points for hurting a victim: one per 1/2500 of the victim's maximum HP, the rest carried.
    void OnDamageFormKing(const CharacterData& inVictim, KingScoreRecord& inVictimRecord, KingScoreRecord& inKing,
                          const DamageInfo& inHit);
    // The attacker's points for hurting the king: one per 1/10000 of the king's maximum HP, the rest carried.
    void OnKingDamaged(const CharacterData& inKing, const DamageInfo& inHit, KingScoreRecord& inAttacker);
    // Drops every carried damage and gives the killer the kill bonus.
    void AddScoresWhenKingDead(const std::string& inKillerID);
    static int GetKillKingBonusScore() { return 10; }

    // The king status for a member about to become king, drawn from the client's shared generator or from the
    // given one (the room server's own).
    static std::string GetRandomKingBuffID(const CharacterData& inCharacter);
    static std::string GetRandomKingBuffID(const CharacterData& inCharacter, eng::Random& inRandom);
    // One uniform pick among the candidates a fight value allows; the empty text stands for the role type's
    // king status.
    static std::string DrawKingBuffCandidate(int inFightValue, eng::Random& inRandom);

private:
    // Adds the carried damage and turns whole units of the base's maximum HP into points for `inEarner`.
    void ScoreCarried(int& inCarried, std::int64_t inMaxHP, float inUnits, std::int64_t inDamage,
                      KingScoreRecord& inEarner) const;
};

} // namespace Game
