// How the panes show text: the colour type the settings store keeps, and the display
// records of the Bible and resource panes that the page builders read. The settings
// store reads and writes them; rendering needs nothing else from it.
#pragma once

#include <cstdint>
#include <string>

namespace kvx {

inline constexpr int kDefaultFontSize = 10;

// A colour as the settings file stores it: 0x00BBGGRR for an RGB colour (red in the
// low byte), 0xFF0000nn for the system colour nn. System colours stay in this form;
// the user interface maps them to its palette when it draws.
using TColor = int32_t;

constexpr TColor RgbColor(int red, int green, int blue) { return red | green << 8 | blue << 16; }

constexpr TColor kSystemColorFlag = static_cast<TColor>(0xFF000000);
constexpr TColor SystemColor(int index) { return kSystemColorFlag | index; }
constexpr bool IsSystemColor(TColor c) { return (static_cast<uint32_t>(c) & 0xFF000000u) == 0xFF000000u; }
constexpr int SystemColorIndex(TColor c) { return static_cast<int>(static_cast<uint32_t>(c) & 0xFFu); }

constexpr TColor kColorWindow = SystemColor(5);          // window background
constexpr TColor kColorWindowText = SystemColor(8);      // window text
constexpr TColor kColorBtnFace = SystemColor(15);        // button face
constexpr TColor kColorBtnText = SystemColor(18);        // button text
constexpr TColor kColorBtnHighlight = SystemColor(20);   // button highlight
constexpr TColor kColorInfoText = SystemColor(23);       // tooltip text
constexpr TColor kColorInfoBk = SystemColor(24);         // tooltip background

constexpr TColor kColorYellow = RgbColor(0xFF, 0xFF, 0x00);
constexpr TColor kColorPurple = RgbColor(0x80, 0x00, 0x80);
constexpr TColor kColorGreen = RgbColor(0x00, 0x80, 0x00);
constexpr TColor kColorTeal = RgbColor(0x00, 0x80, 0x80);
constexpr TColor kColorOlive = RgbColor(0x80, 0x80, 0x00);
constexpr TColor kColorBlue = RgbColor(0x00, 0x00, 0xFF);

// Six upper-case hexadecimal digits, red first, from the colour's low three bytes. A
// system colour is not resolved here: callers pass RGB colours.
std::string ColorToHtml(TColor color);

// Sections "Bible Text" and "VerseList Text". ParagraphMarks is not stored.
struct TPropertiesBibleView {
    bool ColumnMode = true;
    bool ParaMode = false;
    bool ParagraphMarks = true;
    bool LinkCommentaries = true;
    bool LinkDictionaries = true;
    bool ShowEditLinks = true;
    bool ShowFootnotes = false;
    TColor BackgroundColor = kColorWindow;
    TColor TextColor = kColorWindowText;
    TColor NoteColumnColor = kColorWindow;  // equal to BackgroundColor: no note column colour
    TColor FootnotesColor = kColorPurple;
    TColor StrongsLinkColor = kColorGreen;
    TColor CommentLinkColor = kColorTeal;
    TColor DictLinkColor = kColorOlive;
    int32_t ItalicsMode = 0;
    std::string MainFont;
    int32_t MainSize = kDefaultFontSize;
    bool UseDefaultFont = true;
    bool operator==(const TPropertiesBibleView&) const = default;
};

// Sections "Book Text" and "Cmt Text".
struct TPropertiesResourceView {
    TColor BackgroundColor = kColorWindow;
    TColor TextColor = kColorWindowText;
    TColor LinkColor = kColorBlue;
    std::string MainFont;
    int32_t MainSize = kDefaultFontSize;
    bool UseDefaultFont = true;
    bool operator==(const TPropertiesResourceView&) const = default;
};

// The verse lists' record differs from the Bible panel's: no margin links, no
// paragraph marks.
TPropertiesBibleView VerseListTextDefaults();

// Readability of text on a background, measured as the contrast ratio of relative
// luminances (1:1 to 21:1) on RGB colours (system colours resolved first).
inline constexpr double kReadableContrast = 4.5;
double RelativeLuminance(TColor rgb);
double ContrastRatio(TColor a, TColor b);
// Black or white, whichever reads better on the background.
TColor TextColorOn(TColor background);
// The colour when it reaches minRatio on the background; otherwise the same hue moved
// towards black (on a light background) or white (on a dark one), just far enough.
TColor ReadableColor(TColor color, TColor background, double minRatio = kReadableContrast);
// The colour with the lightness of its hue-saturation-lightness form (0 to 255) less
// `amount`, at least 0, rounded the way the user interface's colour type rounds: the
// border of a resource entry's title box, a shade darker than the page.
TColor ReduceLightness(TColor rgb, int amount);
// A Bible pane's colours on the desktop's palette: resolved holds the stored colours
// as RGB. Each colour whose stored value is still the built-in default (stored compared
// with defaults) is made readable on the resolved background, so that the link,
// footnote and note colours chosen for a light page also serve a dark theme. Colours
// the user chose are left as they are.
TPropertiesBibleView ReadableOnBackground(const TPropertiesBibleView& stored, TPropertiesBibleView resolved,
                                          const TPropertiesBibleView& defaults = TPropertiesBibleView{});
// The same for a book or commentary pane: its text and link colours.
TPropertiesResourceView ReadableOnBackground(const TPropertiesResourceView& stored, TPropertiesResourceView resolved,
                                             const TPropertiesResourceView& defaults = TPropertiesResourceView{});

// The search word a step forward or back from index reaches among count of them, round
// from the last to the first and back; -1 is before the first.
constexpr int StepSearchKey(int index, int count, bool forward) {
    const int next = index + (forward ? 1 : -1);
    return next < 0 ? count - 1 : next >= count ? 0 : next;
}

// Section "Export Format": how verses are copied and exported.
struct TVerseExportFormat {
    int Style = 0;  // 0 (A) to 9 (J)
    bool IncludeBrackets = false;
    bool IncludeFootnotes = false;
    bool IncludeVersionTag = false;
};

}  // namespace kvx
