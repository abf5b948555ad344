// The battle: what the relay lets through and what the server makes of it (the spawns it takes, the hits it
// decides, the commands it keeps), and the replay for a member that comes late.
#include "room/RoomServerImpl.h"

namespace room {

using namespace std::string_view_literals;

void RoomShard::Relay(Room& room, const std::string& sender, ordered_json message, std::int64_t now) {
    const RoomRelay::OwnerOf ownerOf = [&room](const std::string& id) -> const std::string* {
        const auto it = room.objects.find(id);
        return it == room.objects.end() ? nullptr : &it->second.owner;
    };
    const RoomRelay::Verdict verdict = RoomRelay::Filter(sender, message, ownerOf, keys);
    NetObject* moved = nullptr; // an object whose command carries a movement
    switch (verdict.kind) {
    case RoomRelay::Kind::Dropped:
        eng::log::Debug("room: dropped a message of {} in room {}: {}", eng::log::Outside(sender, 80), room.id,
                        verdict.reason);
        return;
    case RoomRelay::Kind::Spawn:
        if (!Spawned(room, sender, message, now)) return;
        break;
    case RoomRelay::Kind::Destroy: {
        const std::string id = message["DestoryID"].get<std::string>();
        room.objects.erase(id);
        room.hp.Remove(id);
        break;
    }
    case RoomRelay::Kind::Command:
        if (!Commanded(room, sender, message, now, moved)) return;
        break;
    case RoomRelay::Kind::NewId:
    case RoomRelay::Kind::BattleMessage:
        break;
    }
    SendRoom(room, message, sender);
    if (verdict.echoToSender && (message.contains("PSk"sv) || message.contains("HPIt"sv)))
        if (const Member* member = room.Find(sender)) Send(member->link, RoomRelay::EchoOf(message));
    if (moved) KeepMove(*moved, message);
    if (verdict.kind == RoomRelay::Kind::NewId) {
        Replay(room, sender);
        room.rules->FightersOut(room, sender, now);
    }
}

// The fighter record ("R1") of a spawn snapshot.
ordered_json* RoomShard::FighterRecord(ordered_json& spawn) {
    const auto serial = spawn.find("Serial"sv);
    if (serial == spawn.end() || !serial->is_array() || serial->empty()) return nullptr;
    ordered_json& first = (*serial)[NetFighterComponents::Character];
    if (!first.is_object()) return nullptr;
    const auto r1 = first.find("R1"sv);
    return r1 != first.end() && r1->is_object() ? &*r1 : nullptr;
}

// The status records of a spawn snapshot's status component ("Buffs").
ordered_json* RoomShard::StatusSnapshot(ordered_json& spawn) {
    const auto serial = spawn.find("Serial"sv);
    if (serial == spawn.end() || !serial->is_array() ||
        serial->size() <= static_cast<std::size_t>(NetFighterComponents::Status))
        return nullptr;
    ordered_json& statuses = (*serial)[NetFighterComponents::Status];
    if (!statuses.is_object()) return nullptr;
    const auto list = statuses.find("Buffs"sv);
    return list != statuses.end() && list->is_array() ? &*list : nullptr;
}

void RoomShard::Refused(const Room& room, const std::string& sender, const std::string& what, const std::string& why) {
    eng::log::Info("room: refused {} of {} in room {}: {}", what, eng::log::Outside(sender, 80), room.id, why);
}

// A spawn announcement. A monster is the room master's to announce, only at a born spot of the room's level
// design and no more of each than the design brings; the server rewrites it with its own data of that monster
// (every copy then agrees). A player fighter counts for its member (an AI member's for the member that holds
// it) and must be of one of that member's roles within what the game server knows of it. False when refused:
// nothing is kept or relayed.
bool RoomShard::Spawned(Room& room, const std::string& sender, ordered_json& message, std::int64_t now) {
    const std::string id = message["SpawnID"].get<std::string>();
    if (room.objects.contains(id)) return false; // a repeated announcement changes nothing
    NetObject object;
    object.owner = sender;
    ordered_json* fighter = FighterRecord(message);
    if (fighter) {
        const ordered_json* monster = RoomRelay::Field(*fighter, "IsMonster", keys);
        object.monster = monster && FlagOf(*monster);
        if (const ordered_json* name = RoomRelay::Field(*fighter, "Name", keys); name && name->is_string())
            object.name = name->get<std::string>();
        std::string why = object.monster ? BornMonster(room, sender, id, object, *fighter, message)
                                         : PlayerFighter(room, sender, id, object, *fighter, message, now);
        if (!why.empty()) {
            Refused(room, sender, "the announcement of " + eng::log::Outside(id, 80), why);
            return false;
        }
    }
    object.announcement = message;
    if (fighter && !object.monster) room.rules->FighterTaken(room, id, object.member, *fighter);
    room.objects.emplace(id, std::move(object));
    return true;
}

// A monster's announcement taken into the room, rewritten with the server's data of it; why it is refused, or
// empty.
std::string RoomShard::BornMonster(Room& room, const std::string& sender, const std::string& id, NetObject& object,
                                   ordered_json& fighter, ordered_json& message) {
    if (sender != room.master) return "a monster from a member that is not the room master";
    if (!room.design) return "a monster in a room without a level design";
    const auto spot = room.design->spots.find(object.name);
    if (spot == room.design->spots.end())
        return "no born spot " + eng::log::Outside(object.name, 80) + " in the level design";
    const ordered_json* named = RoomRelay::Field(fighter, "CharID", keys);
    const std::string character = named && named->is_string() ? named->get<std::string>() : std::string();
    if (!spot->second.characters.contains(character))
        return "born spot " + eng::log::Outside(object.name, 80) + " brings no character " +
               eng::log::Outside(character, 40);
    int& born = room.born[object.name + "\n" + character];
    if (born >= 1) return "born spot " + eng::log::Outside(object.name, 80) + " already brought its monster";
    auto data = std::make_shared<Game::CharacterData>();
    data->Init(character);
    // The world boss lives with the world boss's HP, which no room fight takes whole.
    if (room.worldBoss && spot->second.boss) {
        data->DirectSetDynamicMaxHP(Game::WorldBossInfo::sMaxHP);
        data->ResetAttribute();
    }
    data->ResetHP();
    if (!room.hp.Add(id, data)) return "a monster without HP";
    ++born;
    object.owner = room.master; // the monsters are the master's, whoever announced them
    object.character = character;
    object.ally = spot->second.ally;
    RoomRelay::ReplaceField(fighter, "Data", Game::JsonSerializer::SerializeToJson(*data), keys);
    RoomRelay::ReplaceField(fighter, "IsEnemy", spot->second.ally ? 0 : 1, keys);
    // A monster is born with no status of the master's saying.
    if (ordered_json* statuses = StatusSnapshot(message)) *statuses = ordered_json::array();
    return {};
}

// The member a player fighter counts for: its sender's, or an AI member's that the sender holds.
std::string RoomShard::CountsFor(Room& room, const std::string& sender, const ordered_json& fighter) {
    if (const ordered_json* score = RoomRelay::Field(fighter, "ScoreID", keys); score && score->is_string()) {
        const Member* named = room.Find(score->get<std::string>());
        if (named && !named->link && (named->aiOwner == sender || sender == room.master)) return named->aid;
    }
    return sender;
}

// A player fighter's announcement taken into the room with its data bounded by what the game server knows of
// its member; why it is refused, or empty.
std::string RoomShard::PlayerFighter(Room& room, const std::string& sender, const std::string& id, NetObject& object,
                                     ordered_json& fighter, ordered_json& message, std::int64_t now) {
    object.member = CountsFor(room, sender, fighter);
    const Member* member = room.Find(object.member);
    if (!member) return "a fighter of no member of the room";
    const ordered_json* data = RoomRelay::Field(fighter, "Data", keys);
    if (!data || !data->is_object()) return "a fighter without its data";
    std::shared_ptr<Game::CharacterData> character;
    try {
        character = Game::JsonSerializer::Deserialize<Game::CharacterData>(*data);
    } catch (const std::exception& e) {
        return std::string("fighter data that cannot be read: ") + e.what();
    }
    if (!character) return "fighter data that cannot be read";
    // What the tables say of the pet and the power-up is the tables', never a cached answer of the member's.
    character->_PowerSkillStatusID.reset();
    character->_PetNormalAttackSkillID.reset();
    character->_PetSkillStatusID.reset();
    character->ResetAttribute();
    if (std::string why = OverBounds(*member, *character); !why.empty()) return why;
    eng::log::Debug("room: took fighter {} of {}: role {} at level {}, fight value {} of the role's {}",
                    eng::log::Outside(id, 80), eng::log::Outside(object.member, 80), character->StaticID,
                    character->NowLevel(), character->FightValue(), member->roles.at(character->StaticID).fightValue);
    if (!room.hp.Add(id, character)) return "a fighter without HP";
    const ordered_json* visible = RoomRelay::Field(fighter, "ChangeCharacterVisible", keys);
    object.visible = !visible || FlagOf(*visible);
    if (const ordered_json* statuses = StatusSnapshot(message))
        for (const ordered_json& record : *statuses)
            room.hp.AddStatus(id, record, now, keys);
    return {};
}

// Why a player fighter's data is past what the game server knows of its member's roles (its role, level and
// fight value, every attribute the fight value weighs not below 0), or empty.
std::string RoomShard::OverBounds(const Member& member, const Game::CharacterData& fighter) {
    const auto role = member.roles.find(fighter.StaticID);
    if (role == member.roles.end())
        return "role " + eng::log::Outside(fighter.StaticID, 40) + " is none of the member's roles";
    if (fighter.NowLevel() > role->second.level)
        return "level " + std::to_string(fighter.NowLevel()) + " is above the role's " +
               std::to_string(role->second.level);
    const Game::AttributeStaticData& a = *fighter.Attr->AttributeStaticData();
    for (const double value :
         {static_cast<double>(a.ATTACK), static_cast<double>(a.DEFENSE), static_cast<double>(a.MAX_HP),
          static_cast<double>(a.CRT_RATE), static_cast<double>(a.CRT_Value), static_cast<double>(a.CRT_DMG_Rate),
          static_cast<double>(a.CRT_DMG_Value), static_cast<double>(a.VAMPIRE), static_cast<double>(a.VAMPIRE_Value)})
        if (value < 0) return "an attribute below 0";
    const std::int64_t most =
        static_cast<std::int64_t>(role->second.fightValue) * kFightValueShare / 100 + kFightValueSlack;
    if (fighter.FightValue() > most)
        return "fight value " + std::to_string(fighter.FightValue()) + " is above the role's " +
               std::to_string(role->second.fightValue);
    return {};
}

// Whether a reported hit is one the fight allows: never on oneself; between monsters only across the camps;
// a monster and a player fighter only when the monster fights the players; between players' fighters only in
// the king fight (one of them the king) and the one-against-one fight, never on one's own side or on a fighter
// that is not in the fight. Why not, or empty.
std::string RoomShard::HitRefusal(const Room& room, const std::string& target, const ordered_json& damage) const {
    const ordered_json* named = RoomRelay::Field(damage, "SourceNetID", keys);
    const std::string source = named && named->is_string() ? named->get<std::string>() : std::string();
    const auto from = room.objects.find(source);
    const auto to = room.objects.find(target);
    if (from == room.objects.end() || to == room.objects.end()) return "a hit by a fighter the room does not hold";
    if (source == target) return "a hit on its own source";
    const NetObject& a = from->second;
    const NetObject& b = to->second;
    if (a.monster && b.monster) return a.ally != b.ally ? std::string() : "a hit between monsters of one camp";
    if (a.monster || b.monster) return (a.monster ? a.ally : b.ally) ? "a hit between the players' camp" : "";
    return room.rules->PlayersHit(room, source, a, target, b);
}

// Whether the command carries anything besides its header.
bool RoomShard::HeaderOnly(const ordered_json& message) {
    return std::all_of(message.items().begin(), message.items().end(),
                       [](const auto& item) { return item.key() == "CI"sv || item.key() == "ID"sv; });
}

void RoomShard::SendHp(const Room& room, const std::string& to, const std::string& id) {
    const auto hp = room.hp.HpOf(id);
    const Member* member = room.Find(to);
    if (hp && member && member->link) {
        // Set member by member: a list of pairs costs more to build than the record's dump.
        ordered_json record(ordered_json::value_t::object);
        record["CI"] = NetFighterComponents::Skill;
        record["ID"] = id;
        record["HP"] = *hp;
        Send(member->link, record);
    }
}

// A member's hit on an object, as the server decides it; one it does not take leaves the message.
void RoomShard::Hit(Room& room, const std::string& sender, const std::string& id, NetObject& object,
                    ordered_json& message, std::int64_t now) {
    ordered_json& damage = message["Da"];
    // Once the end is decided the HP stand still, and so does the damage count.
    if (room.outcome.decided) {
        message.erase("Da"sv);
        return;
    }
    std::string why = HitRefusal(room, id, damage);
    const ordered_json* named = RoomRelay::Field(damage, "SourceNetID", keys);
    const std::string source = named && named->is_string() ? named->get<std::string>() : std::string();
    const auto from = room.objects.find(source);
    const bool fromSource = from != room.objects.end() && from->second.owner == sender;
    const auto before = room.hp.HpOf(id);
    RoomHpBook::Outcome outcome;
    if (why.empty()) {
        outcome = room.hp.ApplyHit(id, damage, sender, fromSource, now, keys);
        if (outcome.kind == RoomHpBook::Outcome::Kind::Refused) why = outcome.reason;
    }
    if (!why.empty()) {
        eng::log::Debug("room: dropped a hit of {} on {} in room {}: {}", eng::log::Outside(sender, 80),
                        eng::log::Outside(id, 80), room.id, why);
        message.erase("Da"sv);
        // Its reporter's copy took no hit of the server's: it hears the HP the server keeps.
        SendHp(room, sender, id);
        return;
    }
    const auto after = room.hp.HpOf(id);
    if (outcome.kind == RoomHpBook::Outcome::Kind::Applied) {
        // The reporter never hears its own record again: what the server made of the hit reaches it on its own.
        SendHp(room, sender, id);
        if (outcome.vampire > 0) SendHp(room, sender, source);
        if (const Member* reporter = room.Find(sender); reporter && reporter->link)
            for (const ordered_json& record : room.hp.StatusRecords(id, outcome.added, now))
                Send(reporter->link, ordered_json{{"CI", NetFighterComponents::Status}, {"ID", id}, {"Buff", record}});
        // A status the target shrugged off: its owner shows the tip over it.
        if (const Member* owner = room.Find(object.owner); owner && owner->link)
            for (const std::string& status : outcome.resisted)
                Send(owner->link,
                     ordered_json{{"CI", NetFighterComponents::Status}, {"ID", id}, {"Immunology", status}});
    }
    room.rules->Hit(room, sender, id, object, damage, before, after, now);
}

// The movement members of a relayed command become the object's last movement (for a later replay): taken from
// the message, whose text went out already, into the storage of the one before.
void RoomShard::KeepMove(NetObject& object, ordered_json& message) {
    if (object.lastMove.is_object())
        object.lastMove.clear();
    else
        object.lastMove = ordered_json::object();
    auto& move = object.lastMove.get_ref<ordered_json::object_t&>();
    for (const std::string_view key : {"P"sv, "D"sv, "R"sv, "M"sv})
        if (auto it = message.find(key); it != message.end()) move.emplace(key, std::move(*it));
}

// False when the command is not to be relayed. `moved` names the object when the command carries a movement,
// which the caller keeps once the command went out (KeepMove).
bool RoomShard::Commanded(Room& room, const std::string& sender, ordered_json& message, std::int64_t now,
                          NetObject*& moved) {
    const std::string id = message["ID"].get<std::string>();
    NetObject& object = room.objects.at(id);
    if (!Described(object, message)) {
        eng::log::Debug("room: dropped a description of {} that changes its kind", eng::log::Outside(id, 80));
        return false;
    }
    if (message.contains("D"sv) || message.contains("P"sv)) moved = &object;
    if (message.contains("Da"sv)) {
        Hit(room, sender, id, object, message, now);
        if (rooms.find(room.id) == rooms.end()) return false;
    }
    // The owner's status on its own fighter: its damage and its defence read it from now on. A monster takes
    // only what helps it from the master; a status the server does not take goes to nobody.
    if (auto buff = message.find("Buff"sv); buff != message.end()) {
        const ordered_json* statusId = RoomRelay::Field(*buff, "StatusStaticID", keys);
        const auto row = statusId && statusId->is_string() ? Game::StatusStaticData::GetStaticData(*statusId) : nullptr;
        if (!row || (object.monster && !row->IsBuff) || !room.hp.AddStatus(id, *buff, now, keys)) {
            Refused(room, sender, "a status on " + eng::log::Outside(id, 80), "not a status it may carry");
            message.erase("Buff"sv);
        }
    }
    // A team switch: the newly visible fighter is in the fight, the one it replaces out of it, and it is its
    // member's main fighter from now on.
    if (auto role = message.find("CRole"sv); role != message.end()) {
        object.visible = true;
        if (role->is_array() && !role->empty() && (*role)[0].is_string())
            if (auto previous = room.objects.find((*role)[0].get<std::string>());
                previous != room.objects.end() && previous->first != id && previous->second.owner == object.owner)
                previous->second.visible = false;
        room.rules->Switched(room, id);
    }
    // The HP item fills the fighter's HP (the clients' own rule when the item arrives), at most as often as its
    // member holds the item; every member hears the HP that results, so that all copies agree.
    if (message.contains("HPIt"sv)) {
        Member* member = object.monster ? nullptr : room.Find(object.member);
        if (!member || member->hpItemsUsed >= member->hpItems || !room.hp.Refill(id)) {
            Refused(room, sender, "an HP item on " + eng::log::Outside(id, 80),
                    !member ? "no member's fighter"
                    : member->hpItemsUsed >= member->hpItems
                        ? "its member used the " + std::to_string(member->hpItems) + " it holds"
                        : "the fighter has fallen");
            message.erase("HPIt"sv);
        } else {
            ++member->hpItemsUsed;
            SendRoom(room, ordered_json{{"CI", NetFighterComponents::Skill}, {"ID", id}, {"HP", room.hp.Of(id)->hp}});
        }
    }
    return !HeaderOnly(message);
}

// A new description ("R1") of an object replaces the one its announcement carries, so that a member replayed
// later gets the latest; one that would turn a player into a monster or back is refused. What the server
// decided of the fighter (its data, the member it counts for, a monster's spot and camp) stays as announced.
bool RoomShard::Described(NetObject& object, ordered_json& message) const {
    const auto r1 = message.find("R1"sv);
    if (r1 == message.end()) return true;
    const ordered_json* monster = RoomRelay::Field(*r1, "IsMonster", keys);
    if ((monster && FlagOf(*monster)) != object.monster) return false;
    ordered_json& serial = object.announcement["Serial"];
    if (!serial.is_array()) serial = ordered_json::array();
    while (serial.size() <= static_cast<std::size_t>(NetFighterComponents::Character))
        serial.push_back(ordered_json::object());
    ordered_json& first = serial[NetFighterComponents::Character];
    if (!first.is_object()) first = ordered_json::object();
    const ordered_json announced = first.contains("R1"sv) ? first["R1"] : ordered_json::object();
    for (const char* kept : {"Data", "CharID", "ScoreID", "IsEnemy", "Name"}) {
        if (!object.monster && std::string_view(kept) == "Name") continue;
        const ordered_json* value = RoomRelay::Field(announced, kept, keys);
        if (!value) {
            EraseField(*r1, kept, keys);
            continue;
        }
        const ordered_json held = *value;
        EraseField(*r1, kept, keys);
        // Under the key the announcement held it by.
        if (const auto shortKey = keys.ShortOf(kept); !shortKey.empty() && announced.contains(std::string(shortKey)))
            (*r1)[std::string(shortKey)] = held;
        else
            (*r1)[kept] = held;
    }
    if (const ordered_json* visible = RoomRelay::Field(*r1, "ChangeCharacterVisible", keys))
        object.visible = FlagOf(*visible);
    first["R1"] = *r1;
    return true;
}

// A member that sent "NewID" after the others gets every live object's announcement once, where it stands now
// and with its HP now.
void RoomShard::Replay(Room& room, const std::string& member) {
    const Member* target = room.Find(member);
    if (!target) return;
    for (auto& [id, object] : room.objects) {
        if (object.owner == member || object.replayedTo.contains(member)) continue;
        object.replayedTo.insert(member);
        ordered_json announcement = object.announcement;
        ordered_json& serial = announcement["Serial"];
        if (!serial.is_array()) serial = ordered_json::array();
        while (serial.size() < static_cast<std::size_t>(NetFighterComponents::Count))
            serial.push_back(ordered_json::object());
        if (object.lastMove.is_object() && !object.lastMove.empty()) {
            ordered_json move = object.lastMove;
            move["IP"] = true;
            serial[NetFighterComponents::Move] = std::move(move);
        }
        if (const auto hp = room.hp.Of(id)) {
            if (!serial[NetFighterComponents::Skill].is_object())
                serial[NetFighterComponents::Skill] = ordered_json::object();
            serial[NetFighterComponents::Skill]["HP"] = hp->hp;
            // And the statuses it carries now.
            if (!serial[NetFighterComponents::Status].is_object())
                serial[NetFighterComponents::Status] = ordered_json::object();
            const auto data = room.hp.DataOf(id);
            std::vector<std::string> held;
            if (data)
                for (const auto& [stack, status] : data->StatusMap)
                    if (status) held.push_back(status->StatusStaticID);
            ordered_json records = ordered_json::array();
            for (ordered_json& record : room.hp.StatusRecords(id, held, clock()))
                records.push_back(std::move(record));
            serial[NetFighterComponents::Status]["Buffs"] = std::move(records);
        }
        Send(target->link, announcement);
    }
}

} // namespace room
