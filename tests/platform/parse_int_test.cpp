// Whole-text number reading: what is a number, what is refused, and where an int ends.
#include "platform/parse_int.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace kvx {
namespace {

TEST(ParseInt, TheWholeTextIsTheNumberOrThereIsNone) {
    struct Case {
        std::string text;
        std::optional<int> asInt;     // ParseInt
        std::optional<int> asDigits;  // ParseDigits
    } const cases[] = {
        {"0", 0, 0},
        {"7", 7, 7},
        {"31102", 31102, 31102},
        {"007", 7, 7},
        {"-1", -1, std::nullopt},
        {"-0", 0, std::nullopt},
        {"2147483647", INT_MAX, INT_MAX},
        {"-2147483648", INT_MIN, std::nullopt},
        // One past either end, and far past: refused, never wrapped or clamped.
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"00000000000000000000012", 12, 12},
        // Nothing but digits and one leading minus.
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"--5", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"1-2", std::nullopt, std::nullopt},
        {"0x1A", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"3.0", std::nullopt, std::nullopt},
        {"#12", std::nullopt, std::nullopt},
        {"\xD9\xA3", std::nullopt, std::nullopt},  // an Arabic-Indic three is not a digit here
        {std::string("1\0" "2", 3), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInt(c.text), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(ParseDigits(c.text), c.asDigits) << '"' << c.text << '"';
    }
}

TEST(ParseInt, ReadsOnlyTheViewItIsGiven) {
    // A view into longer text ends where the view ends, not at the next non-digit.
    const std::string text = "1234567";
    EXPECT_EQ(ParseInt(std::string_view(text).substr(1, 3)), 234);
    EXPECT_EQ(ParseDigits(std::string_view(text).substr(0, 0)), std::nullopt);
}

}  // namespace
}  // namespace kvx
