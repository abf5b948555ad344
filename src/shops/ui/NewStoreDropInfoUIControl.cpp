/*
 * Fills one cell of the odds list from a NewStoreDropInfo. The entry is a title, a header or, when
 * it is neither, an item, and that choice decides which parts are visible. The small helpers at
 * the top skip parts that are not set.
 */
#include "shops/ui/NewStoreDropInfoUIControl.h"

#include "content/LocalizationText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Game {
namespace {

void Show(eng::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

void Show(eng::ui::Text* text, bool show) {
    if (text) text->gameObject().SetActive(show);
}

void Write(eng::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

std::string NewStoreDropInfoUIControl::RareLetters(const std::string& inRare) {
    if (inRare == "1") return "N";
    if (inRare == "2") return "R";
    if (inRare == "3") return "SR";
    if (inRare == "4") return "SSR";
    return {};
}

// Each part's visibility is set on every call, so a cell can be given another kind of entry
// without keeping parts of the former one.
void NewStoreDropInfoUIControl::SetNewStoreDropInfo(const Game::NewStoreDropInfo& inInfo) {
    info_ = inInfo;
    const bool title = info_.IsTitle();
    const bool header = info_.IsHeader();
    const bool item = !title && !header;
    Show(TitleText.Get(), title);
    Show(RareText.Get(), item);
    Show(NameText.Get(), item);
    Show(PercentText.Get(), item);
    Show(LittleTitle.Get(), header);
    Show(PickUpText.Get(), item && info_.SummonSpe == 1);
    if (title) Write(TitleText.Get(), info_.Name);
    // A header needs no text written; showing LittleTitle is enough.
    if (!item) return;
    // A chance that is no text key (a plain percentage) shows as it is.
    Write(PercentText.Get(), LocalizationText::Get(info_.Rate));
    Write(NameText.Get(), LocalizationText::Get(info_.Name));
    Write(RareText.Get(), RareLetters(info_.Rare));
}

ENG_RECORD_DEFINE(NewStoreDropInfoUIControl, ENG_LISTED_FIELDS(GC_NEW_STORE_DROP_INFO_UI_CONTROL_FIELDS))

} // namespace Game
