/*
 * Fills one score bar's name, value and marker, each only if its reference is set, after Awake has
 * bound the references by path.
 */
#include "rooms/KingPlayerScoreBar.h"

#include "engine/assets/BindByPath.h"

namespace Game {

ENG_RECORD_DEFINE(KingPlayerScoreBar, ENG_LISTED_FIELDS(GC_KING_PLAYER_SCORE_BAR_FIELDS))

void KingPlayerScoreBar::Awake() {
    eng::BindByPath(*this);
}

void KingPlayerScoreBar::Set(const std::string& inName, float inValue, bool inMarked) {
    if (Name) Name->text = inName;
    if (Slider) Slider->SetValueWithoutNotify(inValue);
    if (TipObject) TipObject->SetActive(inMarked);
}

} // namespace Game
