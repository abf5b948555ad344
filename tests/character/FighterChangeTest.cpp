#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "character/data/BattleBuff.h"
#include "combat/DamageInfo.h"
#include "combat/FightCalculator.h"
#include "combat/data/SkillData.h"
#include "combat/data/StatusData.h"

namespace {

using Game::CharacterData;

// No attack spread; the attacker's level counts in the target's reduction.
constexpr const char* kChangeConstants = "VARIABLE,VALUE,SValue\n"
                                         "ATK_RANDOM_VALUE,0,\nCRTChange,100,\nCRTDMGChange,100,\n"
                                         "CONSTANT_DEFENSE,100,\nLEVEL_POWER,10,\nDAMAGE_REDUCE,0.6,\n"
                                         "ConstantReduce,0.5,\nMaxDamageActiveLevel,10,\n";

// A fighter's hit reads what it resolved from its level, learned skills, attribute row, statuses and the tables
// once, until one of them changes. Each case changes one of them between two hits of the same attacker on the same
// target: the second hit must be the hit of a pair of fighters made in the changed state, which never hit before.
class FighterChangeTest : public gc_test::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        Game::PublicVariableStaticData::InitStaticData(kChangeConstants, true);
        // The target's agility counts only once a constant turns it into defence.
        Game::AttributeStaticData::InitStaticData("ID,ATTACK,DEFENSE,MAX_HP,CRT_RATE,MASTER_FIRE,RESIST_FIRE,Agility\n"
                                                  "A_SOURCE,1000,0,1000,-1,0.5,0,0\n"
                                                  "A_TARGET,0,50,100000,0,0,0.2,100\n"
                                                  "A_GUARD,0,400,0,0,0,0,0\n",
                                                  true);
        Game::CharacterStaticData::InitStaticData("ID,TYPE,LEVEL,ATTRIBUTE_ID\n"
                                                  "SOURCE,1,8,A_SOURCE\n"
                                                  "TARGET,1,8,A_TARGET\n",
                                                  true);
        // A fire skill ("11") of level group LG.
        Game::SkillStaticData::InitStaticData("ID,LevelGroup,TYPE\nSK,LG,11\nOTHER,LG,11\n", true);
        Game::SkillLevelGroupStaticData::InitStaticData("Group,Level,Rate\nLG,1,1\nLG,5,1.5\nLG,10,2\n", true);
        Game::StatusStaticData::InitStaticData(
            "ID,STACK_TYPE,RESISTANCE_TYPE,ATTRIBUTE_ID\nFIREPROOF,PROOF,11,\nPLAIN,PLAIN,,\nGUARD,GUARD,,A_GUARD\n"
            "GUARDLESS,GUARD,,\n",
            true);
        trigger_.SKILL_ID = "SK";
        trigger_.DMG_RATE = 1;
    }

    // A monster of the row at level 4 (half its row's), knowing OTHER at level 2.
    static std::shared_ptr<CharacterData> Make(const std::string& id) {
        auto data = std::make_shared<CharacterData>();
        data->Init(id);
        data->ResetHP();
        auto other = std::make_shared<Game::SkillData>();
        other->Genre = "OTHER";
        other->Level = 2;
        data->SetUsedSkills({other});
        return data;
    }

    // The damage of one hit of the trigger, from the same draws each time.
    std::int64_t Hit(CharacterData& target, CharacterData& source) {
        auto& generator = Game::MathHelper::Generator();
        generator.Seed(5);
        Game::FightCalculatorExtraInfo extra;
        return Game::FightCalculator::CalculatMissileDamageInfo(target, source, trigger_, extra)->Damage;
    }

    Game::SkillTriggerStaticData trigger_;
};

std::shared_ptr<Game::SkillData> Learned(const std::string& genre, int level) {
    auto skill = std::make_shared<Game::SkillData>();
    skill->Genre = genre;
    skill->Level = level;
    return skill;
}

// The fighter's own attribute row and its equipment's, with the equipment's skill level-ups.
void WearEquipment(CharacterData& fighter, const std::string& skillUps) {
    Game::AttributeStaticData equipment;
    equipment.SKILLUP = skillUps;
    fighter.RAttr = std::make_shared<Game::AttributeData>();
    fighter.RAttr->CalculateAttr(Game::AttributeStaticData::GetStaticData("A_SOURCE"), 1.0f);
    fighter.RAttr->CalculateAttr(&equipment, 1.0f);
    fighter.ResetAttribute();
}

void Hold(CharacterData& fighter, const std::string& id) {
    auto status = std::make_shared<Game::StatusData>(Game::StatusStaticData::GetStaticData(id));
    fighter.AddStatus(status, nullptr);
}

void HoldFireproof(CharacterData& fighter) {
    Hold(fighter, "FIREPROOF");
}

// The fighter's own attribute row and its equipment's attack, summed into the role's attribute row.
void WearWeapon(CharacterData& fighter, int attack) {
    Game::AttributeStaticData weapon;
    weapon.ATTACK = attack;
    fighter.RAttr = std::make_shared<Game::AttributeData>();
    fighter.RAttr->CalculateAttr(Game::AttributeStaticData::GetStaticData("A_SOURCE"), 1.0f);
    fighter.RAttr->CalculateAttr(&weapon, 1.0f);
    fighter.ResetAttribute();
}

struct ChangeCase {
    const char* name;
    // Applied to the pair before the first hit (none: nothing).
    std::function<void(CharacterData& source, CharacterData& target)> before;
    std::function<void(CharacterData& source, CharacterData& target)> change;
    // The trigger's share of the target's maximum hit points.
    float maxHpShare = 0;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangeBetweenHits : public FighterChangeTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeBetweenHits, TheNextHitIsThatOfFightersMadeInTheChangedState) {
    const ChangeCase& c = GetParam();
    trigger_.DMG_MaxHpRate = c.maxHpShare;
    auto source = Make("SOURCE");
    auto target = Make("TARGET");
    if (c.before) c.before(*source, *target);
    const std::int64_t first = Hit(*target, *source);
    ASSERT_EQ(Hit(*target, *source), first) << "the same hit twice";

    c.change(*source, *target);
    const std::int64_t next = Hit(*target, *source);

    auto freshSource = Make("SOURCE");
    auto freshTarget = Make("TARGET");
    if (c.before) c.before(*freshSource, *freshTarget);
    c.change(*freshSource, *freshTarget);
    EXPECT_EQ(next, Hit(*freshTarget, *freshSource));
    EXPECT_NE(next, first) << "the change makes a difference to the hit";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChangeBetweenHits,
    ::testing::Values(
        // The unlearned skill fights at the fighter's level: 4 (rate 1) becomes 12 (rate 2).
        ChangeCase{"LevelRaised", nullptr, [](CharacterData& source, CharacterData&) { source.LV = 12; }},
        ChangeCase{"SkillLearned", nullptr,
                   [](CharacterData& source, CharacterData&) {
                       source.EditUsedSkills([](auto& list) { list.push_back(Learned("SK", 6)); });
                   }},
        // The list of learned skills replaced by one of the same length, which reuses its storage.
        ChangeCase{"LearnedSkillsReplaced", nullptr,
                   [](CharacterData& source, CharacterData&) { source.SetUsedSkills({Learned("SK", 7)}); }},
        ChangeCase{"LearnedLevelRaisedInPlace",
                   [](CharacterData& source, CharacterData&) { source.SetUsedSkills({Learned("SK", 3)}); },
                   [](CharacterData& source, CharacterData&) {
                       source.EditUsedSkills([](auto& list) { list.front()->Level = 11; });
                   }},
        ChangeCase{"LearnedSkillRenamedInPlace",
                   [](CharacterData& source, CharacterData&) { source.SetUsedSkills({Learned("SK", 7)}); },
                   [](CharacterData& source, CharacterData&) {
                       source.EditUsedSkills([](auto& list) { list.front()->Genre = "OTHER"; });
                   }},
        // A clone shares the learned records: raising one through the clone raises the fighter's.
        ChangeCase{"LearnedLevelRaisedThroughAClone",
                   [](CharacterData& source, CharacterData&) { source.SetUsedSkills({Learned("SK", 3)}); },
                   [](CharacterData& source, CharacterData&) {
                       source.Clone()->EditUsedSkills([](auto& list) { list.front()->Level = 11; });
                   }},
        // The skill becomes the second step of a combo whose first step is learned at level 10: it fights at that
        // level.
        ChangeCase{"NormalComboSet",
                   [](CharacterData& source, CharacterData&) { source.SetUsedSkills({Learned("OTHER", 10)}); },
                   [](CharacterData& source, CharacterData&) {
                       source.SetNormalSkillList({"OTHER", "SK"});
                   }},
        ChangeCase{"NormalComboEnded",
                   [](CharacterData& source, CharacterData&) {
                       source.SetUsedSkills({Learned("OTHER", 10)});
                       source.SetNormalSkillList({"OTHER", "SK"});
                   },
                   [](CharacterData& source, CharacterData&) { source.SetNormalSkillList({}); }},
        // Equipment giving two level-ups of the skill, summed into the role's attribute row.
        ChangeCase{"EquipmentRaisesTheSkill", [](CharacterData& source, CharacterData&) { WearEquipment(source, ""); },
                   [](CharacterData& source, CharacterData&) { WearEquipment(source, "SK-SK"); }},
        // The fire part of the hit is resisted while the target holds the status.
        ChangeCase{"ResistingStatusTaken", nullptr,
                   [](CharacterData&, CharacterData& target) { HoldFireproof(target); }},
        ChangeCase{"ResistingStatusEnded", [](CharacterData&, CharacterData& target) { HoldFireproof(target); },
                   [](CharacterData&, CharacterData& target) {
                       const auto held = target.StatusMap.at("PROOF");
                       target.RemoveStatus(held, nullptr);
                   }},
        // Another fighter's statuses copied in, after as many changes of its own as the target's.
        ChangeCase{"StatusesOfAnotherCopiedIn", [](CharacterData&, CharacterData& target) { HoldFireproof(target); },
                   [](CharacterData&, CharacterData& target) {
                       auto other = std::make_shared<CharacterData>();
                       Hold(*other, "PLAIN");
                       target.StatusMap = other->StatusMap;
                   }},
        ChangeCase{"LevelGroupsFilledAgain", nullptr,
                   [](CharacterData&, CharacterData&) {
                       Game::SkillLevelGroupStaticData::InitStaticData("Group,Level,Rate\nLG,1,3\n", true);
                   }},
        // The attack of the role's worn weapon.
        ChangeCase{"WeaponChanged", [](CharacterData& source, CharacterData&) { WearWeapon(source, 100); },
                   [](CharacterData& source, CharacterData&) { WearWeapon(source, 900); }},
        // A status whose attribute row adds defence to the target's set.
        ChangeCase{"GuardingStatusTaken", nullptr,
                   [](CharacterData&, CharacterData& target) { Hold(target, "GUARD"); }},
        ChangeCase{"GuardingStatusEnded", [](CharacterData&, CharacterData& target) { Hold(target, "GUARD"); },
                   [](CharacterData&, CharacterData& target) {
                       const auto held = target.StatusMap.at("GUARD");
                       target.RemoveStatus(held, nullptr);
                   }},
        // Writes of the set's row through the set, without a rebuild.
        ChangeCase{"AttackWrittenIntoTheSet", nullptr,
                   [](CharacterData& source, CharacterData&) {
                       source.Attr->Edit([](Game::AttributeStaticData& row) { row.ATTACK = 1500; });
                   }},
        ChangeCase{"CriticalHitWrittenIntoTheSet", nullptr,
                   [](CharacterData& source, CharacterData&) {
                       source.Attr->Edit([](Game::AttributeStaticData& row) {
                           row.CRT_RATE = 2;
                           row.CRT_DMG_Rate = 1;
                       });
                   }},
        ChangeCase{"CriticalResistanceWrittenIntoTheSet",
                   [](CharacterData& source, CharacterData&) {
                       source.Attr->Edit([](Game::AttributeStaticData& row) {
                           row.CRT_RATE = 2;
                           row.CRT_DMG_Rate = 1;
                       });
                   },
                   [](CharacterData&, CharacterData& target) {
                       target.Attr->Edit([](Game::AttributeStaticData& row) { row.CRT_Resist_Rate = 5; });
                   }},
        ChangeCase{"RowOfAnotherSetCopiedIn", nullptr,
                   [](CharacterData&, CharacterData& target) {
                       Game::AttributeData other;
                       other.CalculateAttr(Game::AttributeStaticData::GetStaticData("A_SOURCE"), 1.0f);
                       target.Attr->CopyRow(other);
                   }},
        // A fixed maximum of hit points, with the hit taking a share of the maximum.
        ChangeCase{"FixedMaximumSet", nullptr,
                   [](CharacterData&, CharacterData& target) { target.DirectSetDynamicMaxHP(400000); }, 0.01f},
        // The tuning constants filled again: the target's agility turns into defence.
        ChangeCase{"TuningConstantsFilledAgain", nullptr,
                   [](CharacterData&, CharacterData&) {
                       std::string constants(kChangeConstants);
                       constants += "AgiToDefense,1,\n";
                       Game::PublicVariableStaticData::InitStaticData(constants, true);
                   }}),
    [](const ::testing::TestParamInfo<ChangeCase>& param) { return std::string(param.param.name); });

// A status that adds no attribute takes hold or ends without the attribute set being rebuilt, while nothing the
// rebuild reads has changed since the last one. Each case changes one of those things without a rebuild (or holds
// a status that adds attributes in the slot): the plain status taken, or ended, after it must leave the set a
// rebuild makes.
struct PlainStatusCase {
    const char* name;
    std::function<void(CharacterData& fighter)> before;
    std::function<void(CharacterData& fighter)> change;
    // The status taken after the change; none: the plain status, held from the start, ends.
    const char* taken = "PLAIN";
};

void PrintTo(const PlainStatusCase& c, std::ostream* os) {
    *os << c.name;
}

// What the set gives that the cases change.
std::vector<double> SetValues(const CharacterData& fighter) {
    const Game::AttributeData& set = *fighter.Attr;
    return {static_cast<double>(set.MAX_HP()), static_cast<double>(set.ATTACK()), static_cast<double>(set.DEFENSE()),
            set.CRT_RATE(), set.CRT_DMG_Rate()};
}

// The fighter's own set (no character row) made of the source's attribute row.
void OwnSet(CharacterData& fighter) {
    fighter.StaticID.clear();
    fighter.RAttr = std::make_shared<Game::AttributeData>();
    fighter.RAttr->CalculateAttr(Game::AttributeStaticData::GetStaticData("A_SOURCE"), 1.0f);
    fighter.ResetAttribute();
}

class ChangeBeforeAPlainStatus : public FighterChangeTest, public ::testing::WithParamInterface<PlainStatusCase> {};

TEST_P(ChangeBeforeAPlainStatus, LeavesTheSetARebuildMakes) {
    const PlainStatusCase& c = GetParam();
    auto fighter = Make("TARGET");
    if (c.before) c.before(*fighter);
    if (c.taken == nullptr) Hold(*fighter, "PLAIN");
    if (c.change) c.change(*fighter);
    const std::vector<double> changed = SetValues(*fighter);
    if (c.taken != nullptr) {
        Hold(*fighter, c.taken);
    } else {
        const auto held = fighter->StatusMap.at("PLAIN");
        fighter->RemoveStatus(held, nullptr);
    }
    const std::vector<double> after = SetValues(*fighter);
    fighter->ResetAttribute();
    const std::vector<double> rebuilt = SetValues(*fighter);
    EXPECT_EQ(after, rebuilt);
    EXPECT_NE(changed, rebuilt) << "the set is not yet what a rebuild makes before the status changes";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChangeBeforeAPlainStatus,
    ::testing::Values(
        PlainStatusCase{"SetWritten", nullptr,
                        [](CharacterData& fighter) {
                            fighter.Attr->Edit([](Game::AttributeStaticData& row) { row.ATTACK = 1500; });
                        }},
        PlainStatusCase{"SetWrittenThenThePlainStatusEnds", nullptr,
                        [](CharacterData& fighter) {
                            fighter.Attr->Edit([](Game::AttributeStaticData& row) { row.CRT_DMG_Rate = 3; });
                        },
                        nullptr},
        PlainStatusCase{"CharacterChanged", nullptr, [](CharacterData& fighter) { fighter.StaticID = "SOURCE"; }},
        PlainStatusCase{"OwnRowWritten", OwnSet,
                        [](CharacterData& fighter) {
                            fighter.RAttr->Edit([](Game::AttributeStaticData& row) { row.DEFENSE = 321; });
                        }},
        PlainStatusCase{"OwnSetReplaced", OwnSet,
                        [](CharacterData& fighter) {
                            fighter.RAttr = std::make_shared<Game::AttributeData>();
                            fighter.RAttr->CalculateAttr(Game::AttributeStaticData::GetStaticData("A_GUARD"), 1.0f);
                        },
                        nullptr},
        PlainStatusCase{"BattleBuffGiven", nullptr,
                        [](CharacterData& fighter) {
                            fighter.BattleBuff = std::make_shared<Game::BattleBuff>();
                            fighter.BattleBuff->CRT = 0.5;
                        }},
        PlainStatusCase{"BattleBuffRaisedInPlace",
                        [](CharacterData& fighter) {
                            fighter.BattleBuff = std::make_shared<Game::BattleBuff>();
                            fighter.BattleBuff->UseATKItem = true;
                            fighter.ResetAttribute();
                        },
                        [](CharacterData& fighter) { fighter.BattleBuff->DEF = 2; }, nullptr},
        PlainStatusCase{"FixedMaximumWritten", nullptr, [](CharacterData& fighter) { fighter.DynamicMaxHP = 4321; }},
        // The statuses of another fighter copied in, one of them adding defence.
        PlainStatusCase{"StatusesOfAnotherCopiedIn", nullptr,
                        [](CharacterData& fighter) {
                            auto other = std::make_shared<CharacterData>();
                            Hold(*other, "GUARD");
                            fighter.StatusMap = other->StatusMap;
                        }},
        // The plain status of the guarding one's stack type replaces it, and the guard's defence goes.
        PlainStatusCase{"AStatusAddingDefenceReplaced", [](CharacterData& fighter) { Hold(fighter, "GUARD"); }, nullptr,
                        "GUARDLESS"},
        PlainStatusCase{"AStatusAddingDefenceTaken", nullptr, nullptr, "GUARD"}),
    [](const ::testing::TestParamInfo<PlainStatusCase>& param) { return std::string(param.param.name); });

} // namespace
