// Proposing a level from the last riddles.
#include "gui/classbook/adaptive_level.h"

#include <algorithm>

#include "riddle/levels.h"

// Counts the right riddles among the newest ten at most and takes the rest as wrong, so fewer than
// six riddles never bring a proposal.
std::optional<TLevelProposal> ProposeLevel(const std::vector<bool>& recent, int level) {
    const int window = int(std::min<std::size_t>(recent.size(), kAdaptiveWindow));
    const int right = int(std::count(recent.begin(), recent.begin() + window, true));
    const int wrong = window - right;
    if (right >= kRightToRaise && level < riddle::kLastLevel) {
        return TLevelProposal{level + 1, right, window, false};
    }
    // Never competes with the raise above: 8 right and 6 wrong would need 14 riddles, and the
    // window holds 10.
    if (wrong >= kWrongToLower && level > riddle::kFirstLevel) {
        return TLevelProposal{level - 1, wrong, window, true};
    }
    // Also reached with 7 right and 3 wrong.
    return std::nullopt;
}
