#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
}

namespace Game {

class ItemData;

// What the item widgets need of higher folders (the activity pages, the lobby): a service on ClientServices,
// installed at start-up by core's widget wiring. Main thread only.
class ItemWidgetLinks {
public:
    static constexpr std::string_view ServiceName = "ItemWidgetLinks";
    class Default;

    virtual ~ItemWidgetLinks() = default;

    // Whether a reward of the list has reached its points, for lists inside a points activity page; none leaves
    // the mark as it is.
    virtual std::optional<bool> PointReached(const eng::GameObject& list, const ItemData& item) const = 0;
    // The card-colour pictures of the lobby's main screen, indexed by colour.
    virtual std::vector<std::string> CardColorIcons() const = 0;
};

// No activity page and no lobby: marks stay as they are, no card pictures.
class ItemWidgetLinks::Default final : public ItemWidgetLinks {
public:
    std::optional<bool> PointReached(const eng::GameObject&, const ItemData&) const override { return std::nullopt; }
    std::vector<std::string> CardColorIcons() const override { return {}; }
};

} // namespace Game
