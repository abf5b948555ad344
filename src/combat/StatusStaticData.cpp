/*
 * Holds the status rows in a static table and derives from each row the forms its readers need:
 * split type and tag lists, and a scaled attribute row. These are worked out at the first request
 * and kept in the row, so everyone holding that row shares them. Changing a source field
 * afterwards does not refresh a result already kept.
 */
#include "combat/StatusStaticData.h"

#include <algorithm>
#include <unordered_map>

#include "character/AttributeData.h"
#include "character/AttributeStaticData.h"
#include "content/DataTable.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(StatusStaticData, ENG_FIELD(ID), ENG_FIELD(STACK_TYPE), ENG_FIELD(STACK_LEVEL),
                  ENG_FIELD(STACK_COUNT), ENG_FIELD(AttributeStack), ENG_FIELD(TYPE), ENG_FIELD(RESISTANCE_TYPE),
                  ENG_FIELD(ATTRIBUTE_ID), ENG_FIELD(AttributeRate), ENG_FIELD(PowerValue), ENG_FIELD(HealHPRate),
                  ENG_FIELD(PERIOD), ENG_FIELD(TRIGGER_TIME), ENG_FIELD(DMG_RATE), ENG_FIELD(DMG_CONSTANT),
                  ENG_FIELD(AnimationLimitType), ENG_FIELD(ShellElements), ENG_FIELD(IsBuff), ENG_FIELD(Tags),
                  ENG_FIELD(HPShell), ENG_FIELD(HitCountShell))

namespace {
StaticTable<StatusStaticData>& Rows() {
    static StaticTable<StatusStaticData> rows("StaticData/STATUS");
    return rows;
}
} // namespace

void StatusStaticData::InitStaticData(std::string_view text, bool force) {
    Rows().Fill(text, force);
}

std::shared_ptr<StatusStaticData> StatusStaticData::GetStaticData(const std::string& id) {
    return Rows().Get(id);
}

const std::vector<std::string>& StatusStaticData::TYPEs() const {
    if (!types_) {
        types_ = DataTable::SplitList(TYPE);
    }
    return *types_;
}

const std::vector<std::string>& StatusStaticData::RESISTANCE_TYPEs() const {
    if (!resistanceTypes_) {
        resistanceTypes_ = DataTable::SplitList(RESISTANCE_TYPE);
    }
    return *resistanceTypes_;
}

const std::shared_ptr<Game::AttributeStaticData>& StatusStaticData::AttributeStaticData() const {
    if (!attribute_) {
        // Scaling goes through a temporary AttributeData, and only its resulting row is kept. That
        // result is shared by all users of this status row, so treat it as read-only; stacks must
        // be applied by the caller.
        AttributeData scaled;
        scaled.CalculateAttr(Game::AttributeStaticData::GetStaticData(ATTRIBUTE_ID), AttributeRate);
        attribute_ = scaled.AttributeStaticData();
    }
    return attribute_;
}

bool StatusStaticData::CheckCanHitShellElement(int element) const {
    if (ShellElements.empty()) {
        return true;
    }
    // Compares whole entries instead of searching the text, so element 1 does not match a list
    // such as "13-2". The list is split anew at each call, unlike the kept ones.
    const std::string text = std::to_string(element);
    const auto parts = DataTable::SplitList(ShellElements);
    return std::find(parts.begin(), parts.end(), text) != parts.end();
}

const std::vector<std::string>& StatusStaticData::TagSet() const {
    if (!tags_) {
        tags_.emplace();
        // Empty Tags skip the split, so the kept list has no entries at all.
        if (!Tags.empty()) {
            for (auto& tag : DataTable::SplitList(Tags)) {
                // The linear search keeps the written order while dropping repeats: "a-b-a"
                // becomes a, b.
                if (std::find(tags_->begin(), tags_->end(), tag) == tags_->end()) {
                    tags_->push_back(std::move(tag));
                }
            }
        }
    }
    return *tags_;
}

} // namespace Game
