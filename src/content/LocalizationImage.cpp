/*
 * Keeps the image table's rows and, derived from them, a map from id to path for one language.
 * InitStaticData fills the rows and builds the map, ChangeLanguage rebuilds the map from the held
 * rows without parsing again, and Get reads the map alone. Both live in one process-wide store and
 * must change together.
 */
#include "content/LocalizationImage.h"

#include <memory>
#include <unordered_map>

#include "content/DataTable.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "content/StaticTable.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(LocalizationImage, ENG_FIELD(ID), ENG_FIELD(CHT), ENG_FIELD(CHS), ENG_FIELD(ENG), ENG_FIELD(JPN),
                  ENG_FIELD(RUS))

namespace {

struct Store {
    StaticTable<LocalizationImage> rows{std::string(LocalizationImage::TableName)};
    std::unordered_map<std::string, std::string> paths;
};

Store& TheStore() {
    static Store store;
    return store;
}

// An unknown column name reads ENG, but an empty cell in a known column is returned empty, with no
// fallback. The reference points into the row.
const std::string& Column(const LocalizationImage& row, std::string_view column) {
    if (column == "CHT") {
        return row.CHT;
    }
    if (column == "CHS") {
        return row.CHS;
    }
    if (column == "JPN") {
        return row.JPN;
    }
    if (column == "RUS") {
        return row.RUS;
    }
    return row.ENG;
}

} // namespace

void LocalizationImage::InitStaticData(std::string_view inDataText, bool IsFouce) {
    auto& store = TheStore();
    // Returning here leaves the map untouched too, so a changed language still needs
    // ChangeLanguage.
    if (!IsFouce && !store.rows.Empty()) {
        return;
    }
    store.rows.Clear();
    for (auto& row : DataTable::View(inDataText).CreateDataObjectByTable<LocalizationImage>()) {
        // The first row of an id stays.
        if (!row->ID.empty() && !store.rows.Contains(row->ID)) store.rows.Add(std::move(row));
    }
    ChangeLanguage();
}

void LocalizationImage::ChangeLanguage() {
    auto& store = TheStore();
    // Reads the language as it is now, so SetCurrentLanguage must come first; it does not call
    // this method itself.
    const std::string_view column = LanguageInfo::ImageColumn(LocalizationText::CurrentLanguage());
    store.paths.clear();
    for (const auto& row : store.rows.Rows()) {
        store.paths.emplace(row->ID, Column(*row, column));
    }
}

std::string LocalizationImage::Get(std::string_view id) {
    if (id.empty()) {
        return {};
    }
    const auto& paths = TheStore().paths;
    const auto it = paths.find(std::string(id));
    return it == paths.end() ? std::string{} : it->second;
}

void LocalizationImage::Clear() {
    auto& store = TheStore();
    // With the rows gone, the next InitStaticData loads again even without force.
    store.rows.Clear();
    store.paths.clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kLocalizationImageEndsWithTheRun = RunState::AtNewRun(nullptr, &LocalizationImage::Clear);
} // namespace

} // namespace Game
