/*
 * Shows the skill pips and takes them away again. Start builds the effects and blanks everything.
 * DisplaySkillPoint sets the pips at once and leaves the later hiding to the CoDisplay routine,
 * whose handle it keeps so that a newer display can stop an older one. Update and OnDisable hide
 * the pips and the name without waiting for that routine.
 */
#include "presentation/BattleSkillPointUI.h"

#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "core/MiscSetting.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"

namespace Game {

namespace {

void SetShown(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

} // namespace

void BattleSkillPointUI::Start() {
    const std::string& path = MiscSetting::Instance().SkillTipButtonEffect;
    const auto effect = path.empty() ? nullptr : eng::Resources::LoadTemplate(path);
    if (effect) {
        std::vector<eng::GameObject*> holders{BPoint.Get()};
        for (const auto& pip : APointList)
            holders.push_back(pip.Get());
        for (eng::GameObject* holder : holders) {
            // A missing pip gets no effect and no empty slot, so with gaps an index in _EffectList
            // does not match one in APointList.
            if (!holder) continue;
            eng::GameObject* made = eng::Instantiate(*effect, holder);
            made->SetActive(false);
            _EffectList.emplace_back(made);
        }
    }
    HidePoints();
    if (SkillName) SkillName->gameObject().SetActive(false);
}

void BattleSkillPointUI::HidePoints() {
    for (const auto& pip : APointList)
        SetShown(pip, false);
    SetShown(BPoint, false);
}

void BattleSkillPointUI::DisplaySkillPoint(const UseSkillInfo* info, int inACount, bool inIsBUse, float inShowTime) {
    NowACount = -1;
    // Left running, the old routine would hide the new pips and set NowACount to 0 at the old
    // display's time.
    if (display_) StopCoroutine(display_);
    display_ = {};
    for (const auto& effect : _EffectList)
        SetShown(effect, false);
    // With three pips and an inACount of 2, indices 0 and 1 are shown and 2 is hidden; a count
    // above the list's size shows them all.
    for (std::size_t i = 0; i < APointList.size(); ++i)
        SetShown(APointList[i], static_cast<int>(i) < inACount);
    // A B use leaves NowACount at -1 until CoDisplay sets it to 0.
    if (!inIsBUse) NowACount = inACount;
    SetShown(BPoint, inIsBUse);
    for (const auto& effect : _EffectList)
        SetShown(effect, inIsBUse);
    if (SkillName) {
        SkillName->gameObject().SetActive(inIsBUse);
        if (inIsBUse) {
            const auto skill = info ? info->SkillStaticData() : nullptr;
            SkillName->text = skill ? skill->NAME() : std::string();
        }
    }
    // A hidden display keeps what it was told until it is shown and told again.
    if (gameObject().activeInHierarchy()) display_ = StartCoroutine(CoDisplay(inIsBUse, inShowTime));
}

eng::Routine BattleSkillPointUI::CoDisplay(bool isBUse, float showTime) {
    // Zero is a valid show time; only a negative one falls back to the setting.
    co_yield eng::WaitSeconds{showTime >= 0 ? showTime : MiscSetting::Instance().CacheSkillCTime};
    if (isBUse) co_yield eng::WaitSeconds{MiscSetting::Instance().CacheSkillCTime_PointDisplay};
    HidePoints();
    NowACount = 0;
    co_yield eng::WaitSeconds{0.25f};
    if (SkillName) SkillName->gameObject().SetActive(false);
}

void BattleSkillPointUI::Update() {
    if (PointDisplayTimeOut <= 0 || eng::Time::time() <= PointDisplayTimeOut) return;
    HidePoints();
    if (SkillName) SkillName->gameObject().SetActive(false);
    PointDisplayTimeOut = 0;
}

void BattleSkillPointUI::OnDisable() {
    HidePoints();
    if (SkillName) SkillName->gameObject().SetActive(false);
}

ENG_RECORD_DEFINE(BattleSkillPointUI, ENG_FIELD(APointList), ENG_FIELD(BPoint), ENG_FIELD(PointDisplayTimeOut),
                  ENG_FIELD(SkillName))

} // namespace Game
