// Colours as HTML and the verse lists' display defaults.
#include "render/display_options.h"

#include <algorithm>
#include <cmath>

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

namespace {

int Channel(TColor rgb, int shift) { return static_cast<int>((static_cast<uint32_t>(rgb) >> shift) & 0xFF); }

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

TColor Mix(TColor from, TColor to, double t) {
    auto mix = [&](int shift) {
        return static_cast<int>(std::lround(Channel(from, shift) * (1 - t) + Channel(to, shift) * t));
    };
    return RgbColor(mix(0), mix(8), mix(16));
}

}  // namespace

TColor ReduceLightness(TColor rgb, int amount) {
    // To hue (degrees), saturation and lightness (0 to 1), each then rounded to the
    // whole steps the settings and the user interface count in.
    const double r = Channel(rgb, 0) / 255.0, g = Channel(rgb, 8) / 255.0, b = Channel(rgb, 16) / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    const double chroma = max - min;
    const double lightness = (max + min) / 2;
    int hue = 0, saturation = 0;
    if (chroma > 0) {
        saturation = static_cast<int>(std::lround(chroma / (1 - std::abs(2 * lightness - 1)) * 255));
        double h = max == r ? (g - b) / chroma : max == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
        if (h < 0) h += 6;
        hue = static_cast<int>(h * 60) % 360;
    }
    const int light = std::max(static_cast<int>(std::lround(lightness * 255)) - amount, 0);

    // And back.
    const double l = light / 255.0, s = std::min(saturation, 255) / 255.0;
    const double c = (1 - std::abs(2 * l - 1)) * s;
    const double x = c * (1 - std::abs(std::fmod(hue / 60.0, 2.0) - 1));
    const double m = l - c / 2;
    double rgbPrime[3];
    switch (hue / 60) {
        case 0: rgbPrime[0] = c, rgbPrime[1] = x, rgbPrime[2] = 0; break;
        case 1: rgbPrime[0] = x, rgbPrime[1] = c, rgbPrime[2] = 0; break;
        case 2: rgbPrime[0] = 0, rgbPrime[1] = c, rgbPrime[2] = x; break;
        case 3: rgbPrime[0] = 0, rgbPrime[1] = x, rgbPrime[2] = c; break;
        case 4: rgbPrime[0] = x, rgbPrime[1] = 0, rgbPrime[2] = c; break;
        default: rgbPrime[0] = c, rgbPrime[1] = 0, rgbPrime[2] = x; break;
    }
    auto channel = [&](double v) { return std::clamp(static_cast<int>(std::lround((v + m) * 255)), 0, 255); };
    return RgbColor(channel(rgbPrime[0]), channel(rgbPrime[1]), channel(rgbPrime[2]));
}

double RelativeLuminance(TColor rgb) {
    return 0.2126 * Linear(Channel(rgb, 0)) + 0.7152 * Linear(Channel(rgb, 8)) + 0.0722 * Linear(Channel(rgb, 16));
}

double ContrastRatio(TColor a, TColor b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor TextColorOn(TColor background) {
    const TColor black = RgbColor(0, 0, 0), white = RgbColor(0xFF, 0xFF, 0xFF);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

TColor ReadableColor(TColor color, TColor background, double minRatio) {
    if (ContrastRatio(color, background) >= minRatio) return color;
    const TColor target = TextColorOn(background);
    // The least move towards the target that reads; the target itself when nothing less does.
    double low = 0, high = 1;
    for (int step = 0; step < 20; ++step) {
        const double mid = (low + high) / 2;
        if (ContrastRatio(Mix(color, target, mid), background) >= minRatio) high = mid;
        else low = mid;
    }
    return Mix(color, target, high);
}

TPropertiesBibleView ReadableOnBackground(const TPropertiesBibleView& stored, TPropertiesBibleView resolved,
                                          const TPropertiesBibleView& defaults) {
    const TColor background = resolved.BackgroundColor;
    auto adapt = [&](TColor TPropertiesBibleView::*member) {
        if (stored.*member == defaults.*member) resolved.*member = ReadableColor(resolved.*member, background);
    };
    for (TColor TPropertiesBibleView::*member :
         {&TPropertiesBibleView::TextColor, &TPropertiesBibleView::FootnotesColor,
          &TPropertiesBibleView::StrongsLinkColor, &TPropertiesBibleView::CommentLinkColor,
          &TPropertiesBibleView::DictLinkColor})
        adapt(member);
    return resolved;
}

TPropertiesResourceView ReadableOnBackground(const TPropertiesResourceView& stored, TPropertiesResourceView resolved,
                                             const TPropertiesResourceView& defaults) {
    for (TColor TPropertiesResourceView::*member :
         {&TPropertiesResourceView::TextColor, &TPropertiesResourceView::LinkColor})
        if (stored.*member == defaults.*member)
            resolved.*member = ReadableColor(resolved.*member, resolved.BackgroundColor);
    return resolved;
}

}  // namespace kvx
