#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class AttributeStaticData;
class CharacterClassRefrenceStaticData;
class ItemData;
class ItemManager;
class ItemStaticData;
class LevelEventStaticData;
class RoleData;

// The arithmetic behind the training tabs, kept apart from the widgets.
namespace role_training {

// The part of a level's span that `exp` has covered: (exp − base) / (top − base), at least 0 and with no upper
// clamp. 0 when top ≤ base (two equal cumulative rows, or a missing row read as 0) or when any value is not finite.
float ExpFraction(double exp, double base, double top);
// A fraction as a whole percent with "%" ("150%"); a value that is not finite reads 0, a huge one is capped.
std::string PercentText(float fraction);
// The experience bar of a role at its own level: base is the previous level row's Exp (0 without one), top the
// current level row's Exp.
float LevelFraction(const RoleData& role);

// The automatic fill: candidates by SupportExp, largest first (ties keep their order); units are taken one at a
// time while need is not negative and the owned count allows, each unit lowering need by its experience. Unique
// id to count; an item of which nothing was taken has no entry.
std::map<std::string, int> FillToNeed(std::vector<std::shared_ptr<ItemData>> candidates, long long need);

// One more unit of an owned stack: 1 when none was picked, else one more, never above the owned count.
int PickOneMore(int picked, int owned);

// A fragment break priced: what it needs and what it gives, multiplied for the multiple break.
struct BreakPlan {
    int need = 0;
    int gain = 0;
};
BreakPlan PlanBreak(const ItemStaticData& fragment, bool multiple, int multipleTimes);

// The field-wise gain `after` − `before` of two attribute rows (numbers subtracted, other fields from `after`).
std::shared_ptr<AttributeStaticData> AttributeGain(const AttributeStaticData& before, const AttributeStaticData& after);
// The toasts of a gain: per entry of its display map (short names off, colours off, base rates on), the localized
// key, "+" and the value, in the map's order. A missing `before` counts as an empty row.
std::vector<std::string> GainToasts(const AttributeStaticData* before, const AttributeStaticData& after);

// The role's fight value cut to an integer; 0 for a value that is not finite.
int TruncatedFightValue(RoleData& role);

// A class row's fragments against the account's stock. The row's FragmentID lists the role's own fragment item
// and, after a '-', an optional universal item that may stand in for missing own fragments.
struct FragmentStock {
    std::string ownId;
    std::string universalId;
    int own = 0;
    int universal = 0;
    int need = 0;
    bool universalOwned = false;

    // "own + universal/need".
    std::string CountText() const;
    // own / need; 0 when nothing is needed.
    float OwnFill() const;
    // The combined stock (own + universal) / need, only while the universal item is owned; 0 when nothing is
    // needed.
    float UniversalFill() const;
};
// The stock of the row's items in the inventory (counts 0 for items not owned or without an inventory).
FragmentStock ReadFragments(const CharacterClassRefrenceStaticData& row, const ItemManager* items);

// How a class step is paid: own fragments first, the universal item only for what the own ones lack.
struct ClassUpSplit {
    bool enough = false;
    int ownCost = 0;
    int universalCost = 0;
};
ClassUpSplit SplitClassUp(int own, int universal, int need);

// Which colour of the class-up tab's list a passive row of class `rowClass` takes for a role at `roleClass`:
// 0 beyond the next step, 1 the next step, 2 a step already reached.
int PassiveColorEntry(int rowClass, int roleClass);

} // namespace role_training
} // namespace Game
