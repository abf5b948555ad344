#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

// What the gift store's advert conditions ask of the running stage: the boss type text of the current level's
// scene row while a battle stage exists. Installed by the stage flow's folder; without it no stage runs.
class GiftStoreStageView {
public:
    static constexpr std::string_view ServiceName = "GiftStoreStageView";
    class Default;

    virtual ~GiftStoreStageView() = default;
    // None while no battle stage exists.
    virtual std::optional<std::string> BattleStageBossType() const = 0;
};

class GiftStoreStageView::Default final : public GiftStoreStageView {
public:
    std::optional<std::string> BattleStageBossType() const override { return std::nullopt; }
};

} // namespace Game
