// The "LastLayout" file: the arrangement of the panels between runs. A text file whose
// first line names the format, a line per pinned panel, the window's own arrangement
// in base64, and last a checksum of everything before it, so that a damaged or
// truncated file is told apart from a sound one before anything is applied. A file
// without the first line is the older bare arrangement and is still read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvx {

inline constexpr const char* kLayoutFileHeader = "KarvelindoraxLayout 2";

struct TPinnedPanel {
    std::string Name;  // the panel's object name
    std::string Side;  // "left", "right", "top" or "bottom"
    int Size = 0;      // its docked width or height in pixels
    bool operator==(const TPinnedPanel&) const = default;
};

struct TLayoutFile {
    int Format = 2;  // 1: a bare arrangement without header, pins or checksum
    std::vector<TPinnedPanel> Pinned;
    std::string State;  // the main window's arrangement bytes
    bool operator==(const TLayoutFile&) const = default;
};

std::string FormatLayoutFile(const TLayoutFile& layout);
// Raises an Exception naming the damage: a bad checksum, a malformed line, an unknown
// side, a size out of reason, base64 that does not decode.
TLayoutFile ParseLayoutFile(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
// False for text that is not base64.
bool Base64Decode(std::string_view text, std::string& bytes);

}  // namespace kvx
