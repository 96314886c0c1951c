// libFuzzer target: any text typed or pasted into an answer field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "riddle/errors.h"
#include "riddle/evaluation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const int value = riddle::AnswerValue(text);
        // Only a sign and digits convert, and they convert to what they say.
        if (!text.empty()) {
            const std::size_t digits = text.find_first_not_of("+-");
            if (digits > 1 || text.find_first_not_of("0123456789", digits) != std::string::npos ||
                std::stoll(text) != value) {
                std::abort();
            }
        } else if (value != -1) {
            std::abort();
        }
    } catch (const riddle::TInvalidIntegerError&) {
    }
    return 0;
}
