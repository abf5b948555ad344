#pragma once

#include <string>
#include <string_view>

namespace Game {

// The missiles of one firing of a skill trigger and every follow-up they fire in turn (a missile's finish or
// period trigger). Each missile knows its chain and its generation in it: 0 for the firing itself, one more for
// each follow-up step. A template whose finish fires a trigger that makes it again more than once would multiply
// without end (a frame's physics and memory growing until the run dies), so a chain holds at most
// kMaxLiveMissiles live missiles: the first follow-up that would pass it stops the chain, which makes no more
// follow-ups and dies out as its missiles finish, with one warning naming the skill and the template. A chain of
// one missile per step never reaches the bound and runs as long as its content says. Main thread only.
class MissileChain {
public:
    // The live missiles one chain may hold; the follow-ups that would pass it are refused.
    static constexpr int kMaxLiveMissiles = 64;

    explicit MissileChain(std::string skillID);

    const std::string& SkillID() const { return skillID_; }
    // Missiles of the chain made and not yet put away.
    int Live() const { return live_; }
    // Whether `count` more follow-up missiles of the template fit in the chain. The first that do not stop it (a
    // warning names the skill, the template and the generation refused); a stopped chain admits none.
    bool AdmitFollowUps(int count, int generation, std::string_view templateName);
    // A missile of the chain was made, or put away.
    void Join() { ++live_; }
    void Leave();

private:
    std::string skillID_;
    int live_ = 0;
    bool stopped_ = false;
};

} // namespace Game
