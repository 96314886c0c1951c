// Seeding from the millisecond tick count.
#include "riddle/random_source.h"

#include <chrono>

namespace riddle {

std::uint32_t TickCountSeed() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace riddle
