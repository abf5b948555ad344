/*
 * Loads the equipment rows, parses their gem holes and creates new piece records from them.
 * InitStaticData fills the table first and then builds each row's hole list, which
 * GetMaxClassHoleList, CreateEquipData and outside readers share through HoleList.
 */
#include "equipment/data/EquipStaticData.h"

#include <charconv>

#include "character/data/AttributeStaticData.h"
#include "content/LocalizationText.h"
#include "core/MathHelper.h"
#include "engine/base/Log.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipSubAttrGroupStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(EquipStaticData, ENG_FIELD(ID), ENG_FIELD(SetID), ENG_FIELD(LevelGroup), ENG_FIELD(ClassGroup),
                  ENG_FIELD(MajorAttrGroup), ENG_FIELD(SubAttrGroup), ENG_FIELD(SubAttrCount), ENG_FIELD(GemHole),
                  ENG_FIELD(AttributesInfo), ENG_FIELD(Tags), ENG_FIELD(TeamAttribute), ENG_FIELD(BaseAttribute),
                  ENG_FIELD(LevelAttribute), ENG_FIELD(LevelRefrenceID), ENG_FIELD(AttributeRate))

namespace {

// Parts of a '-' list that read as whole numbers; `bad` counts those that do not.
std::vector<int> WholeNumbers(std::string_view text, int& bad) {
    std::vector<int> out;
    std::size_t start = 0;
    // The bound includes the end of the text because a trailing dash leaves start equal to the
    // size; that last part is empty and ends the loop. "1--x-3" gives 1 and 3 with bad raised by
    // 1, since empty parts are skipped without being counted.
    while (start <= text.size()) {
        const auto dash = text.find('-', start);
        const auto part = text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start);
        if (!part.empty()) {
            int value = 0;
            const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
            // Both tests are needed: the error code catches text without a number and values too
            // large for int, the end pointer catches leftovers as in "3a". A negative kind cannot
            // be expressed, because the dash is always a separator.
            if (error == std::errc() && end == part.data() + part.size())
                out.push_back(value);
            else
                ++bad;
        }
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    return out;
}

} // namespace

StaticTable<EquipStaticData>& EquipStaticData::Table() {
    static StaticTable<EquipStaticData> table{std::string(TableName)};
    return table;
}

void EquipStaticData::InitStaticData(std::string_view text, bool /*IsFouce*/) {
    // This table reloads on every fill, whatever the flag says.
    Table().Fill(text, true);
    for (const auto& row : Table().Rows()) {
        int bad = 0;
        // Parsed here only for the count of bad parts; the numbers are dropped, since HoleList
        // parses again and does not report its own count.
        WholeNumbers(row->GemHole, bad);
        if (bad > 0) {
            eng::log::Error("{}: row \"{}\" lists {} gem hole kind(s) that are not whole numbers in \"{}\"; they are "
                            "left out",
                            TableName, eng::log::Outside(row->ID), bad, eng::log::Outside(row->GemHole));
        }
        row->HoleList(); // built here, on the table worker, so readers on any thread find it ready
    }
}

std::shared_ptr<EquipStaticData> EquipStaticData::GetStaticData(const std::string& id) {
    return Table().Get(id);
}

const std::vector<int>& EquipStaticData::GetMaxClassHoleList(const std::string& classGroup) {
    // Static because the method returns a reference, which must outlive the call when no row
    // matches.
    static const std::vector<int> none;
    const EquipStaticData* best = nullptr;
    for (const auto& row : Table().Rows()) {
        if (row->ClassGroup != classGroup || row->GemHole.empty()) continue;
        // The strict comparison keeps the earlier row on a tie: lists of 2, 3 and 3 holes yield
        // the second.
        if (!best || row->HoleList().size() > best->HoleList().size()) best = row.get();
    }
    return best ? best->HoleList() : none;
}

std::shared_ptr<EquipData> EquipStaticData::CreateEquipData(const std::string& equipId, const std::string& itemId) {
    return CreateEquipData(equipId, itemId, MathHelper::Generator());
}

std::shared_ptr<EquipData> EquipStaticData::CreateEquipData(const std::string& equipId, const std::string& itemId,
                                                            eng::Random& random) {
    const auto row = Table().Find(equipId);
    if (!row) return nullptr;
    auto data = std::make_shared<EquipData>();
    data->EquipID = equipId;
    data->ItemID = itemId;
    data->SubAttrMap = EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup(row->SubAttrGroup,
                                                                                       row->SubAttrCount, {}, random);
    // Sized from the parsed list, not from the raw text, so that entry i belongs to hole i, as
    // EquipData::EmptyHoles expects. "1-x-3" gets two free entries.
    if (!row->GemHole.empty()) data->GemItemIDList.assign(row->HoleList().size(), std::string());
    return data;
}

const std::vector<int>& EquipStaticData::HoleList() const {
    // A flag is used because an empty list is a valid result and could not show whether parsing
    // was done. Once it is set, a changed GemHole is no longer read.
    if (!holeListBuilt_) {
        int bad = 0;
        _GemHoleList = WholeNumbers(GemHole, bad);
        holeListBuilt_ = true;
    }
    return _GemHoleList;
}

std::string EquipStaticData::ItemAttributesInfo() const {
    return LocalizationText::Get(AttributesInfo);
}

AttributeData EquipStaticData::BaseAttributeStaticData() const {
    AttributeData set;
    // AttributeRate is applied here, so callers add the returned set at factor 1.
    if (!BaseAttribute.empty()) set.CalculateAttr(AttributeStaticData::GetStaticData(BaseAttribute), AttributeRate);
    return set;
}

} // namespace Game
