/*
 * Replaces the lobby figure and background with templates loaded asynchronously, and lets a touch
 * on the figure start a spoken line. A load reads the stored role id, takes the path from its
 * character row and hands it to one shared routine, which swaps the object in the matching slot.
 * The bubble receives its widgets in Awake, so that has to run before the dialog calls. Starting a
 * figure load stops the component's routines, a background load among them, so call LoadLobbyRole
 * before LoadLobbyBG when both are wanted.
 */
#include "lobby/ui/LobbyRoleControl.h"

#include <utility>

#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "engine/assets/BindByPath.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Listen.h"
#include "roles/data/RoleDateStaticData.h"

namespace Game {

namespace {

// What the loader delivered: whether it has answered, and the template (none when nothing loaded).
struct LoadedTemplate {
    // Kept apart from `found` because an answer without a template must end the wait too.
    bool answered = false;
    std::shared_ptr<const eng::Template> found;
};

} // namespace

void LobbyRoleControl::Awake() {
    eng::BindByPath(*this);
    _Bubble.Dialog = Dialog;
    _Bubble.DialogRoleName = DialogRoleName;
    _Bubble.DialogAnimator = DialogAnimator;
    // The figure already in the slot needs its own binding; later figures get theirs at the end of
    // LoadPrefab.
    BindTouch(LobbyRolePrefab.Get());
}

void LobbyRoleControl::LoadLobbyRole() {
    ++RoleLoads;
    ResetDialog();
    const std::string roleId = LobbyRoleID();
    const auto row = CharacterStaticData::GetStaticData(roleId);
    if (!row) {
        eng::log::Error("lobby role {}: no character row; the figure stays as it is", roleId);
        return;
    }
    _RoleName = row->CHAR_NAME();
    if (DialogRoleName) DialogRoleName->text = _RoleName;
    // Assigned even when the role has no such row: the null makes OnRandomTalk return early, so
    // the new role does not speak the previous role's lines.
    theRoleDateStaticData = RoleDateStaticData::GetStaticData(roleId);
    StartCoroutine(LoadRolePrefab(row->LobbyScreenImage));
}

void LobbyRoleControl::LoadLobbyBG() {
    ++BGLoads;
    const std::string roleId = LobbyRoleID();
    const auto row = CharacterStaticData::GetStaticData(roleId);
    if (!row) {
        eng::log::Error("lobby role {}: no character row; the background stays as it is", roleId);
        return;
    }
    StartCoroutine(LoadBGPrefab(row->LobbyScreenImageBG));
}

eng::Routine LobbyRoleControl::LoadRolePrefab(std::string inPath) {
    return LoadPrefab(std::move(inPath), &LobbyRoleControl::LobbyRolePrefab, "figure");
}

eng::Routine LobbyRoleControl::LoadBGPrefab(std::string inPath) {
    return LoadPrefab(std::move(inPath), &LobbyRoleControl::LobbyBackgroundPrefab, "background");
}

eng::Routine LobbyRoleControl::LoadPrefab(std::string inPath, eng::Ref<eng::GameObject> LobbyRoleControl::*inSlot,
                                          const char* inWhat) {
    FileSystem* files = FileSystem::Instance();
    if (!files) co_return;
    // The load runs on the loader's own object: stopping this routine leaves it to finish (and cache) there.
    auto loaded = std::make_shared<LoadedTemplate>();
    // The callback shares ownership of the result, so it can still write there after this routine
    // has been stopped and its locals are gone.
    files->StartCoroutine(files->CoLoadGameObjectAsync(
        inPath,
        [loaded](std::shared_ptr<const eng::Template> found) {
            loaded->answered = true;
            loaded->found = std::move(found);
        },
        false, false));
    eng::WaitUntil answered{[loaded] { return loaded->answered; }};
    co_yield answered;
    if (!loaded->found) {
        eng::log::Warning("lobby role: no {} template \"{}\"; the current one stays", inWhat, inPath);
        co_return;
    }
    eng::Ref<eng::GameObject>& slot = this->*inSlot;
    // Without a current one the new one goes under this object.
    eng::GameObject* parent = slot ? slot->parent() : &gameObject();
    // Made before the old object is destroyed, so a failure leaves the slot filled. The parent is
    // read earlier still, while the slot leads to the old object.
    eng::GameObject* made = FileSystem::InstantiateObject(loaded->found.get());
    if (!made) {
        eng::log::Error("lobby role: the {} template \"{}\" could not be made; the current one stays", inWhat, inPath);
        co_return;
    }
    if (slot) eng::Destroy(slot.Get());
    slot.Reset(made);
    made->SetParent(parent, false);
    // The slot's member pointer tells the two uses apart: a new figure has to be bound again,
    // while a background takes no touch.
    if (inSlot == &LobbyRoleControl::LobbyRolePrefab) BindTouch(made);
}

void LobbyRoleControl::BindTouch(eng::GameObject* figure) {
    if (figure) eng::ui::Listen(figure, *this, &LobbyRoleControl::LobbyRole_OnTouch);
}

void LobbyRoleControl::LobbyRole_OnTouch() {
    OnRandomTalk();
    eng::Animator* animator = LobbyRolePrefab ? LobbyRolePrefab->GetComponent<eng::Animator>() : nullptr;
    if (animator) animator->SetTrigger(ClickTrigger);
}

void LobbyRoleControl::OnRandomTalk() {
    if (!theRoleDateStaticData) return;
    const auto [talk, voice] = theRoleDateStaticData->LobbyTalkAndSound();
    // Without this, a second touch during a talk would leave two talk routines driving the same
    // bubble.
    StopAllCoroutines();
    StartCoroutine(ShowDialog(LocalizationText::Get(talk), voice, TalkSeconds));
}

eng::Routine LobbyRoleControl::ShowDialog(std::string inDialog, std::string inVoice, float inSec) {
    return _Bubble.Talk(std::move(inDialog), _RoleName, std::move(inVoice), inSec);
}

void LobbyRoleControl::ShowDialog(const std::string& inDialog) {
    _Bubble.ShowLine(inDialog, _RoleName);
}

void LobbyRoleControl::HideDialog() {
    StartCoroutine(CoHideDialog());
}

eng::Routine LobbyRoleControl::CoHideDialog() {
    return _Bubble.CoHide();
}

void LobbyRoleControl::ResetDialog() {
    StopAllCoroutines();
    _Bubble.HideNow();
}

ENG_RECORD_DEFINE(LobbyRoleControl, ENG_FIELD(LobbyBackgroundPrefab), ENG_FIELD(LobbyRolePrefab), ENG_FIELD(Dialog),
                  ENG_FIELD(DialogRoleName), ENG_FIELD(DialogAnimator))

} // namespace Game
