#pragma once

namespace Game {

class QuestStaticData;

// Where a quest row's go button leads: the screen on which the quest's kind is progressed.
class QuestGoTarget {
public:
    enum class Screen {
        None,
        // The adventure map at the last passed scene of a type, then that scene's stage list.
        AdventureNormal,
        AdventureElite,
        AdventureHardest,
        // The adventure map at the scene whose id is the row's Value, then its stage list.
        AdventureScene,
        // The event panel (networked), then the mode's panel.
        KingFight,
        OneVsOne,
        WorldBoss,
        Expedition,
        Abyss,
        // The event panel (networked) twice, then the one-against-one panel.
        EventTwiceThenOneVsOne,
        CoRoomList,
        // The event panel, normal variant, only.
        EventNormal,
        Store,
        EventList,
        Friends,
        Guild,
        // The guild panel through the registry, pushed on the lobby's history.
        GuildPushed,
        RoleRole,
        RoleEquip,
        RoleSkill,
        RoleRune,
        PetDispatch,
        PetSelect,
        // The pet screen on the first owned item that carries pet data.
        PetOwned,
        Forging,
        Summon,
    };

    // The screen of a quest kind; kinds 32 and 33 go by the row's Value.
    static Screen For(int kind, int value);
    static Screen For(const QuestStaticData& row);
    // Opens the screen for the row (nothing for None).
    static void Open(Screen screen, const QuestStaticData& row);
};

} // namespace Game
