// TSendKey's key strings, read into keystrokes: "{^v}" is Ctrl held while V is pressed
// and released. A group in braces gives the modifiers of the key after it ("^" Ctrl,
// "!" Shift, "&" Alt); other characters are typed as they are, those that need Shift
// on a US keyboard as Shift and their base key; a name in square brackets is a
// special key: [Enter], [Tab], [Esc], [F1] to [F12], [Up], [Down], [Left], [Right],
// [Home], [End], [Backspace], [Delete], [PgUp], [PgDn], [Insert], [Space].
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvx {

enum class TSpecialKey {
    None, Enter, Tab, Esc, Backspace, Delete, Insert, Home, End, PageUp, PageDown, Up, Down, Left, Right, Space,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

struct TKeyStroke {
    char Base = 0;                             // the US-keyboard key of a character ('v', '1', '/'), or 0
    TSpecialKey Special = TSpecialKey::None;   // a named key instead
    bool Ctrl = false;
    bool Shift = false;
    bool Alt = false;
    bool operator==(const TKeyStroke&) const = default;
};

// Raises an Exception naming the problem: an unknown key name, an unclosed brace or
// bracket, a modifier group with no key after it, a character no US key types.
std::vector<TKeyStroke> ParseSendKeys(std::string_view keys);

}  // namespace kvx
