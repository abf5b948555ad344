/*
 * Writes one debug line per status won in a bonus-skill roll, each repeating the roll's joined
 * messages.
 */
#include "combat/BonusSkillDebugLog.h"

#include "combat/CharacterControl.h"
#include "combat/data/StatusStaticData.h"
#include "core/DebugInfoSetting.h"
#include "engine/base/Log.h"

namespace Game {

namespace {
std::string NameOf(const CharacterControl* fighter) {
    return fighter != nullptr ? fighter->CharacterName() : std::string("(none)");
}

std::string Joined(const std::vector<std::string>& messages) {
    std::string out;
    for (const auto& message : messages) {
        // The separator depends on the text so far, so leading empty messages add none: "", "a",
        // "b" gives "a; b".
        if (!out.empty()) out += "; ";
        out += message;
    }
    return out;
}
} // namespace

void BonusSkillDebugLog::ShowStatuses(const CharacterControl* receiver, const CharacterControl* source,
                                      const std::vector<std::shared_ptr<StatusStaticData>>& statuses,
                                      const std::vector<std::string>& messages) {
    // Checked before joining, so no text is built while the switch is off.
    if (!DebugInfoSetting::Instance().ShowBonusSkill) return;
    const std::string detail = Joined(messages);
    for (const auto& status : statuses) {
        if (!status) continue;
        eng::log::Debug("bonus skill: {} gave {} status {} [{}]", NameOf(source), NameOf(receiver), status->ID, detail);
    }
}

} // namespace Game
