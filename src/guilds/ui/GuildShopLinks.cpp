#include "guilds/GuildManagerLinks.h"

#include <memory>

#include "core/ClientServices.h"
#include "engine/core/GameObject.h"
#include "guilds/ui/GuildShopPanel.h"

namespace Game {

namespace {

// The guild links with the guild shop page that other folders' screens hold: its activity set and shown.
class GuildShopLinks final : public GuildManagerLinks {
public:
    bool SetActivityShop(eng::GameObject& page, const std::shared_ptr<ActivityStaticData>& activity) override {
        GuildShopPanel* shop = page.GetComponent<GuildShopPanel>();
        if (!shop) return false;
        shop->SetData(activity);
        return true;
    }
    void ShowActivityShop(eng::GameObject& page) override {
        if (GuildShopPanel* shop = page.GetComponent<GuildShopPanel>()) shop->Show();
    }
};

} // namespace

void GuildManagerLinks::Install(ClientServices& services) {
    services.Set<GuildLinks>(std::make_shared<GuildShopLinks>());
}

} // namespace Game
