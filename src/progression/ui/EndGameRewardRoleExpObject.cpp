/*
 * Animates the experience one role gains from a stage. SetData stores the scene and role and
 * starts two routines, one counting up the number and one, ShowExpBar, working out the bar.
 * ShowExpBar only sets the fill's start and its target; Update moves the bar toward that target
 * every frame. The stored role must still stand before the gain, because the routine adds the
 * experience itself, to a copy.
 */
#include "progression/ui/EndGameRewardRoleExpObject.h"

#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/LevelEventStaticData.h"
#include "challenges/FriendFightHelpManager.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterLevelRefrenceStaticData.h"
#include "character/data/RoleData.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/ShowObject.h"
#include "engine/core/GameObject.h"
#include "net/json/JsonSerializer.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

namespace {

// The experience at which the group's level n is left; 0 without such a row.
float LevelExp(const std::string& group, int level) {
    // Thresholds are running totals, so level n spans LevelExp(n - 1) to LevelExp(n). Level 1
    // starts at 0 when the group has no row for level 0.
    const auto row = CharacterLevelRefrenceStaticData::GetStaticData(group, level);
    return row ? static_cast<float>(row->Exp) : 0.0f;
}

// (value - from) / (to - from); a span that is not above 0 (equal thresholds) reads as a full bar instead of a
// division by zero.
float Progress(float value, float from, float to) {
    // For 150 between 100 and 200 this gives 0.5. A missing upper row reads as 0, which makes the
    // span negative or zero and the bar full.
    return to - from > 0 ? (value - from) / (to - from) : 1.0f;
}

} // namespace

// Replays the whole animation each time the slot is shown, which works because the stored role is
// never given the experience.
void EndGameRewardRoleExpObject::OnEnable() {
    if (_RoleData) SetData(_TempSceneStaticData, _RoleData);
}

void EndGameRewardRoleExpObject::Update() {
    // From 0.2 toward 0.5 the first frame gives 0.203. The steps shrink, so the bar nears its
    // target without quite reaching it.
    SetFill(Fill() + (m_fLerpTarget - Fill()) * LerpFactor);
}

float EndGameRewardRoleExpObject::Fill() const {
    return ExpBar ? ExpBar->fillAmount() : 0.0f;
}

void EndGameRewardRoleExpObject::SetFill(float fill) {
    if (ExpBar) ExpBar->SetFillAmount(fill);
}

void EndGameRewardRoleExpObject::ShowCard(const std::shared_ptr<RoleData>& role) {
    if (!RoleItem) return;
    RoleSelectItemInfo info;
    info.GameFriendFightData = std::make_shared<GameFriendFightData>();
    if (role) info.GameFriendFightData->SetRole(*role);
    RoleItem->SetData(std::move(info), RoleSettingMode::OwnedRole);
}

// _RoleData is left as it is, so a slot that still holds a role shows it again when next enabled.
void EndGameRewardRoleExpObject::NoRoleAndPet() {
    Show(MainObj, false);
    Show(NoRoleObj, true);
}

void EndGameRewardRoleExpObject::SetData(std::shared_ptr<SceneStaticData> inScene, std::shared_ptr<RoleData> inRole) {
    _TempSceneStaticData = std::move(inScene);
    _RoleData = std::move(inRole);
    Show(MainObj, _RoleData != nullptr);
    Show(NoRoleObj, _RoleData == nullptr);
    if (!_RoleData) return;
    // A slot set while hidden shows itself when it is shown (OnEnable).
    if (!gameObject().activeInHierarchy()) return;
    // Ends the routines of an earlier call, which would otherwise write to the same text and bar
    // as the new ones.
    StopAllCoroutines();
    const int gained = _TempSceneStaticData ? _TempSceneStaticData->HeroExpGained : 0;
    if (ExpText) {
        ExpText->text.clear();
        if (gained >= 1) StartCoroutine(EngineHelper::NumberAnimation(ExpText.Get(), gained, 0.05f, "+"));
    }
    ShowCard(_RoleData);
    if (_RoleData->CharacterLevelRefrenceStaticData())
        StartCoroutine(ShowExpBar(_TempSceneStaticData, _RoleData));
    else
        SetFill(1);
}

eng::Routine EndGameRewardRoleExpObject::ShowExpBar(std::shared_ptr<SceneStaticData> inScene,
                                                    std::shared_ptr<RoleData> inRole) {
    if (!inRole) co_return;
    // Hidden first so that the level-up effect goes from hidden to shown again on a replay.
    Show(LevelUPAnimator, false);
    const auto copy = JsonSerializer::DeepClone(inRole);
    if (!copy) co_return;
    const int startLevel = copy->Level;
    ShowCard(copy);
    co_yield eng::WaitSeconds{BarDelay};

    const auto cls = inRole->CharacterClassRefrenceStaticData();
    const std::string group = cls ? cls->LevelGroup : std::string();
    const float levelStart = LevelExp(group, startLevel - 1);
    const int gained = inScene ? inScene->HeroExpGained : 0;
    GameControl* client = GameControl::Existing();
    const auto account = client ? client->AccountData() : nullptr;
    const auto cap = account ? account->NowLevel() : nullptr;
    // The account's level row is passed along with the gain; it is null without a client, an
    // account or such a row.
    copy->AddExp(gained, cap.get());
    const int endLevel = copy->Level;
    const float exp = static_cast<float>(copy->Exp);
    const float before = exp - static_cast<float>(gained);

    if (!inRole->CharacterLevelRefrenceStaticData()) {
        SetFill(1);
        // The target is set as well as the fill, or Update would pull the full bar back toward an
        // older target.
        m_fLerpTarget = 1;
        co_return;
    }
    // With level 3 spanning 100 to 200, a gain of 30 that ends at 150 starts from 120: the bar
    // moves from 0.2 toward 0.5.
    if (endLevel <= startLevel) {
        const float levelEnd = LevelExp(group, endLevel);
        m_fLerpSource = Progress(before, levelStart, levelEnd);
        m_fLerpTarget = Progress(exp, levelStart, levelEnd);
        SetFill(m_fLerpSource);
        co_return;
    }
    // Past a level: the bar finishes the level it leaves (overshooting its target so that it gets there), then
    // shows the progress within the final level from empty.
    const float finalStart = LevelExp(group, endLevel - 1);
    const float leftStart = LevelExp(group, endLevel - 2);
    // With levels ending at 200 and 400, a gain of 50 from 180 starts at 0.8 of the old level and
    // ends at 230, which is 0.15 of the new one.
    m_fLerpSource = Progress(before, leftStart, finalStart);
    m_fLerpTarget = LevelUpTarget;
    SetFill(m_fLerpSource);
    // Update does the moving; this loop only waits for it. From 0.8 the target of 1.2 takes about
    // 65 frames to pass 0.99, where a target of 1 would take about 300.
    while (Fill() < LevelUpFill)
        co_yield eng::WaitEndOfFrame{};
    // The copy now holds the new level, so the card changes just as the bar restarts from empty.
    ShowCard(copy);
    m_fLerpSource = 0;
    m_fLerpTarget = Progress(exp, finalStart, LevelExp(group, endLevel));
    SetFill(0);
    Show(LevelUPAnimator, true);
}

ENG_RECORD_DEFINE(EndGameRewardRoleExpObject, ENG_LISTED_FIELDS(GC_END_GAME_REWARD_ROLE_EXP_OBJECT_FIELDS))

} // namespace Game
