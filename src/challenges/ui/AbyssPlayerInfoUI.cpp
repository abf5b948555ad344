/*
 * Fills one ranking row from a player's abyss data and opens that player's card on a click.
 * SetAbyssPlayerData stores the data for OnClick to read later, and a row without data ignores
 * clicks.
 */
#include "challenges/ui/AbyssPlayerInfoUI.h"

#include <utility>

#include "challenges/data/AbyssPlayerData.h"
#include "core/MiscSetting.h"
#include "core/TimeHelper.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "progression/data/SceneStaticData.h"
#include "social/data/Screens.h"

namespace Game {

ENG_RECORD_DEFINE(AbyssPlayerInfoUI, ENG_LISTED_FIELDS(GC_ABYSS_PLAYER_INFO_UI_FIELDS))

void AbyssPlayerInfoUI::Awake() {
    // Binding comes first, because the next line listens on the Button field that it may have just
    // set.
    eng::BindByPath(*this);
    eng::ui::Listen(Button, *this, &AbyssPlayerInfoUI::OnClick);
}

// Compares the layer this rank gives for the week after the data's own with the present layer:
// from layer 3, a new layer of 4 gives 0, 2 gives 1 and 3 gives 2.
int AbyssPlayerInfoUI::UpDownIndex(const Game::AbyssPlayerData& inData, int inRank) {
    const int layer = inData.GetNewLayer(inRank, inData.Week + 1);
    if (layer > inData.Layer) return 0;
    if (layer < inData.Layer) return 1;
    return 2;
}

void AbyssPlayerInfoUI::SetAbyssPlayerData(std::shared_ptr<Game::AbyssPlayerData> inData, int inRank) {
    _AbyssPlayerData = std::move(inData);
    SetAccountInfo(_AbyssPlayerData);
    if (!_AbyssPlayerData) return;
    if (Rank) Rank->text = std::to_string(inRank);
    if (UpDownIcon) {
        const auto& sprites = MiscSetting::Instance().RankUpDown;
        const auto index = static_cast<std::size_t>(UpDownIndex(*_AbyssPlayerData, inRank));
        // With too few sprites in the setting, the icon keeps its earlier picture.
        if (index < sprites.size()) UpDownIcon->sprite = sprites[index];
    }
    if (LastLevelInfo) {
        const auto last = _AbyssPlayerData->LastScene();
        LastLevelInfo->text =
            last ? last->SceneName() + "\n" + TimeHelper::GetTimeStringToLastWeek(_AbyssPlayerData->LastPassTime)
                 : std::string();
    }
}

void AbyssPlayerInfoUI::OnClick() {
    if (!_AbyssPlayerData) return;
    OpenScreen(PlayerCardScreen, {.name = _AbyssPlayerData->Name, .dbId = _AbyssPlayerData->_id});
}

} // namespace Game
