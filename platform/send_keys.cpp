// The key string reader of the keystroke sender.
#include "platform/send_keys.h"

#include <cctype>
#include <cstring>

#include "platform/exception.h"

namespace kvx {

namespace {

struct TNamedKey {
    std::string_view Name;
    TSpecialKey Key;
};
constexpr TNamedKey kNamedKeys[] = {
    {"enter", TSpecialKey::Enter}, {"tab", TSpecialKey::Tab},       {"esc", TSpecialKey::Esc},
    {"backspace", TSpecialKey::Backspace}, {"delete", TSpecialKey::Delete}, {"insert", TSpecialKey::Insert},
    {"home", TSpecialKey::Home},   {"end", TSpecialKey::End},       {"pgup", TSpecialKey::PageUp},
    {"pgdn", TSpecialKey::PageDown}, {"up", TSpecialKey::Up},       {"down", TSpecialKey::Down},
    {"left", TSpecialKey::Left},   {"right", TSpecialKey::Right},   {"space", TSpecialKey::Space},
    {"f1", TSpecialKey::F1},       {"f2", TSpecialKey::F2},         {"f3", TSpecialKey::F3},
    {"f4", TSpecialKey::F4},       {"f5", TSpecialKey::F5},         {"f6", TSpecialKey::F6},
    {"f7", TSpecialKey::F7},       {"f8", TSpecialKey::F8},         {"f9", TSpecialKey::F9},
    {"f10", TSpecialKey::F10},     {"f11", TSpecialKey::F11},       {"f12", TSpecialKey::F12},
};

// The characters that a US keyboard types with Shift, and their base keys.
constexpr std::string_view kShifted = "~!@#$%^&*()_+{}|:\"<>?";
constexpr std::string_view kUnshifted = "`1234567890-=[]\\;',./";

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::vector<TKeyStroke> ParseSendKeys(std::string_view keys) {
    std::vector<TKeyStroke> strokes;
    TKeyStroke pending;
    bool modifiersPending = false;
    for (size_t i = 0; i < keys.size();) {
        const char c = keys[i];
        if (c == '{') {
            const size_t close = keys.find('}', i + 1);
            if (close == std::string_view::npos) throw Exception(Format("Unclosed \"{\" at %zu in the key string.", i + 1));
            size_t k = i + 1;
            for (; k < close; ++k) {
                const char m = keys[k];
                if (m == '^') pending.Ctrl = true;
                else if (m == '!') pending.Shift = true;
                else if (m == '&') pending.Alt = true;
                else break;
            }
            // "{^v}": the key may stand inside the group after its modifiers.
            if (k < close) {
                std::vector<TKeyStroke> inner = ParseSendKeys(keys.substr(k, close - k));
                if (inner.size() != 1)
                    throw Exception(Format("A group in braces holds modifiers and one key: \"%s\".",
                                           std::string(keys.substr(i, close - i + 1)).c_str()));
                inner[0].Ctrl |= pending.Ctrl;
                inner[0].Shift |= pending.Shift;
                inner[0].Alt |= pending.Alt;
                strokes.push_back(inner[0]);
                pending = {};
                modifiersPending = false;
            } else {
                modifiersPending = true;
            }
            i = close + 1;
            continue;
        }
        TKeyStroke stroke = pending;
        if (c == '[') {
            const size_t close = keys.find(']', i + 1);
            if (close == std::string_view::npos) throw Exception(Format("Unclosed \"[\" at %zu in the key string.", i + 1));
            const std::string name = Lower(keys.substr(i + 1, close - i - 1));
            stroke.Special = TSpecialKey::None;
            for (const TNamedKey& named : kNamedKeys)
                if (named.Name == name) stroke.Special = named.Key;
            if (stroke.Special == TSpecialKey::None)
                throw Exception(Format("Unknown key name \"[%s]\".", std::string(keys.substr(i + 1, close - i - 1)).c_str()));
            i = close + 1;
        } else {
            const unsigned char u = static_cast<unsigned char>(c);
            if (std::isupper(u)) {
                stroke.Base = static_cast<char>(std::tolower(u));
                stroke.Shift = true;
            } else if (const size_t at = kShifted.find(c); at != std::string_view::npos) {
                stroke.Base = kUnshifted[at];
                stroke.Shift = true;
            } else if (std::islower(u) || std::isdigit(u) || c == ' ' || kUnshifted.find(c) != std::string_view::npos) {
                stroke.Base = c;
            } else {
                throw Exception(Format("No key of a US keyboard types the character %u.", static_cast<unsigned>(u)));
            }
            ++i;
        }
        strokes.push_back(stroke);
        pending = {};
        modifiersPending = false;
    }
    if (modifiersPending) throw Exception("A modifier group in braces has no key after it.");
    return strokes;
}

}  // namespace kvx
