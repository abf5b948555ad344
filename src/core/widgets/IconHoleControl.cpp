/*
 * Walks sockets and entries side by side, turns each entry into a picture number through the item
 * service and shows or hides the socket accordingly.
 */
#include "core/widgets/IconHoleControl.h"

#include <optional>

#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/widgets/WidgetServices.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace Game {

namespace {

// No value means an unknown gem, which must stay distinct from 0, the picture of an empty socket.
std::optional<int> SocketPicture(const std::string& entry) {
    if (entry.empty()) return 0;
    const std::optional<int> color = ClientServices::Current().Get<ItemGridBinding>().GemColor(entry);
    if (!color) eng::log::Warning("gem socket: item {} has no gem row; the socket is hidden", entry);
    return color;
}

} // namespace

void IconHoleControl::SetData(const std::vector<std::string>* inGemColors) {
    const auto& pictures = MiscSetting::Instance().IconHoleSpriteList;
    for (std::size_t i = 0; i < GemIcons.size(); ++i) {
        eng::ui::Image* socket = GemIcons[i].Get();
        // An unset image is skipped but keeps its index, so the later sockets still match their
        // entries.
        if (!socket) continue;
        // With 3 sockets and 2 entries the third is hidden; entries beyond the last socket are
        // ignored.
        if (!inGemColors || i >= inGemColors->size()) {
            socket->gameObject().SetActive(false);
            continue;
        }
        const std::optional<int> index = SocketPicture((*inGemColors)[i]);
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= pictures.size()) {
            // Warns only when there is a number, since SocketPicture has already logged an unknown
            // gem.
            if (index) eng::log::Warning("gem socket: no socket picture {}; the socket is hidden", *index);
            socket->gameObject().SetActive(false);
            continue;
        }
        // An earlier call may have hidden this socket.
        socket->gameObject().SetActive(true);
        socket->sprite = pictures[static_cast<std::size_t>(*index)];
    }
}

ENG_RECORD_DEFINE(IconHoleControl, ENG_FIELD(GemIcons))

} // namespace Game
