/*
 * Runs one tutorial at a time, with _NowTeachingID as the lock: StartTeach takes it after
 * ActiveCheck passes, and OnFinish or a failed opening releases it. The overlay opens through a
 * callback, which stores the panel, hooks up its end and hands it the first row. From then on
 * Update polls IsAnyUICover and pauses or resumes the overlay. When a step ends the tutorial,
 * OnFinish feeds the row's follow-up id back into StartTeach, so a chained tutorial passes the
 * same conditions as any other.
 */
#include "quests/TeachingControl.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/data/FirstFailGameRecords.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/widgets/ButtonControl.h"
#include "core/widgets/NewButtonControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "items/data/ItemData.h"
#include "quests/TeachingManager.h"
#include "quests/data/Screens.h"
#include "quests/data/TeachingOverlay.h"
#include "quests/data/TeachingStaticData.h"
#include "stage/BattleEvents.h"

namespace Game {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Null entries in the item list are skipped, and one matching item is enough whatever its amount.
bool HoldsItemOf(const AccountData& data, const std::string& staticId) {
    return std::any_of(data.Items.begin(), data.Items.end(),
                       [&](const auto& item) { return item && item->StaticID() == staticId; });
}

// Whether every non-empty entry passes `passes`.
template <class Pass> bool EveryEntry(const std::vector<std::string>& entries, Pass passes) {
    // Empty entries count as passed, so an empty list or a blank table cell sets no condition.
    return std::all_of(entries.begin(), entries.end(),
                       [&](const std::string& entry) { return entry.empty() || passes(entry); });
}

// Main-canvas children that never count as a screen over the tutorial.
constexpr std::string_view NeverCovers[] = {"EventSystem",       "LobbyToolBar",           "BlockUI",
                                            "FloatingUpMessage", "FloatingUpMessage_Fast", "LevelUpMessage"};

// Matches by substring, so a decorated name such as "LobbyToolBar(Clone)" is still recognised. A
// screen whose name merely contains one of these parts is ignored as well.
bool NeverCoversByName(const std::string& name) {
    return std::any_of(std::begin(NeverCovers), std::end(NeverCovers),
                       [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

// Whether a button, toggle or press control under `panel` carries the name.
bool HoldsControlNamed(eng::GameObject& panel, const std::string& name) {
    // An object with the right name but no control does not end the search, since a label may
    // share the button's name. The test of found keeps a hit from being overwritten by a later
    // object.
    bool found = false;
    panel.Walk([&](eng::GameObject& g) {
        if (!found && g.name() == name)
            found = g.GetComponent<eng::ui::Button>() || g.GetComponent<eng::ui::Toggle>() ||
                    g.GetComponent<ButtonControl>() || g.GetComponent<NewButtonControl>();
        return !found;
    });
    return found;
}

} // namespace

// The hold is taken once and kept for the component's life; Battle() reads through it on every
// call, so the battle pointer is not cached here.
TeachingControl::TeachingControl() : battle_(BattleEvents::NewHold()) {}
TeachingControl::~TeachingControl() = default;

BattleStageControl* TeachingControl::Battle() const {
    return battle_->Get();
}

AccountManager* TeachingControl::Account() {
    return GameControl::HeldAccountManager();
}

// Mostly a pure query, but the disabling condition writes progress, so calling it just to look can
// complete a tutorial. The cheap lock test comes first, then the first row of the id, which alone
// carries the start conditions; later rows are not read.
bool TeachingControl::ActiveCheck(int inTeachID) {
    if (_NowTeachingID != 0) return false;
    const auto& rows = TeachingStaticData::GetStaticDataList(inTeachID);
    if (rows.empty() || !rows.front()) return false;
    const TeachingStaticData& first = *rows.front();
    AccountManager* account = Account();
    if (!account || !account->AccountData || !account->TeachingManager) return false;
    const AccountData& data = *account->AccountData;
    TeachingManager& progress = *account->TeachingManager;
    // A missing version manager counts as an inactive version, so the tutorial does not start.
    const bool versionOn =
        account->VersionControlManager && account->VersionControlManager->IsVersionActive(first.Version);
    if (!versionOn || progress.IsComplated(inTeachID)) return false;
    if (first.Condition_TeachID != 0 && !progress.IsComplated(first.Condition_TeachID)) return false;
    if (first.FisrtFail && !FirstFailGameRecord::Taken) return false;
    // SaveTeaching sets the local bit at once, so the next check already stops at IsComplated and
    // no second save is sent. This stands after the prerequisite and first-fail tests: a tutorial
    // failing those is not saved as complete.
    if (first.Condition_TeachID_Disable != 0 && progress.IsComplated(first.Condition_TeachID_Disable)) {
        progress.SaveTeaching(inTeachID, [] {});
        return false;
    }
    if (!first.Condition_Stage.empty() && !data.CheckScenePass(first.Condition_Stage)) return false;
    const std::vector<std::string> roles = data.RoleIDs();
    // The required lists need every entry present and the No lists need every entry absent. With
    // roles A and B held, a required list of A and C fails on C, and a No list of C passes.
    if (!EveryEntry(first.Condition_RoleList(), [&](const std::string& id) { return Contains(roles, id); }))
        return false;
    if (!EveryEntry(first.Condition_NoRoleList(), [&](const std::string& id) { return !Contains(roles, id); }))
        return false;
    if (!EveryEntry(first.Condition_ItemList(), [&](const std::string& id) { return HoldsItemOf(data, id); }))
        return false;
    if (!EveryEntry(first.Condition_NoItemList(), [&](const std::string& id) { return !HoldsItemOf(data, id); }))
        return false;
    return true;
}

void TeachingControl::StartTeach(int inTeachID) {
    eng::log::Info("StartTeach[{}]", inTeachID);
    if (!ActiveCheck(inTeachID)) return;
    // The id is taken before the overlay is asked for, so a second StartTeach while it loads is
    // refused by ActiveCheck.
    _NowTeachingID = inTeachID;
    // A copy of the list, which the callback keeps until the overlay opens. ActiveCheck has
    // already shown that it has a non-null first row.
    const auto rows = TeachingStaticData::GetStaticDataList(inTeachID);
    ConnectionUI::Show(ConnectionFlag);
    eng::Ref<TeachingControl> self(this);
    auto onShown = [self, inTeachID, rows](TeachingOverlay* overlay, eng::Component* panel) {
        TeachingControl* control = self.Get();
        // Hidden before any early return, so the connecting overlay goes away even when this
        // control is gone or the panel failed to open.
        ConnectionUI::Hide(ConnectionFlag);
        if (!control) return;
        if (!overlay || !panel) {
            control->NotOpened(inTeachID);
            return;
        }
        control->TeachingUIPanel.Reset(panel);
        // The end callback is set before the row is handed over, so a step that ends straight away
        // still reports here.
        overlay->SetFinish([self](std::shared_ptr<TeachingStaticData> row) {
            if (TeachingControl* owner = self.Get()) owner->OnFinish(std::move(row));
        });
        overlay->SetData(rows.front());
    };
    const bool asked = OpenScreen(TeachingUIPanelScreen, {.onShown = std::move(onShown)});
    // A refused request is treated here as one whose callback will not run, so the flag and the id
    // are cleared on the spot.
    if (!asked) {
        ConnectionUI::Hide(ConnectionFlag);
        NotOpened(inTeachID);
    }
}

void TeachingControl::NotOpened(int inTeachID) {
    // Nothing can show the tutorial: it does not stay running, or it would block every later one.
    eng::log::Error("tutorial {}: the overlay {} could not be opened; the tutorial is not started", inTeachID,
                    TeachingUIPanelScreen.name);
    // Only the id of the failed try is cleared; one set in the meantime stays.
    if (_NowTeachingID == inTeachID) _NowTeachingID = 0;
}

// The panel is held as a plain component, so the cast gives null both for an empty reference and
// for a component that is not a TeachingOverlay.
TeachingOverlay* TeachingControl::Overlay() const {
    return dynamic_cast<TeachingOverlay*>(TeachingUIPanel.Get());
}

void TeachingControl::Update() {
    TeachingOverlay* panel = Overlay();
    if (_NowTeachingID == 0 || !panel) return;
    _NextUpdateTime -= eng::Time::unscaledDeltaTime();
    if (_NextUpdateTime > 0) return;
    // Restarts the full period instead of adding to the remainder, so a long frame leads to one
    // check, not several in a row.
    _NextUpdateTime = CoverCheckPeriod;
    const bool covered = IsAnyUICover();
    eng::GameObject& overlay = TeachingUIPanel->gameObject();
    if (covered && !_IsPause) {
        _IsPause = true;
        // The overlay is told to pause while still active and, in the branch below, is activated
        // before it is told to resume, so both calls reach an active object.
        panel->TeachPause();
        overlay.SetActive(false);
    } else if (!covered && _IsPause) {
        _IsPause = false;
        overlay.SetActive(true);
        panel->TeachPauseCancel();
    } else if (!covered && !overlay.activeSelf()) {
        // Hidden by its own end while a follow-up started: shown again.
        overlay.SetActive(true);
    }
}

bool TeachingControl::IsAnyUICover() const {
    const TeachingOverlay* panel = Overlay();
    if (!panel) return false;
    const auto& row = panel->NowTeachingStaticData();
    eng::GameObject* focus = panel->GetFocus();
    // Without a focused element there is nothing to cover, so a step that has not found its target
    // yet is not paused.
    if (!row || !focus || row->ShowType != TeachingStaticData::eType::Operating ||
        row->Focus.find("LobbyToolBar") != std::string::npos)
        return false;
    const eng::GameObject* overlay = &TeachingUIPanel->gameObject();
    bool covered = false;
    if (CanvasControl* main = CanvasControl::Instance()) {
        const std::vector<eng::GameObject*> children = main->gameObject().Children();
        // Walks from the last child, the one drawn on top, and lets the first relevant screen
        // decide. Inactive children, the overlay, its ancestors and the names in NeverCovers are
        // passed over.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            eng::GameObject* child = *it;
            if (!child->activeInHierarchy() || child == overlay || overlay->IsChildOf(child) ||
                NeverCoversByName(child->name()))
                continue;
            // The focused element on the topmost screen itself is not covered.
            covered = !HoldsControlNamed(*child, focus->name());
            break;
        }
    }
    // In a battle the main canvas alone decides; the top canvas is looked at only outside one, and
    // only if nothing covered so far.
    if (Battle() || covered) return covered;
    // Outside battles anything shown above the overlay on the top canvas covers it too.
    CanvasControl* top = CanvasControl::TopCanva();
    if (!top) return false;
    const std::vector<eng::GameObject*> children = top->gameObject().Children();
    // Stops at the overlay or the branch holding it, as children before that lie underneath. If
    // the overlay is not on this canvas, any active child counts as a cover.
    for (auto it = children.rbegin(); it != children.rend() && *it != overlay && !overlay->IsChildOf(*it); ++it)
        if ((*it)->activeInHierarchy()) return true;
    return false;
}

void TeachingControl::OnFinish(std::shared_ptr<TeachingStaticData> inRow) {
    // Cleared before the follow-up is tried, because ActiveCheck refuses every id while one is
    // running.
    _NowTeachingID = 0;
    if (inRow && inRow->ContinueTeachID != 0) StartTeach(inRow->ContinueTeachID);
}

} // namespace Game
