#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class AttributeStaticData;
class ItemData;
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

} // namespace role_training
} // namespace Game
