// Colours as HTML and the verse lists' display defaults.
#include "render/display_options.h"

namespace kvx {

std::string ColorToHtml(TColor color) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const uint32_t c = static_cast<uint32_t>(color);
    std::string html;
    for (int shift : {0, 8, 16}) {  // red, green, blue
        const uint32_t byte = c >> shift & 0xFF;
        html += kHex[byte >> 4];
        html += kHex[byte & 0xF];
    }
    return html;
}

TPropertiesBibleView VerseListTextDefaults() {
    TPropertiesBibleView p;
    p.ParagraphMarks = false;
    p.LinkCommentaries = false;
    p.LinkDictionaries = false;
    p.ShowEditLinks = false;
    return p;
}

}  // namespace kvx
