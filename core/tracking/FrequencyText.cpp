#include "FrequencyText.h"

#include <cstdlib>

namespace velnori {

std::string MegahertzText(std::int64_t hz) {
    const std::int64_t whole = hz / 1'000'000;
    std::string digits = std::to_string(std::llabs(hz % 1'000'000));
    digits.insert(0, 6 - digits.size(), '0');
    return (hz < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + "." + digits;
}

}  // namespace velnori
