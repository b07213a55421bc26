#pragma once

#include <set>
#include <string>

#include "support/game/bot_hands.h"

namespace test {

/// Works through a floor from left to right: every talk, monster, shop and charging post, and then the exit. It goes
/// back to anyone who has something new to say.
class BotWalker {
public:
    explicit BotWalker(BotHands& hands) : _hands(hands) {}

    /// Walks for a frame, or uses what it has reached.
    void Act();

private:
    struct Stop;

    std::vector<Stop> StopsLeft() const;
    void Use(const Stop& stop);

    BotHands& _hands;
    /// The talks it has had: the speaker's instance id, and the tree.
    std::set<std::pair<int, std::string>> _heard;
};

}  // namespace test
