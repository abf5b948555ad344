#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/ui/InputField.h"

namespace Game {

class GuildData;
class WWWError;

// The guild creation page of the guild panel's no-guild layout: name, description and icon for the price of
// "CreateGuildGold" premium currency. Name and balance are checked before anything is sent.
class CreateGuildPanel final : public Panel<CreateGuildPanel> {
public:
    // A name is longer than this many UTF-16 units and at most MaxNameLength.
    static constexpr std::size_t MinNameLength = 1;
    static constexpr std::size_t MaxNameLength = 10;

#define GC_CREATE_GUILD_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::InputField>, Name, Descrition)                                                                 \
    F(eng::Ref<eng::ui::Image>, Icon_Sign, Icon_Frame, Icon_Color)                                                     \
    F(eng::Ref<eng::ui::Text>, CreateGuildCost)                                                                        \
    F(eng::Ref<eng::ui::Button>, SelectIconButton, CreateButton)
    ENG_DECLARE_FIELDS(GC_CREATE_GUILD_PANEL_FIELDS)

    // Whether the name passes both filters and the length rule.
    static bool NameAccepted(const std::string& inName);

    void OnDisable() override;

    void OnSelectIcon();
    void OnIconPicked(const std::string& sign, const std::string& frame, const std::string& background);
    void OnCreateGuild();
    void OnInputDescritonChange(const std::string& inText);

protected:
    void OnAwake() override;

private:
    void OnCreated(std::shared_ptr<WWWError> error, std::shared_ptr<Game::GuildData> guild);
};
ENG_RECORD_DECLARE(CreateGuildPanel)
ENG_REGISTER_COMPONENT(CreateGuildPanel)

} // namespace Game
