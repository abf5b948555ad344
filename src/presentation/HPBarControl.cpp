/*
 * Feeds a fighter's HP, shield and power-skill state into the sliders of a large HP bar.
 * SetCharacterControl picks the fighter and draws it at once; after that Update redraws it each
 * frame through UpdateBar. LayeredBar is pure arithmetic that decides fill and colours, while
 * UpdateBar does the writing to widgets. HPBarLightControl works separately and reads only its
 * image's fill amount.
 */
#include "presentation/HPBarControl.h"

#include <cmath>

#include "character/data/AttributeData.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "presentation/BattleHUDControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {

// Without a stage or display this yields the empty list, which makes LayeredBar fall back to the
// plain bar. The list is static because a reference to it is returned.
const std::vector<eng::Color>& BossColors() {
    static const std::vector<eng::Color> kNone;
    BattleStageControl* stage = BattleStageControl::Instance();
    const BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr;
    return hud ? hud->BossHPBarColors : kNone;
}

} // namespace

// Example: 250 HP of 300 in 3 layers with 3 colours gives layers of 100, a fill of 0.5 and k = 2,
// so the bar takes colour 2 and the background colour 1.
HPBarControl::Layered HPBarControl::LayeredBar(std::int64_t inHP, std::int64_t inMaxHP, int inLayers,
                                               const std::vector<eng::Color>& inColors) {
    Layered result;
    const double hp = static_cast<double>(inHP);
    const double max = static_cast<double>(inMaxHP);
    if (inLayers < 2 || inColors.empty()) {
        // A layered bar without colours would take its layer modulo 0: the plain bar instead.
        result.fill = static_cast<float>(hp / (max == 0 ? 0.0001 : max));
        return result;
    }
    double layer = max / inLayers;
    // A maximum of 0 would otherwise divide by zero here and make the fill NaN.
    if (layer == 0) layer = 0.0001;
    result.layered = true;
    result.fill = static_cast<float>(std::fmod(hp, layer) / layer);
    const auto k = static_cast<std::int64_t>(std::floor(hp / layer));
    const auto n = static_cast<std::int64_t>(inColors.size());
    const std::int64_t i = k % n;
    result.bar = inColors[static_cast<std::size_t>(i)];
    // Colours repeat when there are more layers than colours. With 3 colours, k = 3 wraps to
    // colour 0 and the layer below it used the last colour; k = 0 has no layer below, so black
    // stands behind it.
    if (i >= 1)
        result.background = inColors[static_cast<std::size_t>(i - 1)];
    else
        result.background = k < n ? eng::Color::Opaque(0, 0, 0) : inColors.back();
    return result;
}

void HPBarControl::SetCharacterControl(Game::CharacterControl* inCharacter) {
    // Compared before the Ref is overwritten. UpdateBar must run before the follow fill jumps,
    // since the jump copies the value it has just put in HPSlider.
    const bool changed = _CharacterControl.Get() != inCharacter;
    _CharacterControl.Reset(inCharacter);
    BattleStageControl* stage = BattleStageControl::Instance();
    const bool main = stage && stage->MainPlayerControl.Get() == inCharacter;
    if (Name && inCharacter) Name->text = main ? inCharacter->RoleName() : inCharacter->CharacterName();
    UpdateBar();
    if (changed && FollowHPSlider && HPSlider) FollowHPSlider->SetValue(HPSlider->value());
}

void HPBarControl::Update() {
    if (_CharacterControl) UpdateBar();
}

void HPBarControl::UpdateBar() {
    const Game::CharacterControl* fighter = _CharacterControl.Get();
    const Game::CharacterData* data = fighter ? fighter->CharacterData.get() : nullptr;
    if (!data || !HPSlider) return;
    const std::int64_t max = data->Attr ? data->Attr->MAX_HP() : 0;
    // Without a layer image the count is 1, so bar.layered stays false and the BossBarImage access
    // below is not reached.
    const int layers = BossBarImage ? fighter->HPBerLayerCount : 1;
    const Layered bar = LayeredBar(data->NowHP(), max, layers, BossColors());
    HPSlider->SetValue(bar.fill);
    if (bar.layered) {
        BossBarImage->color = bar.bar;
        if (BossBackgroundImage) BossBackgroundImage->color = bar.background;
    }
    const float hp = HPSlider->value();
    if (FollowHPSlider) {
        // Healing, or a gap under 0.02, snaps the trail to the HP. Otherwise it closes a share of
        // the gap: from 0.8 towards 0.5 with a frame of 0.02 s the share is 0.03, giving 0.791.
        if (FollowHPSlider->value() < hp + 0.02f)
            FollowHPSlider->SetValue(hp);
        else
            FollowHPSlider->SetValue(eng::Mathf::Lerp(FollowHPSlider->value(), hp, eng::Time::deltaTime() * 1.5f));
    }
    if (ShellSlider) {
        ShellSlider->gameObject().SetActive(data->ShellStatus != nullptr);
        if (data->ShellStatus) ShellSlider->SetValue(data->ShellStatus->ShellValueRate());
    }
    const auto& power = data->PowerSkillStatusID();
    if (BoostSlider && power) {
        const auto found = data->StatusMap.find(*power);
        const auto& status = found != data->StatusMap.end() ? found->second : nullptr;
        const auto row = status ? status->StatusStaticData() : nullptr;
        // While the power status runs, the slider shows its remaining time: 6 s left of a PERIOD
        // of 12 gives 0.5. Otherwise it shows the charge gathered so far against the maximum.
        if (status) {
            const float period = row && row->PERIOD != 0 ? row->PERIOD : 0.0001f;
            BoostSlider->SetValue((status->EndTime - static_cast<float>(eng::Time::time())) / period);
        } else {
            const float most = PublicVariableStaticData::MaxPowerValue();
            BoostSlider->SetValue(data->NowPowerSkillValue() / (most == 0 ? 0.0001f : most));
        }
    }
}

// The width is measured once, so a later resize of the bar does not move the light's range.
void HPBarLightControl::Awake() {
    if (auto* rect = HPBar ? HPBar->gameObject().GetComponent<eng::ui::RectTransform>() : nullptr)
        HPBarWidth = rect->width();
}

void HPBarLightControl::Update() {
    if (!HPBar) return;
    if (auto* rect = gameObject().GetComponent<eng::ui::RectTransform>())
        rect->anchoredPosition = {HPBarWidth * HPBar->fillAmount(), 0};
}

ENG_RECORD_DEFINE(HPBarControl, ENG_FIELD(HPSlider), ENG_FIELD(FollowHPSlider), ENG_FIELD(ShellSlider),
                  ENG_FIELD(BoostSlider), ENG_FIELD(Name), ENG_FIELD(BossBarImage), ENG_FIELD(BossBackgroundImage))
ENG_RECORD_DEFINE(HPBarLightControl, ENG_FIELD(HPBar), ENG_FIELD(SelfImage))

} // namespace Game
