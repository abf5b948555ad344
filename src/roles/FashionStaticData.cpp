#include "roles/FashionStaticData.h"

#include <unordered_map>

#include "character/AttributeData.h"
#include "character/AttributeGroupStaticData.h"
#include "character/AttributeStaticData.h"
#include "character/TableRowReader.h"
#include "content/DataTable.h"

namespace Game {

ENG_RECORD_DEFINE(FashionStaticData, ENG_FIELD(ID), ENG_FIELD(Role), ENG_FIELD(Model), ENG_FIELD(Image),
                  ENG_FIELD(SkinName), ENG_FIELD(AttributeGroup), ENG_FIELD(Version))

namespace {
std::unordered_map<std::string, std::shared_ptr<FashionStaticData>>& Map() {
    static std::unordered_map<std::string, std::shared_ptr<FashionStaticData>> map;
    return map;
}
} // namespace

void FashionStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Map(), text, force, [](const FashionStaticData& row) { return row.ID; });
    Map().erase(std::string());
}

void FashionStaticData::Clear() {
    Map().clear();
}

std::shared_ptr<FashionStaticData> FashionStaticData::GetStaticData(std::string_view id) {
    if (id.empty()) return nullptr;
    const auto it = Map().find(std::string(id));
    return it == Map().end() ? nullptr : it->second;
}

const std::vector<std::string>& FashionStaticData::AttributeGroupList() const {
    if (!groups_) {
        std::vector<std::string> groups;
        for (auto& part : DataTable::SplitList(AttributeGroup)) {
            if (!part.empty()) groups.push_back(std::move(part));
        }
        groups_ = std::move(groups);
    }
    return *groups_;
}

std::shared_ptr<AttributeData> FashionStaticData::AttributeData() const {
    auto set = std::make_shared<Game::AttributeData>();
    for (const auto& group : AttributeGroupList())
        set->CalculateAttr(AttributeGroupStaticData::GetAttributeStaticData(group), 1.0f);
    return set;
}

} // namespace Game
