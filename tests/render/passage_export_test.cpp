// Several ranges of verses in one style, and the text that leaves the program.
#include <gtest/gtest.h>

#include "render/passage_export.h"
#include "tests/library/view_library.h"

namespace kvx {
namespace {

using test::kGenesis;
using test::kJohn;
using test::LibraryBible;
using test::Verse;
using test::ViewLibrary;

TEST(PassageExport, FormatPassagesSeparatesRangesByABlankLineAndTrimsTheEnd) {
    const TVerseExportFormat format{4, false, false, false};  // E: a paragraph per verse
    const TVerseRangeList ranges{{Verse(kGenesis, 1, 3), Verse(kGenesis, 1, 3)},
                                 {Verse(kJohn, 3, 16), Verse(kJohn, 3, 16)}};
    const std::string text =
        FormatPassages(ranges, LibraryBible("KJV"), false, format, ViewLibrary().StrongsData(), {});
    EXPECT_EQ(text, "Genesis 1:3 Text of Ge 1:3.\r\n\r\nJohn 3:16 For God so loved the world.");
    EXPECT_EQ(FormatPassages({}, LibraryBible("KJV"), false, format, nullptr, {}), "");
    // Each range is the copy style's own text.
    const std::string one =
        FormatPassage(ranges[1].First, ranges[1].Last, LibraryBible("KJV"), true, format, ViewLibrary().StrongsData(), {});
    EXPECT_EQ(FormatPassages({ranges[1]}, LibraryBible("KJV"), true, format, ViewLibrary().StrongsData(), {}), one);
}

TEST(PassageExport, OutgoingTextIsUtf8WithLfAndDecodesOnlyPlainText) {
    struct TCase {
        const char* name;
        std::string text;
        bool utf8;
        TOutgoingForm form;
        std::string expected;
    };
    const TCase cases[] = {
        {"line ends", "a\r\nb\rc\n", false, TOutgoingForm::Plain, "a\nb\nc\n"},
        {"Windows-1252", "\x93q\x94 caf\xE9", false, TOutgoingForm::Plain, "\u201Cq\u201D caf\u00E9"},
        {"references", "&#945;&#x3B2; &amp;&lt;&gt;&quot;&apos;&nbsp;", false, TOutgoingForm::Plain,
         "\u03B1\u03B2 &<>\"'\u00A0"},
        {"not references", "&#; &#0; &#xD800; &#99999999; &bogus; & alone &#65", false, TOutgoingForm::Plain,
         "&#; &#0; &#xD800; &#99999999; &bogus; & alone &#65"},
        {"UTF-8 kept", "\xCE\xB1 &#946;", true, TOutgoingForm::Plain, "\u03B1 \u03B2"},
        {"HTML keeps references", "<b>&amp;&#945;</b>\r\n", false, TOutgoingForm::Html, "<b>&amp;&#945;</b>\n"},
        {"colours get their hash",
         "<font color=FF0000>a</font><font color=\"00ff00\">b</font><td bgcolor=0000FF>", false, TOutgoingForm::Html,
         "<font color=#FF0000>a</font><font color=\"#00ff00\">b</font><td bgcolor=#0000FF>"},
        {"other colours stay", "<font color=#123456 x><font color=red><font color=\"1234567\">", false,
         TOutgoingForm::Html, "<font color=#123456 x><font color=red><font color=\"1234567\">"},
    };
    for (const TCase& c : cases) EXPECT_EQ(OutgoingText(c.text, c.utf8, c.form), c.expected) << c.name;
}

TEST(PassageExport, CopiedVersesLeaveWithStrongsWordsAndColoursAsBrowsersReadThem) {
    TPropertiesBibleView look;
    look.FootnotesColor = 0x0000FF;  // red, stored blue first
    const TVerseExportFormat format{0, false, true, false};
    const TVerseRangeList ranges{{Verse(kGenesis, 1, 6), Verse(kGenesis, 1, 6)}};
    const std::string html = OutgoingText(
        FormatPassages(ranges, LibraryBible("KJV"), true, format, ViewLibrary().StrongsData(), look), false,
        TOutgoingForm::Html);
    EXPECT_EQ(html.find("color=FF"), std::string::npos) << html;
    EXPECT_NE(html.find("color=#"), std::string::npos) << html;
    const std::string doc = HtmlDocument(html, "K&R <x>");
    EXPECT_NE(doc.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(doc.find("<title>K&amp;R &lt;x></title>"), std::string::npos) << doc;
}

}  // namespace
}  // namespace kvx
