#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "character/data/TypeNumbers.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// The animation limit a status puts on its fighter (AnimationLimitType).
enum class StatusAnimationLimitType { None = 0, Daze = 1, Freeze = 2, Curse = 3, PowerBody = 4, Slow = 5 };

// A row of the status table ("StaticData/STATUS"): one timed effect that a fighter can carry. A cell that is
// empty or "0" keeps the field's default. The derived lists are built from their column on first use and kept.
class StatusStaticData {
public:
    // The special function that pushes the carrier away from the status's source at each tick.
    static constexpr const char* SpecialFunctionPushBack = "1";

    std::string ID;
    // The slot the status occupies: a fighter carries at most one status per stack type.
    std::string STACK_TYPE;
    // A status of a lower level than the one in its slot is refused.
    int STACK_LEVEL = 0;
    // How many stacks the slot can hold.
    int STACK_COUNT = 1;
    // The attribute row is added once per stack.
    bool AttributeStack = false;
    // Element type codes separated by "-".
    std::string TYPE = "0";
    // Status ids separated by "-", given to the fighter when this status ends.
    std::string OnEndStatus;
    float PERIOD = 0;
    // Seconds between ticks; 0 or less ticks once.
    float TRIGGER_TIME = 0;
    // Seconds before the first tick; without it the first tick comes on the first frame.
    float DelayTrigger = 0;
    float DMG_RATE = 0;
    int DMG_CONSTANT = 0;
    // Types separated by "-" that the carrier is immune to.
    std::string RESISTANCE_TYPE;
    std::string ATTRIBUTE_ID;
    float AttributeRate = 1;
    // Effect shown while the status is on; "-"-separated, one per stack count.
    std::string FX_STATUS;
    // Effect played at each damaging tick.
    std::string FX_TRIGGER;
    // Effect shown on the fighter's pet follower while the status is on.
    std::string FairyEffect;
    float PowerValue = 0;
    float HealHPRate = 0;
    std::int64_t HPShell = 0;
    int HitCountShell = 0;
    // Element numbers separated by "-" whose hits the shell absorbs; empty for every element.
    std::string ShellElements;
    // Bit 1: the carrier cannot move; bit 2: it cannot use skills.
    int LIMIT_TYPE = 0;
    int AnimationLimitType = 0;
    // 1: the fighter's body materials are swapped by its own setting.
    int ChangePart = 0;
    bool IsRemoveOnSkill = false;
    bool IsAura = false;
    bool IsBuff = false;
    // Status ids separated by "-" that an aura spreads.
    std::string AuraWorkStatus;
    float AuraWorkRange = 0;
    std::string SpecialFunction;
    std::string SpecialFunctionValue;
    // Character row whose model replaces the fighter's while the status is on.
    std::string ChangeCharacterID;
    // Localization key of the text shown over the fighter when the status is added.
    std::string ShowText;
    std::string Tags;

    static void InitStaticData(std::string_view text, bool force);
    // The row, or null for an empty id (no look-up) or one without a row.
    static std::shared_ptr<StatusStaticData> GetStaticData(const std::string& id);
    // Every row, in table order.
    static const std::vector<std::shared_ptr<StatusStaticData>>& StaticDataList();

    const std::vector<std::string>& OnEndStatusList() const;
    const std::vector<std::string>& TYPEs() const;
    // TYPEs() read as numbers, cached (made when the table is filled).
    const TypeNumbers& TypeSet() const;
    // TYPE read as one integer; 0 when it is not a plain integer or negative.
    int Element() const;
    // TYPE read as one plain type number (TypeNumbers::PlainNumber), -1 when it is not one; worked out once, as
    // every status that takes hold asks whether its fighter resists it.
    int PlainType() const {
        if (!plainType_) plainType_ = TypeNumbers::PlainNumber(TYPE);
        return *plainType_;
    }
    const std::vector<std::string>& RESISTANCE_TYPEs() const;
    const std::vector<std::string>& FX_STATUS_List() const;
    const std::vector<std::string>& GetAuraWorkStatus() const;
    // Tags split at "-", in written order, without repeats (the first one decides the attribute immunity);
    // empty when there are no tags.
    const std::vector<std::string>& TagSet() const {
        if (!tags_) MakeTagSet();
        return *tags_;
    }
    // Any text's parts split at "-" as a set; empty for an empty text.
    static std::set<std::string> GetTagSet(std::string_view text);
    // The attribute row ATTRIBUTE_ID accumulated once at AttributeRate; an empty set without a row.
    const std::shared_ptr<Game::AttributeStaticData>& AttributeStaticData() const;
    // That row adds nothing to a set it is summed into (AttributeData::AddsNothing), worked out once with it: every
    // status that takes hold or ends asks it of its row and of the row it replaces.
    bool AddsNoAttributes() const {
        if (!addsNoAttributes_) addsNoAttributes_ = WorkOutAddsNoAttributes();
        return *addsNoAttributes_;
    }
    std::string ShowTextString() const;
    bool CanMove() const { return (LIMIT_TYPE & 1) == 0; }
    bool CanUseSkill() const { return (LIMIT_TYPE & 2) == 0; }
    bool IsPauseAnimation() const { return AnimationLimitType == 2 || AnimationLimitType == 3; }
    bool IsNeedChangePart() const { return ChangePart == 1; }
    // True when ShellElements is empty or lists the element.
    bool CheckCanHitShellElement(int element) const;
    bool GivesShell() const { return HPShell >= 1 || HitCountShell > 0; }

private:
    mutable std::optional<std::vector<std::string>> onEnd_;
    mutable std::optional<std::vector<std::string>> types_;
    mutable std::optional<TypeNumbers> typeSet_;
    mutable std::optional<int> element_;
    mutable std::optional<int> plainType_;
    mutable std::optional<std::vector<std::string>> resistanceTypes_;
    mutable std::optional<std::vector<std::string>> effects_;
    mutable std::optional<std::vector<std::string>> aura_;
    mutable std::optional<std::vector<std::string>> tags_;
    mutable std::optional<std::set<int>> shellElements_;
    mutable std::shared_ptr<Game::AttributeStaticData> attribute_;
    mutable std::optional<bool> addsNoAttributes_;
    bool WorkOutAddsNoAttributes() const;
    void MakeTagSet() const;
};
ENG_RECORD_DECLARE(StatusStaticData)

} // namespace Game
