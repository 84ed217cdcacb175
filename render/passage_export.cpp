// Several ranges in one copy style, and text made ready to leave the program.
#include "render/passage_export.h"

#include <cctype>

#include "platform/ansi_text.h"

namespace kvx {

namespace {

constexpr std::string_view kRangeGap = "\r\n\r\n";

bool IsTrailingBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// The character a reference at text[i] ("&...;") names, and its length; 0 when it is
// no reference this program decodes (it then stays as written).
size_t DecodeReference(std::string_view text, size_t i, std::string& out) {
    static constexpr struct {
        std::string_view name;
        uint32_t code;
    } kNamed[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    const size_t semicolon = text.find(';', i + 1);
    if (semicolon == std::string_view::npos || semicolon - i > 10) return 0;
    const std::string_view body = text.substr(i + 1, semicolon - i - 1);
    if (body.size() >= 2 && body[0] == '#') {
        const bool hex = body[1] == 'x' || body[1] == 'X';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty()) return 0;
        uint32_t code = 0;
        for (char c : digits) {
            const int value = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                              : hex && std::isxdigit(static_cast<unsigned char>(c))
                                  ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                  : -1;
            if (value < 0) return 0;
            code = code * (hex ? 16 : 10) + static_cast<uint32_t>(value);
            if (code > 0x10FFFF) return 0;
        }
        // Surrogates and NUL are no characters; such a reference stays as written.
        if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return 0;
        AppendUtf8(out, code);
        return semicolon - i + 1;
    }
    for (const auto& named : kNamed)
        if (body == named.name) {
            AppendUtf8(out, named.code);
            return semicolon - i + 1;
        }
    return 0;
}

std::string LfLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsHexDigits(std::string_view s) {
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// color=RRGGBB and color="RRGGBB" (also bgcolor) get their "#"; named colours and
// values that have it already stay.
std::string HashColours(std::string_view html) {
    std::string out;
    out.reserve(html.size() + 16);
    size_t i = 0;
    while (i < html.size()) {
        const size_t at = html.find("olor=", i);
        if (at == std::string_view::npos || at == 0) break;
        size_t value = at + 5;
        out.append(html.substr(i, value - i));
        i = value;
        const bool attribute = html[at - 1] == 'c' || html[at - 1] == 'C';
        if (!attribute) continue;
        if (value < html.size() && (html[value] == '"' || html[value] == '\'')) {
            out += html[value];
            ++value;
            i = value;
        }
        const std::string_view six = html.substr(value, 6);
        const bool ends = value + 6 == html.size() ||
                          !std::isalnum(static_cast<unsigned char>(html[std::min(value + 6, html.size() - 1)]));
        if (six.size() == 6 && IsHexDigits(six) && ends) out += '#';
    }
    out.append(html.substr(i));
    return out;
}

}  // namespace

std::string FormatPassages(const TVerseRangeList& ranges, const TZBBibleModule& bible, bool html,
                           const TVerseExportFormat& format, const TZBStrongsDataModule* strongs,
                           const TPropertiesBibleView& bibleText) {
    std::string text;
    for (const TVerseRange& range : ranges) {
        text += FormatPassage(range.First, range.Last, bible, html, format, strongs, bibleText);
        text += kRangeGap;
    }
    while (!text.empty() && IsTrailingBlank(text.back())) text.pop_back();
    return text;
}

std::string OutgoingText(std::string_view text, bool utf8, TOutgoingForm form) {
    const std::string unicode = LfLineEnds(utf8 ? std::string(text) : AnsiToUtf8(text));
    if (form == TOutgoingForm::Html) return HashColours(unicode);
    std::string out;
    out.reserve(unicode.size());
    for (size_t i = 0; i < unicode.size();) {
        if (unicode[i] == '&') {
            const size_t used = DecodeReference(unicode, i, out);
            if (used) {
                i += used;
                continue;
            }
        }
        out += unicode[i++];
    }
    return out;
}

std::string HtmlDocument(std::string_view outgoingHtml, std::string_view title) {
    std::string doc = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    doc += OutgoingText(ReplaceAll(ReplaceAll(title, "&", "&amp;"), "<", "&lt;"), true, TOutgoingForm::Html);
    doc += "</title>\n</head>\n<body>\n";
    doc += outgoingHtml;
    doc += "\n</body>\n</html>\n";
    return doc;
}

}  // namespace kvx
