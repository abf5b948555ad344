/*
 * Fills the element dungeons page for one weekday at a time. OnDayOfWeekSelect removes the old
 * cards, finds the day's activity, clones a card for its stages and settles on one of them;
 * OnSceneSelect then writes that card's figures and shows or hides the start button. Player input
 * arrives through the toggles' listeners, while toggles set by this code change without
 * notification and are followed by a direct call. OnStart asks ActivityManager once more before it
 * opens the team screen.
 */
#include "activities/ui/ElementActivityPanel.h"

#include <algorithm>
#include <string>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/ElementActivitySceneUI.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"

namespace Game {

ENG_RECORD_DEFINE(ElementActivityPanel, ENG_FIELD(DayOfWeekToggles),
                  ENG_LISTED_FIELDS(GC_ELEMENT_ACTIVITY_PANEL_FIELDS))

void ElementActivityPanel::OnAwake() {
    Listen(StartButton, &ElementActivityPanel::OnStart);
    // A toggle's position in the vector is its weekday, and the listener carries it along: the
    // toggle at position 3 reports Wednesday.
    for (int day = 0; day < static_cast<int>(DayOfWeekToggles.size()); ++day)
        if (DayOfWeekToggles[static_cast<std::size_t>(day)])
            Listen(DayOfWeekToggles[static_cast<std::size_t>(day)], &ElementActivityPanel::OnDayToggle, day);
    if (ElementActivitySceneUIPrefab) ElementActivitySceneUIPrefab->gameObject().SetActive(false);
    const int today = TimeHelper::NowTime().DayOfWeek();
    // The toggle has to be on before the call below, because OnDayOfWeekSelect ignores a day whose
    // toggle is off. The direct call replaces the notification left out here.
    if (today < static_cast<int>(DayOfWeekToggles.size()) && DayOfWeekToggles[static_cast<std::size_t>(today)])
        DayOfWeekToggles[static_cast<std::size_t>(today)]->SetIsOnWithoutNotify(true);
    OnDayOfWeekSelect(today);
}

void ElementActivityPanel::OnDayToggle(int inDay, bool on) {
    // A toggle also reports being turned off; only the one turned on lists its stages.
    if (on) OnDayOfWeekSelect(inDay);
}

void ElementActivityPanel::OnCardToggle(eng::Ref<Game::ElementActivitySceneUI> card, bool on) {
    if (on && card) OnSceneSelect(*card);
}

void ElementActivityPanel::OnDayOfWeekSelect(int inDay) {
    if (inDay < 0 || inDay >= static_cast<int>(DayOfWeekToggles.size())) return;
    const auto& toggle = DayOfWeekToggles[static_cast<std::size_t>(inDay)];
    if (!toggle || !toggle->isOn()) return;
    // Each card is hidden before it is destroyed, so it is off the page whenever the destruction
    // takes effect.
    for (const auto& card : ElementActivitySceneUIList)
        if (card) {
            card->gameObject().SetActive(false);
            eng::Destroy(card->gameObject());
        }
    ElementActivitySceneUIList.clear();
    // The selection goes with its card. When the day turns out to have no activity or no stages it
    // stays empty, and OnStart returns early.
    NowElementActivitySceneUI.Reset(nullptr);

    const AccountData* data = AccountRecord();
    const std::string versions = data ? data->VersionControlInfo : std::string();
    std::shared_ptr<ActivityStaticData> activity;
    // The first activity in table order that includes the weekday wins, and later ones are not
    // looked at. A row with days 1 and 4 serves both the Monday and the Thursday tab.
    for (const auto& row : ActivityStaticData::GetStaticDatasByType(ActivityStaticData::ElementType, versions)) {
        const auto days = row->GetDayOfWeeks();
        if (std::find(days.begin(), days.end(), inDay) != days.end()) {
            activity = row;
            break;
        }
    }
    if (!activity || !ElementActivitySceneUIPrefab) return;

    eng::GameObject& source = ElementActivitySceneUIPrefab->gameObject();
    // Clones are placed beside the template, or under the page itself when the template has no
    // parent.
    eng::GameObject* parent = source.transform().parent() ? &source.transform().parent()->gameObject() : &gameObject();
    for (const auto& scene : SceneStaticData::GetStaticDataByActivity(activity->ID, versions)) {
        eng::GameObject* copy = eng::Instantiate(source, parent);
        auto* card = copy ? copy->GetComponent<ElementActivitySceneUI>() : nullptr;
        if (!card) continue;
        copy->SetActive(true);
        card->SetData(scene, activity);
        if (eng::ui::Toggle* cardToggle = card->Toggle()) {
            // The clone's toggle is cleared before its listener is attached, so whatever state
            // came with the template neither shows nor selects a card.
            cardToggle->SetIsOnWithoutNotify(false);
            Listen(*cardToggle, &ElementActivityPanel::OnCardToggle, eng::Ref<ElementActivitySceneUI>(card));
        }
        ElementActivitySceneUIList.emplace_back(card);
    }
    if (ElementActivitySceneUIList.empty()) return;

    // The first card is the fallback: it stays selected, with the list at its top, if the search
    // below finds no playable stage.
    ElementActivitySceneUI& first = *ElementActivitySceneUIList.front();
    if (eng::ui::Toggle* firstToggle = first.Toggle()) firstToggle->SetIsOnWithoutNotify(true);
    OnSceneSelect(first);
    if (SceneScrollRect) SceneScrollRect->SetNormalizedPosition({0, 1});

    const int count = static_cast<int>(ElementActivitySceneUIList.size());
    for (int k = count - 1; k >= 0; --k) {
        ElementActivitySceneUI* card = ElementActivitySceneUIList[static_cast<std::size_t>(k)].Get();
        if (!card || !card->CanPlay()) continue;
        // The first card is switched off before the found one is switched on. The order matters
        // when both are the same card (k = 0), which must end up on.
        if (eng::ui::Toggle* firstToggle = first.Toggle()) firstToggle->SetIsOnWithoutNotify(false);
        if (eng::ui::Toggle* cardToggle = card->Toggle()) cardToggle->SetIsOnWithoutNotify(true);
        OnSceneSelect(*card);
        // Only one scroll may be pending; an older one would still move the list to a position
        // worked out for the former cards.
        if (scroll_) StopCoroutine(scroll_);
        // Position 1 is the top. With 5 cards, card 0 gives 1.0, card 3 gives 1 - 3/5 = 0.4 and
        // the last card 0.2.
        scroll_ = StartCoroutine(ScrollAtFrameEnd(1.0f - static_cast<float>(k) / static_cast<float>(count)));
        break;
    }
}

eng::Routine ElementActivityPanel::ScrollAtFrameEnd(float inPosition) {
    // The position is a fraction of the content's height, which the cards cloned in this frame
    // still change, so it is set once the frame is done.
    co_yield eng::WaitEndOfFrame{};
    if (SceneScrollRect) SceneScrollRect->SetNormalizedPosition({0, inPosition});
}

void ElementActivityPanel::OnSceneSelect(ElementActivitySceneUI& inCard) {
    const int minFight = inCard.Scene ? inCard.Scene->MinFightValue : 0;
    if (FightValueText) FightValueText->text = LocalizationText::GetFormat("UI_Activity_MinFightValueLabel", minFight);
    ActivityManager* activities = Manager<ActivityManager>();
    const int plays = activities ? activities->GetNowCanJoinCount(inCard.Activity) : 0;
    if (CountText) CountText->text = LocalizationText::GetFormat("UI_Activity_CountLabel", plays);
    NowElementActivitySceneUI.Reset(&inCard);
    // The button goes by the card's fight value and time, not by the play count, so it can show
    // beside a count of 0; OnStart then makes the manager's own test.
    if (StartButton) StartButton->gameObject().SetActive(inCard.CanPlay());
}

void ElementActivityPanel::OnStart() {
    ElementActivitySceneUI* card = NowElementActivitySceneUI.Get();
    if (!card || !card->Scene) return;
    // A missing manager ends in the message too, just like a refusal.
    if (ActivityManager* activities = Manager<ActivityManager>(); activities && activities->CanPlay(*card->Scene)) {
        OpenScreen(TeamScreen, {.scene = card->Scene, .hidePrevious = false});
        return;
    }
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                   LocalizationText::Get("UI_Activity_NoCount"));
}

} // namespace Game
