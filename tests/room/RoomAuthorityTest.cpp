// What the room server decides that no member can: the monsters of a room (only the level design's, with the
// server's own data of them), every hit and heal (its own formula over the fighters it trusts, with the statuses they
// carry), the statuses a hit brings and the ones a target shrugs off, the HP items, a leaver's end of the fight, the
// level design a room starts with; and the links that never enter a room.
#include "RoomTestSupport.h"

#include <atomic>

namespace room_test {
namespace room_authority {
namespace {

constexpr const char* kA = "100001";
constexpr const char* kB = "100002";
constexpr const char* kC = "100003";

std::string Own(const char* member, int serial) {
    return std::string(member) + "_" + std::to_string(serial);
}

std::int64_t MaxHpOf(const std::string& character) {
    return FighterDataOf(character)->MaxHP();
}

// Members in a started room of a scene, each with its fighter (serial 1).
class RoomAuthority : public SteppedRoomTest {
protected:
    void Open(const std::vector<const char*>& aids, const std::string& scene, const std::string& design) {
        for (const char* aid : aids)
            peers_[aid] = &Connect(aid);
        const std::string roomId = Create(Peer(aids[0]), aids[0], scene);
        ASSERT_FALSE(roomId.empty());
        for (std::size_t i = 1; i < aids.size(); ++i)
            ASSERT_TRUE(Join(Peer(aids[i]), aids[i], roomId));
        Peer(aids[0]).Send({{"StartR", design}});
        for (std::size_t i = 1; i < aids.size(); ++i) {
            ASSERT_TRUE(Peer(aids[i]).WaitFor("AskStartR").is_object());
            Peer(aids[i]).Send({{"CanStartR", true}});
        }
        for (const char* aid : aids)
            ASSERT_TRUE(Peer(aid).WaitFor("StartR").is_object());
        for (const char* aid : aids) {
            Peer(aid).Send(FighterSpawn(aid, Own(aid, 1), false));
            Settle(30);
        }
        Settle();
        for (const char* aid : aids)
            Peer(aid).received.clear();
    }
    RoomPeer& Peer(const std::string& aid) { return *peers_.at(aid); }
    // The co-operative room of A (the master) and B, its fight started.
    void Coop() {
        Open({kA, kB}, kCoopScene, kCoopDesign);
        Peer(kA).Send({{"LLoaded", 1}});
        Peer(kB).Send({{"LLoaded", 1}});
        ASSERT_TRUE(Peer(kA).WaitFor("PVEStart").is_object());
        ASSERT_TRUE(Peer(kB).WaitFor("PVEStart").is_object());
    }
    // A one-against-one room of A and B, its fight started.
    void Duel(const Json& bSpawn = nullptr) {
        for (const char* aid : {kA, kB})
            peers_[aid] = &Connect(aid);
        const std::string roomId = Create(Peer(kA), kA, "651");
        ASSERT_TRUE(Join(Peer(kB), kB, roomId));
        Peer(kA).Send({{"StartR", "LD_PVP1V1_1"}});
        ASSERT_TRUE(Peer(kB).WaitFor("AskStartR").is_object());
        Peer(kB).Send({{"CanStartR", true}});
        for (const char* aid : {kA, kB}) {
            ASSERT_TRUE(Peer(aid).WaitFor("StartR").is_object());
            Peer(aid).Send({{"GReady", 1}});
        }
        ASSERT_TRUE(Peer(kA).WaitFor("GStart").is_object());
        Peer(kA).Send(FighterSpawn(kA, Own(kA, 1), false));
        Peer(kB).Send(bSpawn.is_null() ? FighterSpawn(kB, Own(kB, 1), false) : bSpawn);
        for (const char* aid : {kA, kB})
            Peer(aid).Send({{"NewID", aid}});
        ASSERT_TRUE(Peer(kA).WaitFor("PVPStart").is_object());
        Settle();
        for (const char* aid : {kA, kB})
            Peer(aid).received.clear();
    }
    // The HP the server keeps of the object, as the reporter hears it after a hit it cannot relay.
    std::int64_t HpOf(const std::string& reporter, const std::string& id) {
        Peer(reporter).received.clear();
        Peer(reporter).Send(SkillHit(id, id)); // a hit on its own source: refused, its reporter told the HP
        const Json hp = Peer(reporter).WaitFor("HP");
        return hp.is_object() ? hp["HP"].get<std::int64_t>() : -1;
    }
    std::size_t Ends() {
        std::lock_guard lock(game->mutex);
        return game->ends.size();
    }

private:
    std::map<std::string, RoomPeer*> peers_;
};

// A master that makes up a monster (one the level design does not bring, at a spot it does not have, twice from
// one spot) or a member that is not the master announces one: the others never hear it, and the room holds nothing
// to hit or to win by.
TEST_F(RoomAuthority, OnlyTheMasterAnnouncesMonstersAndOnlyAtTheLevelDesignsBornSpots) {
    Coop();
    struct Case {
        const char* what;
        const char* sender;
        Json spawn;
    };
    const std::vector<Case> refused{
        {"a spot the design does not have", kA, MonsterSpawn(kA, Own(kA, 2), "FinalBoss", "2002")},
        {"a character the spot does not bring", kA, MonsterSpawn(kA, Own(kA, 3), "SlimeKing", "2901")},
        {"a monster from a member that is not the master", kB, MonsterSpawn(kB, Own(kB, 2), "Slime_A", "2001")},
    };
    for (const Case& c : refused) {
        Peer(c.sender).Send(c.spawn);
        Settle();
        for (const char* aid : {kA, kB})
            EXPECT_TRUE(Peer(aid).Take("SpawnID").empty()) << c.what;
        const std::string id = c.spawn["SpawnID"];
        Peer(kA).Send(SkillHit(Own(kA, 1), id));
        Settle();
        EXPECT_TRUE(Peer(kB).Take("Da").empty()) << "nothing to hit: " << c.what;
    }
    // A spot brings its monster once, whoever is master by then.
    Peer(kA).Send(MonsterSpawn(kA, Own(kA, 4), "SlimeKing", "2002"));
    ASSERT_TRUE(Peer(kB).WaitFor("SpawnID").is_object());
    Peer(kA).Send(MonsterSpawn(kA, Own(kA, 5), "SlimeKing", "2002"));
    Settle();
    EXPECT_TRUE(Peer(kB).Take("SpawnID").empty()) << "the spot already brought its king";
    Peer(kA).Close();
    ASSERT_TRUE(Peer(kB).WaitFor("Master").is_object());
    Peer(kB).Send(MonsterSpawn(kB, Own(kB, 3), "SlimeKing", "2002"));
    Peer(kB).Send(MonsterSpawn(kB, Own(kB, 4), "Slime_A", "2001"));
    Settle();
    const auto heard = Peer(kB).Take("SpawnID");
    EXPECT_TRUE(heard.empty()) << "the new master's own announcements are not relayed to itself";
    EXPECT_EQ(HpOf(kB, Own(kB, 4)), MaxHpOf("2001")) << "the next spot's monster is the new master's";
    EXPECT_EQ(HpOf(kB, Own(kB, 3)), -1) << "the king's spot stays spent";
}

// The master announces a real monster with HP and a maximum of its own choosing: the server relays and keeps the
// monster of the design tables.
TEST_F(RoomAuthority, AMonstersAnnouncementIsRewrittenWithTheServersOwnDataOfIt) {
    Coop();
    Json spawn = MonsterSpawn(kA, Own(kA, 2), "SlimeKing", "2002");
    Json& data = spawn["Serial"][0]["R1"]["da"];
    data["DynamicMaxHP"] = 1;
    data["HP"] = 1;
    spawn["Serial"][0]["R1"]["IsEnemy"] = 0;
    spawn["Serial"][2]["Buffs"] = {{{"StatusStaticID", "ST_SHELL"}, {"EndTime", 8.0}}};
    Peer(kA).Send(spawn);
    const Json heard = Peer(kB).WaitFor("SpawnID");
    ASSERT_TRUE(heard.is_object());
    const Json& r1 = heard["Serial"][0]["R1"];
    const auto relayed = Game::JsonSerializer::Deserialize<Game::CharacterData>(r1["da"]);
    ASSERT_TRUE(relayed);
    relayed->ResetAttribute();
    EXPECT_EQ(relayed->MaxHP(), MaxHpOf("2002"));
    EXPECT_EQ(relayed->NowHP(), MaxHpOf("2002"));
    EXPECT_EQ(r1["IsEnemy"], 1) << "the design's camp";
    EXPECT_EQ(heard["Serial"][2]["Buffs"], Json::array()) << "no status of the master's saying";
    EXPECT_EQ(HpOf(kA, Own(kA, 2)), MaxHpOf("2002"));
    // One reported hit does not fell it, whatever it says.
    Json hit = SkillHit(Own(kB, 1), Own(kA, 2));
    hit["Da"]["Damage"] = 1'000'000'000'000;
    hit["Da"]["ShowHitValue"] = 1;
    Peer(kB).Send(hit);
    const Json relayedHit = Peer(kA).WaitFor("Da");
    ASSERT_TRUE(relayedHit.is_object());
    EXPECT_GT(relayedHit["Da"]["PreHP"].get<std::int64_t>(), MaxHpOf("2002") / 2);
    Settle();
    EXPECT_TRUE(Peer(kA).Take("GameOver").empty());
    EXPECT_EQ(Ends(), 0u);
}

// A hit of 10^12 from a member's own fighter on another member's fighter in a co-operative room passes nowhere
// and takes nothing; the room is not lost by it.
TEST_F(RoomAuthority, AHitBetweenPlayersFightersInACoOperativeRoomIsDropped) {
    Coop();
    Json hit = SkillHit(Own(kB, 1), Own(kA, 1));
    hit["Da"]["Damage"] = 1'000'000'000'000;
    Peer(kB).Send(hit);
    Settle();
    EXPECT_TRUE(Peer(kA).Take("Da").empty());
    EXPECT_EQ(HpOf(kA, Own(kA, 1)), MaxHpOf("1002"));
    now += 1'000;
    Settle();
    EXPECT_TRUE(Peer(kA).Take("GameOver").empty());
    EXPECT_EQ(Ends(), 0u);
}

// One against one, a hit between the two members' fighters is the formula's; a hit of 10^12 with a life steal of
// 10^12 takes what the formula says, and the attacker drinks only the formula's share (none for this fighter).
TEST_F(RoomAuthority, OneAgainstOneAReportedAmountAndLifeStealAreTheFormulasOwn) {
    Duel();
    // B's fighter is hurt first, so that a life steal would show.
    Peer(kA).Send(SkillHit(Own(kA, 1), Own(kB, 1)));
    ASSERT_TRUE(Peer(kB).WaitFor("Da").is_object());
    const std::int64_t hurt = HpOf(kB, Own(kB, 1));
    ASSERT_LT(hurt, MaxHpOf("1002"));
    Json hit = SkillHit(Own(kB, 1), Own(kA, 1));
    hit["Da"]["Damage"] = 1'000'000'000'000;
    hit["Da"]["VampireValue"] = 1'000'000'000'000;
    hit["Da"]["ShowHitValue"] = 1;
    Peer(kB).Send(hit);
    const Json heard = Peer(kA).WaitFor("Da");
    ASSERT_TRUE(heard.is_object());
    EXPECT_LT(heard["Da"]["Damage"].get<std::int64_t>(), MaxHpOf("1002") / 4);
    EXPECT_GT(heard["Da"]["PreHP"].get<std::int64_t>(), 0);
    EXPECT_EQ(heard["Da"]["VampireValue"], 0);
    EXPECT_EQ(HpOf(kB, Own(kB, 1)), hurt) << "B's fighter drank nothing";
    Settle();
    EXPECT_TRUE(Peer(kA).Take("IsWin").empty()) << "nobody fell";
}

// Hits between the fighters of one side, on a fighter out of the fight (a stand-by partner) or on oneself are
// nobody's to report.
TEST_F(RoomAuthority, OneAgainstOneNoHitLandsOnOnesOwnSideOrOnAFighterOutOfTheFight) {
    Duel();
    Json partner = FighterSpawn(kB, Own(kB, 2), false);
    partner["Serial"][0]["R1"]["ChangeCharacterVisible"] = 0;
    Peer(kB).Send(partner);
    Peer(kA).Send(FighterSpawn(kA, Own(kA, 2), false));
    Settle();
    Peer(kA).received.clear();
    Peer(kB).received.clear();
    struct Case {
        const char* what;
        const char* reporter;
        Json hit;
    };
    for (const Case& c : {Case{"on its own side", kA, SkillHit(Own(kA, 1), Own(kA, 2))},
                          Case{"on a stand-by partner", kA, SkillHit(Own(kA, 1), Own(kB, 2))},
                          Case{"on itself", kA, SkillHit(Own(kA, 1), Own(kA, 1))}}) {
        Peer(c.reporter).Send(c.hit);
        Settle();
        EXPECT_TRUE(Peer(kB).Take("Da").empty()) << c.what;
    }
    // The partner steps in (a team switch): now it is in the fight.
    Peer(kB).Send({{"CI", 1}, {"ID", Own(kB, 2)}, {"CRole", {Own(kB, 1), MaxHpOf("1002")}}});
    Settle();
    Peer(kA).Send(SkillHit(Own(kA, 1), Own(kB, 2)));
    EXPECT_TRUE(Peer(kB).WaitFor("Da").is_object());
    Peer(kA).Send(SkillHit(Own(kA, 1), Own(kB, 1)));
    Settle();
    EXPECT_TRUE(Peer(kB).Take("Da").empty()) << "the fighter it replaced is out of the fight";
}

// A fighter announced with an attack of its member's choosing (far above what the game server knows of the role), of
// a role the member does not have or of a higher level is not taken: nobody hears it and it hits nothing.
TEST_F(RoomAuthority, APlayerFighterAboveWhatTheGameServerKnowsOfItsRoleIsRefused) {
    Coop();
    struct Case {
        const char* what;
        std::function<void(Json& r1)> change;
    };
    const std::vector<Case> refused{
        {"a huge attack",
         [](Json& r1) {
             r1["da"]["RAttr"] = {{"AttributeStaticData", {{"ATTACK", 1'000'000}, {"MAX_HP", 1000}}}};
         }},
        {"an attack made up by a defence below 0",
         [](Json& r1) {
             r1["da"]["RAttr"] = {{"AttributeStaticData", {{"ATTACK", 400}, {"DEFENSE", -300}, {"MAX_HP", 1000}}}};
         }},
        {"a role the member does not have",
         [](Json& r1) {
             r1["CharID"] = "1001";
             r1["da"] = Game::JsonSerializer::SerializeToJson(*FighterDataOf("1001"));
         }},
        {"a level above the role's", [](Json& r1) { r1["da"]["LV"] = 99; }},
    };
    int serial = 5;
    for (const Case& c : refused) {
        Json spawn = FighterSpawn(kB, Own(kB, serial), false);
        c.change(spawn["Serial"][0]["R1"]);
        Peer(kB).Send(spawn);
        Settle();
        EXPECT_TRUE(Peer(kA).Take("SpawnID").empty()) << c.what;
        ++serial;
    }
    // Within the bound it is taken.
    Peer(kB).Send(FighterSpawn(kB, Own(kB, serial), false));
    EXPECT_TRUE(Peer(kA).WaitFor("SpawnID").is_object());
}

// 100 HP items: the fighter is filled as often as its member holds the item and no more.
TEST_F(RoomAuthority, TheHpItemHealsAsOftenAsTheMemberHoldsIt) {
    game->hpItems = 3;
    Coop();
    Peer(kA).Send(MonsterSpawn(kA, Own(kA, 2), "SlimeKing", "2002"));
    ASSERT_TRUE(Peer(kB).WaitFor("SpawnID").is_object());
    // The king bites B's fighter, then B uses an item: 100 times, or until the fighter has fallen.
    int fills = 0;
    for (int use = 0; use < 100; ++use) {
        if (use % 40 == 0) now += 1'000;
        Peer(kA).Send(SkillHit(Own(kA, 2), Own(kB, 1), "M_SK1"));
        ASSERT_TRUE(Peer(kA).WaitFor("HP").is_object());
        Peer(kB).Send({{"CI", 1}, {"ID", Own(kB, 1)}, {"HPIt", 1}});
        Settle(20);
        for (const Json& hp : Peer(kA).Take("HP"))
            if (hp["ID"] == Own(kB, 1) && hp["HP"] == MaxHpOf("1002")) ++fills;
    }
    EXPECT_EQ(fills, 3);
    EXPECT_LT(HpOf(kB, Own(kB, 1)), MaxHpOf("1002")) << "the uses past the items heal nothing";
    std::lock_guard lock(game->mutex);
    EXPECT_EQ(game->ends.size(), 0u);
}

// The trigger's statuses are the server's roll: a hit whose roll passes names them in the record every member
// hears (its reporter gets them as status records); a target that resists one (the start status guards against
// freezing) is named to its owner with "Immunology", and no record names the status.
TEST_F(RoomAuthority, AHitsStatusesAreTheServersRollAndAResistingTargetsOwnerHearsImmunology) {
    Json guarded = FighterSpawn(kB, Own(kB, 1), false);
    guarded["Serial"][2]["Buffs"] = {{{"StatusStaticID", "33"}, {"EndTime", 300.0}}};
    Duel(guarded);
    bool resisted = false;
    for (int i = 0; i < 60 && !resisted; ++i) {
        Peer(kA).Send(SkillHit(Own(kA, 1), Own(kB, 1), "SK1002_A"));
        const Json heard = Peer(kB).WaitFor("Da");
        ASSERT_TRUE(heard.is_object());
        EXPECT_EQ(heard["Da"]["SAddTStatusIDList"], Json::array()) << "the guarded fighter takes no freeze";
        Settle(10);
        for (const Json& tip : Peer(kB).Take("Immunology")) {
            EXPECT_EQ(tip["ID"], Own(kB, 1));
            EXPECT_EQ(tip["CI"], Game::NetFighterComponents::Status);
            EXPECT_EQ(tip["Immunology"], "ST_FREEZE");
            resisted = true;
        }
        EXPECT_TRUE(Peer(kA).Take("Immunology").empty()) << "only the target's owner";
    }
    EXPECT_TRUE(resisted) << "30 % a hit: a resist within 60 hits";
}

TEST_F(RoomAuthority, AHitWhoseRollPassesNamesItsStatusForEveryMember) {
    Coop();
    Peer(kA).Send(MonsterSpawn(kA, Own(kA, 2), "SlimeKing", "2002"));
    ASSERT_TRUE(Peer(kB).WaitFor("SpawnID").is_object());
    Peer(kA).received.clear();
    bool frozen = false;
    for (int i = 0; i < 60 && !frozen; ++i) {
        Peer(kB).Send(SkillHit(Own(kB, 1), Own(kA, 2), "SK1002_A"));
        const Json heard = Peer(kA).WaitFor("Da");
        ASSERT_TRUE(heard.is_object());
        if (heard["Da"]["SAddTStatusIDList"] == Json::array({"ST_FREEZE"})) {
            frozen = true;
            Settle(20);
            const auto records = Peer(kB).Take("Buff");
            ASSERT_EQ(records.size(), 1u) << "its reporter, who does not hear the record, gets the status";
            EXPECT_EQ(records[0]["ID"], Own(kA, 2));
            EXPECT_EQ(records[0]["Buff"]["StatusStaticID"], "ST_FREEZE");
            EXPECT_GT(records[0]["Buff"]["EndTime"].get<double>(), 0.0);
        }
    }
    EXPECT_TRUE(frozen) << "30 % a hit: a freeze within 60 hits";
}

// The attacker's own status (an attack-up, as its owner sends it) changes what its hits take; once it has run out
// they take less again.
TEST_F(RoomAuthority, AStatusTheAttackerCarriesChangesTheDamageOfItsHits) {
    Duel();
    // A hit that is no critical one (a critical hit takes more), on B's fighter at its full HP.
    const auto plainHit = [&](bool refill) {
        if (refill) {
            Peer(kB).Send({{"CI", 1}, {"ID", Own(kB, 1)}, {"HPIt", 1}});
            Settle(30);
        }
        for (int i = 0; i < 5; ++i) {
            Peer(kA).Send(SkillHit(Own(kA, 1), Own(kB, 1)));
            const Json heard = Peer(kB).WaitFor("Da");
            if (heard.is_object() && heard["Da"]["IsCriticalHit"] == 0)
                return heard["Da"]["Damage"].get<std::int64_t>();
        }
        return std::int64_t{-1};
    };
    const std::int64_t before = plainHit(false);
    ASSERT_GT(before, 0);
    Peer(kA).Send({{"CI", 2}, {"ID", Own(kA, 1)}, {"Buff", {{"StatusStaticID", "ST_POWER_UP"}, {"EndTime", 10.0}}}});
    Settle();
    const std::int64_t buffed = plainHit(true);
    EXPECT_GT(buffed, before + before / 10) << "an attack 30 % up";
    now += 11'000;
    Peer(kA).Send({{"HB", 1}});
    Peer(kB).Send({{"HB", 1}});
    Settle();
    const std::int64_t after = plainHit(true);
    EXPECT_GT(after, 0);
    EXPECT_LT(after, buffed - buffed / 10) << "the status has run out";
}

// A member who leaves a co-operative fight before its end has its own end-of-fight request, once, as a loss with the
// damage it dealt; the others' come at the end as usual.
TEST_F(RoomAuthority, ALeaverOfACoOperativeFightGetsItsEndOfFightRequestOnceAsALoss) {
    Coop();
    Peer(kA).Send(MonsterSpawn(kA, Own(kA, 2), "SlimeKing", "2002"));
    ASSERT_TRUE(Peer(kB).WaitFor("SpawnID").is_object());
    Peer(kB).Send(SkillHit(Own(kB, 1), Own(kA, 2)));
    const Json dealt = Peer(kB).WaitFor("BossDamage");
    ASSERT_TRUE(dealt.is_object());
    Peer(kB).Close();
    ASSERT_TRUE(Peer(kA).WaitFor("DisNetID").is_object());
    Settle();
    {
        std::lock_guard lock(game->mutex);
        ASSERT_EQ(game->ends.size(), 1u);
        EXPECT_EQ(game->ends[0]["AID"], kB);
        EXPECT_EQ(game->ends[0]["Session"], SessionOf(kB));
        EXPECT_EQ(game->ends[0]["Result"]["Win"], false);
        EXPECT_EQ(game->ends[0]["Result"]["BossDamage"], dealt["BossDamage"]);
        EXPECT_EQ(game->endKinds[0], room::GameServerLink::Fight::Coop);
    }
    EXPECT_GT(HitUntilFallen(Peer(kA), Own(kA, 1), Own(kA, 2)), 0);
    ASSERT_TRUE(Peer(kA).WaitFor("GameOver").is_object());
    std::lock_guard lock(game->mutex);
    ASSERT_EQ(game->ends.size(), 2u) << "the leaver's once, the one who stayed at the end";
    EXPECT_EQ(game->ends[1]["AID"], kA);
    EXPECT_EQ(game->ends[1]["Result"]["Win"], true);
}

TEST_F(RoomAuthority, ALeaverOfAKingFightGetsItsEndOfFightRequestOnceWithItsPoints) {
    Open({kA, kB, kC}, "601", "LD_KING_1");
    for (const char* aid : {kA, kB, kC})
        Peer(aid).Send({{"GReady", 1}});
    ASSERT_TRUE(Peer(kC).WaitFor("GStart").is_object());
    now += 100;
    Peer(kA).Send({{"HB", 1}});
    const Json king = Peer(kC).WaitFor("King", 5000);
    ASSERT_TRUE(king.is_object());
    // C scores: its fighter hits the king, or (as the king) another member's fighter.
    const std::string kingId = king["ID"];
    Peer(kC).Send(SkillHit(Own(kC, 1), kingId == Own(kC, 1) ? Own(kA, 1) : kingId));
    ASSERT_TRUE(Peer(kC).WaitFor("HP").is_object());
    now += 1'000;
    for (const char* aid : {kA, kB, kC})
        Peer(aid).Send({{"HB", 1}});
    const Json scores = Peer(kC).WaitFor("ScoreMap");
    ASSERT_TRUE(scores.is_object());
    const int points = scores["ScoreMap"]["ScoreMap"][kC]["Score"].get<int>();
    EXPECT_GT(points, 0);
    Peer(kC).Close();
    ASSERT_TRUE(Peer(kA).WaitFor("DisNetID").is_object());
    Settle();
    std::lock_guard lock(game->mutex);
    ASSERT_EQ(game->ends.size(), 1u);
    EXPECT_EQ(game->ends[0]["AID"], kC);
    EXPECT_EQ(game->ends[0]["UseItems"], "65") << "the entry item is spent all the same";
    EXPECT_EQ(game->ends[0]["Result"]["RealScore"], points);
    EXPECT_EQ(game->endKinds[0], room::GameServerLink::Fight::King);
}

// A master that starts the room with a level design of another scene, or one that does not exist: the room ends at
// once, every member hears why, and nobody is paid.
TEST_F(RoomAuthority, ARoomStartedWithALevelDesignItCannotHoldEndsAtOnce) {
    for (const char* design : {"NoSuchDesign", "LD_COOP_2", "../LevelDesign/LD_S1_1"}) {
        SCOPED_TRACE(design);
        peers.clear();
        RoomPeer& master = Connect(kA);
        const std::string roomId = Create(master, kA);
        RoomPeer& other = Connect(kB);
        ASSERT_TRUE(Join(other, kB, roomId));
        master.Send({{"StartR", design}});
        for (RoomPeer* peer : {&master, &other}) {
            const Json refused = peer->WaitFor("JoinErr");
            ASSERT_TRUE(refused.is_object());
            EXPECT_NE(refused["JoinErr"].get<std::string>().find("level design"), std::string::npos);
            EXPECT_TRUE(peer->Take("StartR").empty());
        }
        Settle();
        EXPECT_EQ(server->RoomCount(), 0u);
        now += 60'000;
        Settle();
        EXPECT_EQ(Ends(), 0u);
    }
}

// Links that never create or join a room: each holds only a small part of a frame (60 of them sending half of a
// 4 MB frame are closed as they pass the bound), and a link that enters no room within a few seconds is closed; a
// ping is answered meanwhile.
TEST_F(RoomAuthority, ALinkThatEntersNoRoomHoldsLittleAndNotForLong) {
    const auto header = Net::FrameCodec::EncodeHeader(4'000'000);
    std::string half(reinterpret_cast<const char*>(header.data()), header.size());
    half += std::string(2'000'000, 'x');
    std::vector<std::unique_ptr<RawMember>> links;
    for (int i = 0; i < 60; ++i) {
        links.push_back(std::make_unique<RawMember>(server->Port()));
        ASSERT_TRUE(links.back()->Connected());
    }
    // Written beside the stepped server, which takes the bytes in over many polls.
    std::vector<std::thread> writers;
    std::atomic<int> written{0};
    for (auto& link : links)
        writers.emplace_back([&half, &link, &written] {
            link->Write(half);
            ++written;
        });
    std::vector<bool> closed(links.size(), false);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::count(closed.begin(), closed.end(), true) < static_cast<std::ptrdiff_t>(links.size()) &&
           std::chrono::steady_clock::now() < until)
        for (std::size_t i = 0; i < links.size(); ++i)
            if (!closed[i]) closed[i] = links[i]->ClosedByServer([this] { server->Poll(); }, 1);
    EXPECT_EQ(std::count(closed.begin(), closed.end(), true), 60)
        << "half a frame is past what a link that entered no room may hold";
    while (written < static_cast<int>(writers.size()))
        server->Poll(1);
    for (auto& writer : writers)
        writer.join();
    EXPECT_EQ(server->LinkCount(), 0u);

    RoomPeer& pinging = Connect();
    pinging.Send({{"Ping", 1}});
    EXPECT_TRUE(pinging.WaitFor("Ping").is_object());
    now += room::RoomSettings{}.enterSeconds * 1000 - 1;
    pinging.Send({{"Ping", 2}});
    EXPECT_TRUE(pinging.WaitFor("Ping").is_object());
    EXPECT_TRUE(pinging.Connected());
    now += 2;
    pinging.Send({{"Ping", 3}});
    EXPECT_TRUE(pinging.WaitClosed()) << "no room within the enter time";
}

// Only so many links may wait at once without having entered a room: one more is closed as it connects, and a
// link that enters a room makes way for another.
class RoomAuthorityFewPending : public RoomAuthority {
protected:
    void ConfigureServer(room::RoomServerOptions& options) override { options.settings.pendingLinks = 3; }
};

TEST_F(RoomAuthorityFewPending, LinksThatEnteredNoRoomAreBoundedInNumber) {
    const auto pump = [this] { server->Poll(); };
    std::vector<std::unique_ptr<RawMember>> waiting;
    for (int i = 0; i < 3; ++i) {
        waiting.push_back(std::make_unique<RawMember>(server->Port()));
        ASSERT_TRUE(waiting.back()->Connected());
        server->Poll(10);
    }
    RawMember extra(server->Port());
    EXPECT_TRUE(extra.ClosedByServer(pump)) << "a fourth link waiting for a room";
    for (auto& link : waiting)
        EXPECT_FALSE(link->ClosedByServer(pump, 50)) << "the first three stay";
    // One of them enters a room: a new link is taken again.
    game->sessions[kA] = SessionOf(kA);
    waiting[0]->Frame(CreateMessage(kA).dump());
    for (int i = 0; i < 50 && server->RoomCount() == 0; ++i)
        server->Poll(10);
    ASSERT_EQ(server->RoomCount(), 1u);
    RawMember next(server->Port());
    EXPECT_FALSE(next.ClosedByServer(pump, 200)) << "room for one more once a link entered a room";
}

// A member in a room that sends a byte of a frame every few seconds sends no message: the idle check closes it as
// it closes a silent one.
TEST_F(RoomAuthority, TheIdleCheckCountsWholeMessagesNotBytes) {
    RawMember dribbling(server->Port());
    ASSERT_TRUE(dribbling.Connected());
    game->sessions[kA] = SessionOf(kA);
    dribbling.Frame(CreateMessage(kA).dump());
    for (int i = 0; i < 50 && server->RoomCount() == 0; ++i)
        server->Poll(10);
    ASSERT_EQ(server->RoomCount(), 1u);
    const std::string payload = Json{{"HB", 1}}.dump();
    const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(payload.size()));
    const std::string frame = std::string(reinterpret_cast<const char*>(header.data()), header.size()) + payload;
    for (std::size_t byte = 0; byte < 3; ++byte) {
        now += 5'000;
        dribbling.Write(frame.substr(byte, 1));
        server->Poll(10);
    }
    EXPECT_EQ(server->RoomCount(), 1u);
    now += 3'001;
    dribbling.Write(frame.substr(3, 1));
    EXPECT_TRUE(dribbling.ClosedByServer([this] { server->Poll(); })) << "no whole message for 18 s";
    EXPECT_EQ(server->RoomCount(), 0u);
}

} // namespace
} // namespace room_authority
} // namespace room_test
