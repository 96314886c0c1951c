// A random source that replays a script of draws and fails on any draw off the script.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "riddle/random_source.h"

namespace riddle::testing {

// Each entry is {n, value}: the next draw must be Random(n), and it yields value.
class TScriptedRandom final : public TRandomSource {
public:
    using TDraw = std::pair<int, int>;
    TScriptedRandom() = default;
    explicit TScriptedRandom(std::vector<TDraw> script) : script_(std::move(script)) {}

    void Append(const std::vector<TDraw>& draws) {
        script_.insert(script_.end(), draws.begin(), draws.end());
    }

    int Random(int n) override {
        if (next_ >= script_.size()) {
            throw std::logic_error("unscripted draw " + std::to_string(next_) + ": Random(" +
                                   std::to_string(n) + ")");
        }
        const auto [range, value] = script_[next_];
        if (range != n) {
            throw std::logic_error("draw " + std::to_string(next_) + ": scripted Random(" +
                                   std::to_string(range) + "), drawn Random(" + std::to_string(n) +
                                   ")");
        }
        ++next_;
        return value;
    }

    std::size_t Unused() const { return script_.size() - next_; }

private:
    std::vector<TDraw> script_;
    std::size_t next_ = 0;
};

}  // namespace riddle::testing
