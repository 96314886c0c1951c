// The one source of random numbers the riddle logic draws from, so riddles can be replayed.
#pragma once

#include <cstdint>
#include <random>

namespace riddle {

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // A uniformly distributed integer from 0 to n - 1; n >= 1.
    virtual int Random(int n) = 0;
};

// The production source: a standard linear congruential engine modulo 2^64 (Knuth's MMIX
// constants), whose high 32 bits are reduced to 0..n-1 by Lemire's multiply-and-shift with
// rejection, which is exactly uniform. A riddle takes some eighty draws from tiny ranges; this
// gives each in a few instructions, where the Mersenne Twister spends several times that.
class TStdRandomSource final : public TRandomSource {
public:
    explicit TStdRandomSource(std::uint32_t seed = 0) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    int Random(int n) override {
        const auto range = static_cast<std::uint32_t>(n);
        std::uint64_t product = std::uint64_t{Next()} * range;
        if (static_cast<std::uint32_t>(product) < range) {
            const std::uint32_t threshold = (0u - range) % range;
            while (static_cast<std::uint32_t>(product) < threshold) {
                product = std::uint64_t{Next()} * range;
            }
        }
        return static_cast<int>(product >> 32);
    }

private:
    // The low bits of a power-of-two LCG repeat quickly; the high half is the good part.
    std::uint32_t Next() { return static_cast<std::uint32_t>(engine_() >> 32); }

    std::linear_congruential_engine<std::uint64_t, 6364136223846793005u, 1442695040888963407u, 0u>
        engine_;
};

// The system's millisecond tick count, for seeding once per run.
std::uint32_t TickCountSeed();

}  // namespace riddle
