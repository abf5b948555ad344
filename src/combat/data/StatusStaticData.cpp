/*
 * Holds the status table and turns the text cells of its rows into lists, numbers and attribute
 * sets. InitStaticData fills the table, and GetStaticData and StaticDataList hand out the shared
 * rows. The const readers parse a column on their first call and keep the result in a mutable
 * member. Nothing here clears those members, so a column must have its final value before its
 * reader is first called.
 */
#include "combat/data/StatusStaticData.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(StatusStaticData, ENG_FIELD(ID), ENG_FIELD(STACK_TYPE), ENG_FIELD(STACK_LEVEL),
                  ENG_FIELD(STACK_COUNT), ENG_FIELD(AttributeStack), ENG_FIELD(TYPE), ENG_FIELD(OnEndStatus),
                  ENG_FIELD(PERIOD), ENG_FIELD(TRIGGER_TIME), ENG_FIELD(DelayTrigger), ENG_FIELD(DMG_RATE),
                  ENG_FIELD(DMG_CONSTANT), ENG_FIELD(RESISTANCE_TYPE), ENG_FIELD(ATTRIBUTE_ID),
                  ENG_FIELD(AttributeRate), ENG_FIELD(FX_STATUS), ENG_FIELD(FX_TRIGGER), ENG_FIELD(FairyEffect),
                  ENG_FIELD(PowerValue), ENG_FIELD(HealHPRate), ENG_FIELD(HPShell), ENG_FIELD(HitCountShell),
                  ENG_FIELD(ShellElements), ENG_FIELD(LIMIT_TYPE), ENG_FIELD(AnimationLimitType), ENG_FIELD(ChangePart),
                  ENG_FIELD(IsRemoveOnSkill), ENG_FIELD(IsAura), ENG_FIELD(IsBuff), ENG_FIELD(AuraWorkStatus),
                  ENG_FIELD(AuraWorkRange), ENG_FIELD(SpecialFunction), ENG_FIELD(SpecialFunctionValue),
                  ENG_FIELD(ChangeCharacterID), ENG_FIELD(ShowText), ENG_FIELD(Tags))

namespace {
StaticTable<StatusStaticData>& Rows() {
    static StaticTable<StatusStaticData> rows("StaticData/STATUS");
    return rows;
}

// std::remove moves the kept parts forward in their order and erase cuts off the tail. An empty
// part would otherwise stand in the list as a status id or an effect.
std::vector<std::string> WithoutEmpty(std::vector<std::string> parts) {
    parts.erase(std::remove(parts.begin(), parts.end(), std::string()), parts.end());
    return parts;
}

// The whole text as a decimal integer, or none.
std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that does not fit, so comparing ptr with the end
    // refuses "3-5", which would otherwise read as 3. A number too large for int is reported
    // through ec.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
} // namespace

void StatusStaticData::InitStaticData(std::string_view text, bool force) {
    // The derived values that hits read are made here, before the rows are shared.
    Rows().Fill(text, force, [](const std::shared_ptr<StatusStaticData>& row) {
        // The results are dropped: the calls are made to fill the caches, and TypeSet fills that
        // of TYPEs on the way.
        row->TypeSet();
        row->RESISTANCE_TYPEs();
        row->FX_STATUS_List();
    });
}

std::shared_ptr<StatusStaticData> StatusStaticData::GetStaticData(const std::string& id) {
    if (id.empty()) return nullptr;
    // The statuses of a hit, given to fighter after fighter, ask for the same id again and again.
    return Rows().GetKept(id);
}

const std::vector<std::shared_ptr<StatusStaticData>>& StatusStaticData::StaticDataList() {
    return Rows().Rows();
}

const std::vector<std::string>& StatusStaticData::OnEndStatusList() const {
    if (!onEnd_) onEnd_ = WithoutEmpty(DataTable::SplitList(OnEndStatus));
    return *onEnd_;
}

const std::vector<std::string>& StatusStaticData::TYPEs() const {
    // Empty parts are not filtered out here, unlike in OnEndStatusList.
    if (!types_) types_ = DataTable::SplitList(TYPE);
    return *types_;
}

const TypeNumbers& StatusStaticData::TypeSet() const {
    if (!typeSet_) typeSet_ = TypeNumbers::Of(TYPEs());
    return *typeSet_;
}

int StatusStaticData::Element() const {
    // "3" gives 3; "3-5" is not one integer and gives 0; "-2" is read as -2 and raised to 0.
    if (!element_) element_ = std::max(0, ReadInt(TYPE).value_or(0));
    return *element_;
}

const std::vector<std::string>& StatusStaticData::RESISTANCE_TYPEs() const {
    if (!resistanceTypes_) resistanceTypes_ = DataTable::SplitList(RESISTANCE_TYPE);
    return *resistanceTypes_;
}

const std::vector<std::string>& StatusStaticData::FX_STATUS_List() const {
    if (!effects_) effects_ = WithoutEmpty(DataTable::SplitList(FX_STATUS));
    return *effects_;
}

const std::vector<std::string>& StatusStaticData::GetAuraWorkStatus() const {
    if (!aura_) aura_ = DataTable::SplitList(AuraWorkStatus);
    return *aura_;
}

const std::shared_ptr<Game::AttributeStaticData>& StatusStaticData::AttributeStaticData() const {
    // The pointer itself marks the cache as filled. The scaled sum is built in a local
    // AttributeData, whose row is then moved out and kept.
    if (!attribute_) {
        AttributeData scaled;
        scaled.CalculateAttr(Game::AttributeStaticData::GetStaticData(ATTRIBUTE_ID), AttributeRate);
        attribute_ = std::move(scaled).TakeRow();
    }
    return attribute_;
}

bool StatusStaticData::WorkOutAddsNoAttributes() const {
    return AttributeData::AddsNothing(AttributeStaticData().get());
}

std::string StatusStaticData::ShowTextString() const {
    return ShowText.empty() ? std::string() : LocalizationText::Get(ShowText);
}

bool StatusStaticData::CheckCanHitShellElement(int element) const {
    if (ShellElements.empty()) return true;
    if (!shellElements_) {
        // The set is created before parsing, so a text without one readable number leaves it empty
        // and matches no element, whereas an empty text matches every element.
        shellElements_.emplace();
        for (const auto& part : DataTable::SplitList(ShellElements))
            if (const auto value = ReadInt(part)) shellElements_->insert(*value);
    }
    return shellElements_->count(element) != 0;
}

void StatusStaticData::MakeTagSet() const {
    // TagSet dereferences tags_ right after this call, so it must hold a list even when there are
    // no tags.
    tags_.emplace();
    if (Tags.empty()) return;
    for (auto& tag : DataTable::SplitList(Tags)) {
        // The search through the list keeps the written order, which a std::set would lose:
        // "b-a-b" gives b, a.
        if (std::find(tags_->begin(), tags_->end(), tag) == tags_->end()) tags_->push_back(std::move(tag));
    }
}

std::set<std::string> StatusStaticData::GetTagSet(std::string_view text) {
    if (text.empty()) return {};
    // Named so that both iterators below come from the same list.
    const auto parts = DataTable::SplitList(text);
    return {parts.begin(), parts.end()};
}

} // namespace Game
