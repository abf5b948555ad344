/*
 * Draws one row of the co-operative boss room list and handles its two buttons. SetPVERoomDBInfo
 * stores the shared room record and fills the widgets from it, while Update keeps reading that
 * record for the countdown and deactivates the row once the end time has passed. Joining is handed
 * to CoGameRoomListPanel by room id. Opening the room to others goes through StageOutcomes, whose
 * answer is written back into the shared record. Both buttons stop early when the bag is full.
 */
#include "challenges/ui/PVERoomDBInfoUI.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/ui/CoGameRoomListPanel.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "guilds/data/GuildBossInfo.h"
#include "guilds/data/PVEBossInfo.h"
#include "items/ItemIconControl.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneStaticData.h"
#include "stage/StageOutcomes.h"

namespace Game {

ENG_RECORD_DEFINE(PVERoomDBInfoUI, ENG_LISTED_FIELDS(GC_PVE_ROOM_DB_INFO_UI_FIELDS))

namespace {

// True (with the box shown) when the bag is full.
bool BagFull() {
    // Missing account data counts as a bag that is not full, so the click goes on without a box.
    const AccountData* data = PVERoomDBInfoUI::AccountRecord();
    if (!data || !data->Info || !data->Info->BagIsFull()) return false;
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                   LocalizationText::Get("UI_MsgBox_BagFull"));
    return true;
}

// Pads only values below 10: 7 gives "07", 12 stays "12".
std::string TwoDigits(long long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

void PVERoomDBInfoUI::Awake() {
    eng::BindByPath(*this);
    if (JoinButton) eng::ui::Listen(*JoinButton, *this, &PVERoomDBInfoUI::OnJoinRoom);
    if (CanJoinBtn)
        if (auto* button = CanJoinBtn->GetComponent<eng::ui::Button>())
            eng::ui::Listen(*button, *this, &PVERoomDBInfoUI::OnSetRoomCanJoin);
}

void PVERoomDBInfoUI::Start() {
    // Draws a room that was set before the widgets were bound; with none set it empties the name.
    SetPVERoomDBInfo(_PVERoomDBInfo);
}

float PVERoomDBInfoUI::HPShare(const PVEBossInfo& inInfo) {
    std::int64_t max = 0;
    if (!GuildBossInfo::FindBossMaxHP(inInfo.Scene, max)) max = PVEBossInfo::sMaxHP;
    if (max <= 0) return 0.0f;
    // The division runs in double because both values are integers: 250 of 1000 gives 0.25, where
    // integer division would give 0.
    return static_cast<float>(static_cast<double>(inInfo.NowHP) / static_cast<double>(max));
}

void PVERoomDBInfoUI::SetPVERoomDBInfo(std::shared_ptr<PVEBossInfo> inInfo) {
    _PVERoomDBInfo = std::move(inInfo);
    if (!_PVERoomDBInfo) {
        if (Name) Name->text.clear();
        return;
    }
    const PVEBossInfo& room = *_PVERoomDBInfo;
    // Without a scene row the name becomes blank and the boss picture is left as it was.
    const auto scene = room.Scene.empty() ? nullptr : SceneStaticData::GetStaticData(room.Scene);
    if (Name) Name->text = scene ? scene->SceneName() : std::string();
    if (BossImage && scene) ItemIconControl::GetIconSrpite("UI/MonsterImage/" + scene->BossPicture, BossImage.Get());
    if (RoomMaster) RoomMaster->text = room.MasterName;
    if (NowParticipate)
        NowParticipate->text =
            std::to_string(room.JoinPeople) + " / " + std::to_string(PublicVariableStaticData::PVEJoinMax());
    const std::string own = CoGameRoomListPanel::OwnAccountID();
    const auto& held = CoGameRoomListPanel::thePVEBossInfo;
    bool fought = false;
    if (held)
        for (const auto& id : held->theBattleRecords)
            fought = fought || id == room._id;
    // The empty check keeps a client without an account id from matching a room whose master is
    // empty too. A room counts as joined before if the player owns it or its id is among the
    // player's own battle records.
    const bool again = (!own.empty() && room.Master == own) || fought;
    if (JoinButtonKey) JoinButtonKey->text = LocalizationText::Get(again ? "UI_Room_JoinAgain" : "UI_Room_Join");
    if (BG) BG->SetActive(!again);
    if (CanJoinBG) CanJoinBG->SetActive(again);
    if (BossHPBar) BossHPBar->SetFillAmount(HPShare(room));
    // Only the owner sees this button, and only until the room is open to others.
    if (CanJoinBtn) CanJoinBtn->SetActive(!own.empty() && room.Master == own && !room.CanJoin);
}

void PVERoomDBInfoUI::Update() {
    if (!_PVERoomDBInfo) return;
    const eng::DateTime now = TimeHelper::NowTime();
    if (now > _PVERoomDBInfo->EndTime) {
        gameObject().SetActive(false);
        return;
    }
    // The time left is shown as minutes and seconds: 125 seconds give "02:05".
    const auto seconds =
        static_cast<long long>(std::llabs(static_cast<long long>((_PVERoomDBInfo->EndTime - now).TotalSeconds())));
    if (EndTime) EndTime->text = TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

void PVERoomDBInfoUI::OnJoinRoom() {
    if (!_PVERoomDBInfo || BagFull()) return;
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    // The id is copied into the callback, so the join still names the clicked room if this row is
    // given another one before the page arrives.
    canvas->GetPanelAsync<CoGameRoomListPanel>(CoGameRoomListPanel::Name,
                                               [id = _PVERoomDBInfo->_id](CoGameRoomListPanel* page) {
                                                   if (page) page->OnJoinRoom(id);
                                               });
}

void PVERoomDBInfoUI::OnSetRoomCanJoin() {
    if (!_PVERoomDBInfo || BagFull()) return;
    AccountManager* account = AccountModel();
    if (!account) return;
    // The request does not keep the room record alive; if the record is gone when the answer
    // comes, the answer is dropped.
    std::weak_ptr<PVEBossInfo> weakRoom = _PVERoomDBInfo;
    eng::Ref<PVERoomDBInfoUI> self(this);
    ClientServices::Current().Get<StageOutcomes>().OpenCoopRoom(
        *account, _PVERoomDBInfo->_id, [weakRoom, self](std::shared_ptr<WWWError> error, bool agreed) {
            auto room = weakRoom.lock();
            if (error || !agreed || !room) return;
            // The record is updated even when the row is gone, so a later fill keeps the button
            // hidden. The button itself is touched only if the row still shows this same room,
            // since it may have been refilled meanwhile.
            room->CanJoin = true;
            if (PVERoomDBInfoUI* row = self.Get(); row && row->_PVERoomDBInfo == room && row->CanJoinBtn)
                row->CanJoinBtn->SetActive(false);
        });
}

} // namespace Game
