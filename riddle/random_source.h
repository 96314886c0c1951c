// The one source of random numbers the riddle logic draws from, so riddles can be replayed.
#pragma once

#include <cstdint>
#include <random>

namespace riddle {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A uniformly distributed integer from 0 to n - 1; n >= 1.
    virtual int Random(int n) = 0;
};

// The production source: a standard engine with a standard uniform distribution.
class StdRandomSource final : public RandomSource {
  public:
    explicit StdRandomSource(std::uint32_t seed = 0) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

  private:
    std::mt19937 engine_;
};

// The system's millisecond tick count, for seeding once per run.
std::uint32_t TickCountSeed();

}  // namespace riddle
