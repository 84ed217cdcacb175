// Whole-text number reading on std::from_chars, which neither skips spaces nor accepts
// '+', and reports a value out of range instead of wrapping it.
#include "platform/parse_int.h"

#include <charconv>
#include <system_error>

namespace kvx {

std::optional<int> ParseInt(std::string_view text) {
    const char* const end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<int> ParseDigits(std::string_view text) {
    if (!text.empty() && text.front() == '-') return std::nullopt;
    return ParseInt(text);
}

}  // namespace kvx
