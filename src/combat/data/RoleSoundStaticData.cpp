/*
 * Finds the voice row of a role and trigger in one table built on first use, then draws a voice
 * from it and turns the name into a sound path. The split list is cached in the row, so Sounds
 * must not change after its first reading.
 */
#include "combat/data/RoleSoundStaticData.h"

#include "character/data/CharacterStaticData.h"
#include "content/DataTable.h"
#include "content/StaticTable.h"
#include "core/MathHelper.h"

namespace Game {

ENG_RECORD_DEFINE(RoleSoundStaticData, ENG_FIELD(RoleID), ENG_FIELD(TriggerID), ENG_FIELD(Sounds))

namespace {

StaticTable<RoleSoundStaticData>& RoleSoundTable() {
    static StaticTable<RoleSoundStaticData> table(std::string(RoleSoundStaticData::TableName),
                                                  [](const RoleSoundStaticData& row) { return row.ID(); });
    return table;
}

} // namespace

void RoleSoundStaticData::InitStaticData(std::string_view text, bool force) {
    RoleSoundTable().Fill(text, force);
}

std::shared_ptr<RoleSoundStaticData> RoleSoundStaticData::GetStaticData(const std::string& roleId,
                                                                        const std::string& trigger) {
    // Has to join the parts just as ID() does, since ID() keys the table: role 3 with trigger Jump
    // looks up 3_Jump.
    return RoleSoundTable().Find(roleId + "_" + trigger);
}

const std::vector<std::string>& RoleSoundStaticData::GetSounds() const {
    if (!_Sounds) _Sounds = DataTable::SplitList(Sounds);
    return *_Sounds;
}

std::string RoleSoundStaticData::GetRandomSound(const CharacterStaticData& character) const {
    const std::vector<std::string>& sounds = GetSounds();
    if (sounds.empty()) return {};
    // The upper bound must be exclusive: three voices need an index from 0 to 2.
    const std::string& name =
        sounds[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(sounds.size())))];
    if (name.empty()) return {};
    return "Sound/player/" + character.MODEL_NAME + "/" + name + "_AudioSource";
}

} // namespace Game
