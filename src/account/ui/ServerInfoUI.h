#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class DBInfo;

// One cell of the server list: the server's name, its localized status and a lamp for it ("good" also for a new
// server, which shows the new mark too). Its toggle reports presses to the list through OnSelectCell.
class ServerInfoUI final : public Panel<ServerInfoUI> {
public:
#define GC_SERVER_INFO_UI_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::ui::Text>, Name, Status)                                                                           \
    F(eng::Ref<eng::GameObject>, GoodLight, BusyLight, UpdateLight, LeftNew)                                           \
    F(eng::Ref<eng::ui::Toggle>, Toggle)
    ENG_DECLARE_FIELDS(GC_SERVER_INFO_UI_FIELDS)

    // Told when the cell's toggle changes (the list sets it when it fills the cell).
    std::function<void(ServerInfoUI&)> OnSelectCell;

    void OnAwake() override;
    // Hooks the toggle up once (Awake does it; the list calls it too, for a cell filled before it woke).
    void EnsureListening();

    const std::shared_ptr<DBInfo>& GetDBInfo() const {
        return dbInfo_;
    }
    // Shows a server (none clears the texts and lamps).
    void SetDBInfo(std::shared_ptr<DBInfo> inInfo);

private:
    void OnToggled();

    std::shared_ptr<DBInfo> dbInfo_;
    bool listening_ = false;
};
ENG_RECORD_DECLARE(ServerInfoUI)
ENG_REGISTER_COMPONENT(ServerInfoUI)

} // namespace Game
