// Walking the Strong's markers of a verse text and reading their numbers.
#include "engine/strongs_markers.h"

#include <algorithm>

namespace kvx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Five characters hold at most 99999, so the sums below cannot overflow.
std::optional<int> ReadSigned(std::string_view digits) {
    if (digits.size() < kStrongsMarkerDigits) return std::nullopt;
    size_t i = 0;
    while (i < digits.size() && digits[i] == ' ') ++i;
    bool negative = false;
    if (i < digits.size() && (digits[i] == '-' || digits[i] == '+')) negative = digits[i++] == '-';
    if (i == digits.size()) return std::nullopt;
    int value = 0;
    for (; i < digits.size(); ++i) {
        if (!IsDigit(digits[i])) return std::nullopt;
        value = value * 10 + (digits[i] - '0');
    }
    return negative ? -value : value;
}

int ReadOrZero(std::string_view digits) {
    int value = 0;
    bool any = false;
    for (char c : digits) {
        if (c == ' ' && !any) continue;
        if (!IsDigit(c)) return 0;
        value = value * 10 + (c - '0');
        any = true;
    }
    return value;
}

}  // namespace

std::optional<int> ReadStrongsNumber(std::string_view digits, TBadStrongsNumber rule) {
    digits = digits.substr(0, kStrongsMarkerDigits);
    if (rule == TBadStrongsNumber::DropMarker) return ReadSigned(digits);
    return ReadOrZero(digits);
}

std::string ReplaceStrongsMarkers(std::string_view text, TBadStrongsNumber rule,
                                  const std::function<std::string(const TStrongsMarker&)>& replace) {
    std::string out;
    out.reserve(text.size());
    size_t plain = 0;  // start of the text not yet copied
    for (size_t pos = 0; pos < text.size(); ++pos) {
        if (!IsStrongsMarker(text[pos])) continue;
        out.append(text, plain, pos - plain);
        TStrongsMarker marker;
        marker.Hebrew = static_cast<unsigned char>(text[pos]) == kHebrewStrongsMarker;
        marker.Digits = text.substr(pos + 1, kStrongsMarkerDigits);
        const std::optional<int> number = ReadStrongsNumber(marker.Digits, rule);
        if (!number) {
            plain = pos + 1;
            continue;
        }
        marker.Number = *number;
        out += replace(marker);
        pos += marker.Digits.size();
        plain = pos + 1;
    }
    out.append(text, plain, std::string_view::npos);
    return out;
}

void RemoveStrongsMarkers(std::string& text) {
    size_t out = 0;
    for (size_t i = 0; i < text.size();) {
        if (IsStrongsMarker(text[i])) {
            i = std::min(text.size(), i + 1 + kStrongsMarkerDigits);
            continue;
        }
        text[out++] = text[i++];
    }
    text.resize(out);
}

}  // namespace kvx
