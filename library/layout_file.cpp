#include "library/layout_file.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <optional>

#include "platform/exception.h"
#include "platform/parse_int.h"

namespace kvx {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kMaxPanelSize = 100000;
constexpr std::string_view kStatePrefix = "state=", kCrcPrefix = "crc=", kPinnedPrefix = "pinned\t";

uint32_t Checksum(std::string_view text) {
    return static_cast<uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

bool KnownSide(std::string_view side) { return side == "left" || side == "right" || side == "top" || side == "bottom"; }

[[noreturn]] void Damaged(const char* what) { throw Exception(Format("The layout file is damaged: %s.", what)); }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

bool Base64Decode(std::string_view text, std::string& bytes) {
    static const std::array<int, 256> values = [] {
        std::array<int, 256> v{};
        v.fill(-1);
        for (int i = 0; i < 64; ++i) v[static_cast<uint8_t>(kAlphabet[i])] = i;
        return v;
    }();
    bytes.clear();
    if (text.size() % 4 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t chunk = 0;
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=') {
                // Padding only at the very end, and at most two.
                if (i + 4 != text.size() || k < 2) return false;
                ++padding;
                chunk <<= 6;
                continue;
            }
            if (padding > 0) return false;
            const int value = values[static_cast<uint8_t>(c)];
            if (value < 0) return false;
            chunk = chunk << 6 | static_cast<uint32_t>(value);
        }
        bytes += static_cast<char>((chunk >> 16) & 0xFF);
        if (padding < 2) bytes += static_cast<char>((chunk >> 8) & 0xFF);
        if (padding < 1) bytes += static_cast<char>(chunk & 0xFF);
    }
    return true;
}

std::string FormatLayoutFile(const TLayoutFile& layout) {
    std::string text = std::string(kLayoutFileHeader) + "\n";
    for (const TPinnedPanel& pin : layout.Pinned)
        text += std::string(kPinnedPrefix) + pin.Name + "\t" + pin.Side + "\t" + std::to_string(pin.Size) + "\n";
    text += std::string(kStatePrefix) + Base64Encode(layout.State) + "\n";
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", Checksum(text));
    return text + std::string(kCrcPrefix) + crc + "\n";
}

TLayoutFile ParseLayoutFile(std::string_view bytes) {
    TLayoutFile layout;
    const std::string header = std::string(kLayoutFileHeader) + "\n";
    if (bytes.substr(0, header.size()) != header) {
        // The older file: the arrangement bytes alone, checked only by the window.
        if (bytes.empty()) Damaged("it is empty");
        layout.Format = 1;
        layout.State = std::string(bytes);
        return layout;
    }
    const size_t crcAt = bytes.rfind(std::string("\n") + std::string(kCrcPrefix));
    if (crcAt == std::string_view::npos) Damaged("its checksum is missing");
    const std::string_view body = bytes.substr(0, crcAt + 1);
    std::string_view crcLine = bytes.substr(crcAt + 1 + kCrcPrefix.size());
    if (!crcLine.empty() && crcLine.back() == '\n') crcLine.remove_suffix(1);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%08x", Checksum(body));
    if (crcLine != expected) Damaged("its checksum does not match");

    bool state = false;
    size_t at = header.size();
    while (at < body.size()) {
        const size_t end = body.find('\n', at);
        const std::string_view line = body.substr(at, end - at);
        at = end + 1;
        if (line.substr(0, kPinnedPrefix.size()) == kPinnedPrefix) {
            const std::string_view fields = line.substr(kPinnedPrefix.size());
            const size_t tab1 = fields.find('\t'), tab2 = fields.find('\t', tab1 == std::string_view::npos ? 0 : tab1 + 1);
            if (tab1 == std::string_view::npos || tab2 == std::string_view::npos) Damaged("a pinned panel's line is malformed");
            TPinnedPanel pin;
            pin.Name = std::string(fields.substr(0, tab1));
            pin.Side = std::string(fields.substr(tab1 + 1, tab2 - tab1 - 1));
            const std::optional<int> size = ParseDigits(fields.substr(tab2 + 1));
            if (pin.Name.empty() || !KnownSide(pin.Side)) Damaged("a pinned panel's name or side is unknown");
            if (!size || *size < 1 || *size > kMaxPanelSize) Damaged("a pinned panel's size is out of reason");
            pin.Size = *size;
            layout.Pinned.push_back(std::move(pin));
        } else if (line.substr(0, kStatePrefix.size()) == kStatePrefix) {
            if (state || !Base64Decode(line.substr(kStatePrefix.size()), layout.State)) Damaged("the arrangement cannot be read");
            state = true;
        } else {
            Damaged("a line is not understood");
        }
    }
    if (!state || layout.State.empty()) Damaged("the arrangement is missing");
    return layout;
}

}  // namespace kvx
