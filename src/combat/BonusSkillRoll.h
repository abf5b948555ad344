#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/BonusSkillInfo.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/CharacterData.h"

namespace Game {

namespace bonus_skill_roll {
// The roll of one row that the event raised and whose cooldown is over: its type, genre and stack filters, then one
// draw; each status the draw gave goes into ResultStatusList with its line.
void RollRow(BonusSkillInfo& info, const BonusSkillStaticData& row, std::vector<std::string>& lines);
} // namespace bonus_skill_roll

// Rolls the source's bonus skills against the event, in the rows' order: a row rolls when the event raised its
// condition and `ready(id)` holds; once ResultStatusList holds statuses, `start(row)` runs after each row that
// rolled. Each status won appends its line to `lines`. The check and the start are inlined into the loop: every
// missile hit rolls twice, mostly against rows still cooling down. An event that raises none of the rows' conditions
// asks nothing and draws nothing. `ready` and `start` read and set cooldowns only: the roll walks the source's
// attribute row's own list, which a change of the source's attributes would free.
template <class Ready, class Start>
void RollBonusSkillRows(BonusSkillInfo& info, Ready&& ready, Start&& start, std::vector<std::string>& lines) {
    const AttributeStaticData* attributes =
        info.Source && info.Source->Attr ? info.Source->Attr->AttributeStaticData() : nullptr;
    if (!attributes) return;
    std::uint32_t conditions = 0;
    const auto& rows = attributes->KeptBonusSkillRows(conditions);
    if ((info.TriggerTypes & conditions) == 0) return;
    for (const auto& row : rows) {
        if (!row->IsRaisedBy(info.TriggerTypes) || !ready(row->ID)) continue;
        bonus_skill_roll::RollRow(info, *row, lines);
        // Every row that rolled goes on cooldown once the roll holds statuses, also one whose own draw gave nothing
        // but which follows a row that gave some.
        if (!info.ResultStatusList.empty()) start(*row);
    }
}

// The same, the lines returned.
template <class Ready, class Start>
std::vector<std::string> RollBonusSkillRows(BonusSkillInfo& info, Ready&& ready, Start&& start) {
    std::vector<std::string> lines;
    RollBonusSkillRows(info, ready, start, lines);
    return lines;
}

} // namespace Game
