#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Game {

class CharacterControl;
class StatusStaticData;

// The developer's log of bonus-skill rolls (the debug switch ShowBonusSkill).
class BonusSkillDebugLog {
public:
    // With the bonus-skill switch on, one debug line per status a bonus-skill roll gave the receiver, carrying
    // the roll's messages; nothing otherwise. Every roll asks (a hit rolls twice), mostly with no statuses: that
    // answer is inline.
    static void ProcessShowBonusSkillInfo(const CharacterControl* receiver, const CharacterControl* source,
                                          const std::vector<std::shared_ptr<StatusStaticData>>& statuses,
                                          const std::vector<std::string>& messages) {
        if (!statuses.empty()) ShowStatuses(receiver, source, statuses, messages);
    }

private:
    static void ShowStatuses(const CharacterControl* receiver, const CharacterControl* source,
                             const std::vector<std::shared_ptr<StatusStaticData>>& statuses,
                             const std::vector<std::string>& messages);
};

} // namespace Game
