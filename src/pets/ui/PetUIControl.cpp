/*
 * Hosts the info and dispatch panels inside one frame and swaps them by mode. A toggle or an
 * outside call sets _MainMode, and RefreshPanel then hides the other panel and requests the wanted
 * one. The reply parents that panel to the hub, provided both still exist.
 */
#include "pets/ui/PetUIControl.h"

#include <utility>

#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyPanelOpener.h"
#include "pets/ui/PetInfoUIControl.h"
#include "pets/ui/PetQuestUIControl.h"

namespace Game {

namespace {

bool IsShown(const char* panelName) {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(panelName);
}

} // namespace

void PetUIControl::ShowPanel(std::function<void(PetUIControl*)> callback) {
    LobbyPanelOpener::Open<PetUIControl>(std::move(callback), nullptr);
}

void PetUIControl::GetPanel(std::function<void(PetUIControl*)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        if (callback) callback(nullptr);
        return;
    }
    canvas->GetPanelAsync<PetUIControl>(Name, std::move(callback));
}

void PetUIControl::OnAwake() {
    Listen(InfoToggle, &PetUIControl::OnPetInfo);
    Listen(DispatchToggle, &PetUIControl::OnDispatch);
    Listen(ForgingToggle, &PetUIControl::OnForging);
}

void PetUIControl::SetMode(eMainMode mode) {
    _MainMode = mode;
    RefreshPanel();
}

// Switching one toggle on may switch another off, and only the "on" report may choose the mode.
void PetUIControl::OnModeToggle(bool on, eMainMode mode) {
    if (on) SetMode(mode);
}

void PetUIControl::RefreshPanel() {
    switch (_MainMode) {
    case eMainMode::Info:
        RefreshInfo();
        break;
    case eMainMode::Dispatch:
        RefreshDispatch();
        break;
    case eMainMode::Forging:
        break;
    }
}

void PetUIControl::RefreshDispatch() {
    if (IsShown(PetInfoUIControl::Name)) PetInfoUIControl::HidePanel();
    PetQuestUIControl::GetPanel([self = Self()](PetQuestUIControl* quest) {
        PetUIControl* hub = self.Get();
        if (!hub || !quest) return;
        quest->gameObject().SetParent(&hub->gameObject(), false);
        quest->SetData();
        quest->gameObject().SetActive(hub->_MainMode == eMainMode::Dispatch);
    });
}

void PetUIControl::RefreshInfo() {
    // Asked first so that the quest panel isn't requested merely to be hidden.
    if (IsShown(PetQuestUIControl::Name)) {
        PetQuestUIControl::GetPanel([](PetQuestUIControl* quest) {
            if (quest) quest->Hide();
        });
    }
    PetInfoUIControl::GetPanel([self = Self()](PetInfoUIControl* info) {
        PetUIControl* hub = self.Get();
        if (!hub || !info) return;
        hub->Adopt(*info);
        info->gameObject().SetActive(hub->_MainMode == eMainMode::Info);
    });
}

// Replaces any earlier pet change handler on the info panel, so the hub is the one told.
void PetUIControl::Adopt(PetInfoUIControl& info) {
    info.OnPetInfoClick();
    info.onPetChange = Bind(&PetUIControl::OnPetChange);
    info.gameObject().SetParent(&gameObject(), false);
}

void PetUIControl::SetPetInfoData(const std::string& inPetID) {
    PetInfoUIControl::GetPanel([self = Self(), inPetID](PetInfoUIControl* info) {
        PetUIControl* hub = self.Get();
        if (!hub || !info) return;
        // The mode changes only once the info panel has arrived, so a failed request leaves the
        // hub as it was.
        hub->_MainMode = eMainMode::Info;
        hub->RefreshPanel();
        // RefreshPanel requests the same panel again and its reply may come later, so it is
        // adopted here directly to be in place before SetData fills it. Adopting twice only sets
        // the same handler and parent again.
        hub->Adopt(*info);
        info->SetData(inPetID);
    });
}

void PetUIControl::OnPetChange(const std::string& inPetID) {
    if (onChangePet) onChangePet(inPetID);
}

ENG_RECORD_DEFINE(PetUIControl, ENG_FIELD(_UpdateTime), ENG_LISTED_FIELDS(GC_PET_UI_CONTROL_FIELDS))

} // namespace Game
