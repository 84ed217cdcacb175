// Numbers written as text (on a command line, in a settings file, in a module's
// mark-up), read the one strict way: the whole text is the number, or there is none.
#pragma once

#include <optional>
#include <string_view>

namespace kvx {

// A decimal int: digits with an optional leading '-', nothing else (no '+', no spaces,
// nothing after the digits). Empty text, any other character and a value an int cannot
// hold give no number.
std::optional<int> ParseInt(std::string_view text);

// The same for numbers that cannot be negative (entry, verse and Strong's numbers):
// digits only; "-0" is no number either.
std::optional<int> ParseDigits(std::string_view text);

}  // namespace kvx
