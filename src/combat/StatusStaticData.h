#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// The animation limit a status puts on its fighter (AnimationLimitType).
enum class StatusAnimationLimitType { None = 0, Daze = 1, Freeze = 2, Curse = 3, PowerBody = 4, Slow = 5 };

// A row of the status table ("StaticData/STATUS").
class StatusStaticData {
public:
    std::string ID;
    std::string STACK_TYPE;
    int STACK_LEVEL = 0;
    int STACK_COUNT = 0;
    // The attribute row is added once per stack.
    bool AttributeStack = false;
    // Type numbers separated by "-".
    std::string TYPE;
    std::string RESISTANCE_TYPE;
    std::string ATTRIBUTE_ID;
    float AttributeRate = 0;
    float PowerValue = 0;
    float HealHPRate = 0;
    float PERIOD = 0;
    float TRIGGER_TIME = 0;
    float DMG_RATE = 0;
    int DMG_CONSTANT = 0;
    int AnimationLimitType = 0;
    // Element numbers separated by "-" that a shell of this status can be hit by; empty for every element.
    std::string ShellElements;
    bool IsBuff = false;
    std::string Tags;
    std::int64_t HPShell = 0;
    int HitCountShell = 0;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<StatusStaticData> GetStaticData(const std::string& id);

    // TYPE and RESISTANCE_TYPE split at "-", cached.
    const std::vector<std::string>& TYPEs() const;
    const std::vector<std::string>& RESISTANCE_TYPEs() const;
    // The attribute row ATTRIBUTE_ID scaled by AttributeRate, computed once.
    const std::shared_ptr<Game::AttributeStaticData>& AttributeStaticData() const;
    // True when ShellElements is empty or lists the element.
    bool CheckCanHitShellElement(int element) const;
    // Tags split at "-", in written order, without repeats.
    const std::vector<std::string>& TagSet() const;
    bool GivesShell() const { return HPShell >= 1 || HitCountShell > 0; }

private:
    mutable std::optional<std::vector<std::string>> types_;
    mutable std::optional<std::vector<std::string>> resistanceTypes_;
    mutable std::optional<std::vector<std::string>> tags_;
    mutable std::shared_ptr<Game::AttributeStaticData> attribute_;
};
ENG_RECORD_DECLARE(StatusStaticData)

} // namespace Game
