// The level that adapts: from a pupil's last riddles at a level, the level to propose, with
// the reason. It only proposes; the child accepts with one click or plays on.
#pragma once

#include <optional>
#include <vector>

inline constexpr int kAdaptiveWindow = 10;
inline constexpr int kRightToRaise = 8;
inline constexpr int kWrongToLower = 6;

struct TLevelProposal {
    int level;   // the level proposed
    int count;   // how many of the last `window` riddles were right (raise) or wrong (lower)
    int window;  // how many riddles were looked at, at most kAdaptiveWindow
    bool easier;
};

// `recent`: whether each of the last riddles at `level` was fully right, newest first (only
// the first kAdaptiveWindow count). Proposes level + 1 after kRightToRaise right, level - 1
// after kWrongToLower wrong, never beyond the levels there are.
std::optional<TLevelProposal> ProposeLevel(const std::vector<bool>& recent, int level);
