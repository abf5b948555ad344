#pragma once

#include <cstdint>
#include <memory>

#include "core/ui/PanelKit.h"
#include "engine/assets/BindByPath.h"

namespace Game {

class PVEBossInfo;

// One boss room of the co-operative room list: the boss picture, the scene, players taken part against the limit,
// the time left, the master, the boss HP share, and join (or join again for a room owned or fought in) and the
// owner's button that opens the room to others. A room whose end has passed hides itself.
class PVERoomDBInfoUI : public eng::Component, public ModelAccess<PVERoomDBInfoUI> {
public:
#define GC_PVE_ROOM_DB_INFO_UI_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::Image>, BossImage, BossHPBar)                                                                  \
    F(eng::Ref<eng::ui::Text>, Name, NowParticipate, EndTime, RoomMaster, JoinButtonKey)                               \
    F(eng::Ref<eng::GameObject>, CanJoinBtn, BG, CanJoinBG)                                                            \
    F(eng::Ref<eng::ui::Button>, JoinButton)
    ENG_DECLARE_FIELDS(GC_PVE_ROOM_DB_INFO_UI_FIELDS)

    std::string_view TypeName() const override {
        return "PVERoomDBInfoUI";
    }
    bool WantsUpdate() const override {
        return true;
    }
    void Awake() override;
    void Start() override;
    void Update() override;

    const std::shared_ptr<PVEBossInfo>& GetPVERoomDBInfo() const {
        return _PVERoomDBInfo;
    }
    // Fills the row; none only empties the name.
    void SetPVERoomDBInfo(std::shared_ptr<PVEBossInfo> inInfo);
    // The boss HP share of the room: its HP over its boss character's maximum (PVEBossInfo::sMaxHP without a boss
    // row), 0 to 1; a maximum of 0 gives 0.
    static float HPShare(const PVEBossInfo& inInfo);

    void OnJoinRoom();
    void OnSetRoomCanJoin();

private:
    std::shared_ptr<PVEBossInfo> _PVERoomDBInfo;
};
ENG_RECORD_DECLARE(PVERoomDBInfoUI)
ENG_REGISTER_COMPONENT(PVERoomDBInfoUI)

} // namespace Game
