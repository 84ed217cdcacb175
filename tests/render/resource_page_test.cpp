// The page of a resource entry and the pop-up texts of its links, built without a
// window on the test library: the title box, verse links item by item (bad items
// included), the highlight verse, font tags, search words, the commentary and book
// headings, and the verse, lexicon and link pop-ups.
#include <gtest/gtest.h>

#include "modules/resource_module_writer.h"
#include "platform/exception.h"
#include "render/resource_page.h"
#include "tests/library/view_library.h"
#include "tests/support/fixtures.h"

namespace kvx {
namespace {

using test::kGenesis;
using test::kJohn;
using test::kRevelation;
using test::LibraryBible;
using test::LibraryBook;
using test::Verse;
using test::ViewLibrary;

const TZBBibleModule& Kjv() { return LibraryBible("KJV"); }

TResourcePageInput Input(std::string_view html) {
    TResourcePageInput in;
    in.Html = html;
    in.Title = "T";
    in.ReferenceBible = &Kjv();
    return in;
}

// The page without its title box, which leads it when the entry has no "<body>".
std::string Body(const TResourcePage& page) {
    const size_t end = page.Html.find("</table>");
    return end == std::string::npos ? page.Html : page.Html.substr(end + 8);
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(VerseLinkItems, ReadHexadecimalStartsAndCountsOfAtMostFourDigits) {
    struct Case {
        const char* text;
        std::optional<TVerseLinkItem> item;
    } cases[] = {
        {"1", TVerseLinkItem{1, 1}},
        {"5FE", TVerseLinkItem{0x5FE, 0x5FE}},
        {"5fe", TVerseLinkItem{0x5FE, 0x5FE}},
        {"1+2", TVerseLinkItem{1, 3}},
        {"0001+0002", TVerseLinkItem{1, 3}},
        {"1+12345", TVerseLinkItem{1, 1 + 0x1234}},  // the count's fifth digit is not read
        {"FFFFFFFFFF", TVerseLinkItem{UINT32_MAX, UINT32_MAX}},
        {"", std::nullopt},
        {"XYZ", std::nullopt},
        {"1G", std::nullopt},
        {"-1", std::nullopt},
        {" 1", std::nullopt},
        {"0x1", std::nullopt},
        {"1+", std::nullopt},
        {"+2", std::nullopt},
        {"1+Z", std::nullopt},
        {"1+-2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadVerseLinkItem(c.text), c.item) << c.text;
    EXPECT_EQ(VerseLinkItemText({0x5FE, 0x5FE}), "5FE");
    EXPECT_EQ(VerseLinkItemText({1, 3}), "1+2");
}

TEST(ResourcePage, VerseLinksRenderItemByItem) {
    struct Case {
        const char* items;
        bool multiple;
        const char* links;
    } cases[] = {
        {"1", false, "<a href=\"vr:1\"><b>Ge</b> 1:1</a>"},
        {"1", true, "<a href=\"vrl:1\"><b>Ge</b> 1:1</a>"},
        // Same chapter, same book, another book.
        {"1,3", false, "<a href=\"vr:1\"><b>Ge</b> 1:1</a><a href=\"vr:3\">,3</a>"},
        {"1,20", false, "<a href=\"vr:1\"><b>Ge</b> 1:1</a><a href=\"vr:20\">; 2:1</a>"},
        {"1,5FE", false, "<a href=\"vr:1\"><b>Ge</b> 1:1</a><a href=\"vr:5FE\">; <b>Ex</b> 1:1</a>"},
        {"1,3", true, "<a href=\"vrl:1,3\"><b>Ge</b> 1:1,3</a>"},
        // Ranges within a chapter, across chapters, across books.
        {"1+2", false, "<a href=\"vr:1+2\"><b>Ge</b> 1:1-3</a>"},
        {"1F+2", false, "<a href=\"vr:1F+2\"><b>Ge</b> 1:31-2:2</a>"},
        {"5FD+1", false, "<a href=\"vr:5FD+1\"><b>Ge</b> 50:26-Ex 1:1</a>"},
        // A count past the last verse is cut to the start.
        {"797E+5", false, "<a href=\"vr:797E\"><b>Re</b> 22:21</a>"},
        {"1+FFFFF", false, "<a href=\"vr:1\"><b>Ge</b> 1:1</a>"},
        // Items written another way come back as the mark-up writes them.
        {"0001+0002", false, "<a href=\"vr:1+2\"><b>Ge</b> 1:1-3</a>"},
        // Items that are not hexadecimal or name no verse give nothing; the next item
        // is then the first.
        {"1,XYZ,3", false, "<a href=\"vr:1\"><b>Ge</b> 1:1</a><a href=\"vr:3\">,3</a>"},
        {"0,797F,3", false, "<a href=\"vr:3\"><b>Ge</b> 1:3</a>"},
        {"1\"onmouseover=x,3", false, "<a href=\"vr:3\"><b>Ge</b> 1:3</a>"},
        {"ZZ", false, ""},
        {"ZZ", true, ""},
        {"", false, ""},
        {",,", false, ""},
    };
    for (const Case& c : cases) {
        const std::string html = std::string("<vrl:") + c.items + ">shown text</vrl>.";
        TResourcePageInput in = Input(html);
        in.LinkMultipleVerses = c.multiple;
        EXPECT_EQ(Body(BuildResourcePage(in)), std::string(c.links) + ".") << c.items << (c.multiple ? " multiple" : "");
    }
}

TEST(ResourcePage, ReferencedVersesAreEveryVerseTheLinksCover) {
    const TResourcePage page = BuildResourcePage(Input("<vrl:1+2,5FE>a</vrl> <vrl:ZZ,3>b</vrl> <vrl:797E+5>c</vrl>"));
    EXPECT_EQ(ReferencedVerseList(page.ReferencedVerses), (TVerseList{1, 2, 3, 0x5FE, 0x797E}));
    EXPECT_EQ(page.ReferencedVerses.Count(), Kjv().VerseCount());
    EXPECT_TRUE(ReferencedVerseList(BuildResourcePage(Input("no links")).ReferencedVerses).empty());
}

TEST(ResourcePage, AMalformedLinkEndsTheConversionAndTheRestStaysAsItIs) {
    // The second link has no closing tag: it and everything after it are left alone.
    EXPECT_EQ(Body(BuildResourcePage(Input("<vrl:1>a</vrl> x <vrl:3>b <vrl:5>"))),
              "<a href=\"vr:1\"><b>Ge</b> 1:1</a> x <vrl:3>b <vrl:5>");
    // A closing tag before the opening tag's end is no closing tag.
    EXPECT_EQ(Body(BuildResourcePage(Input("<vrl:1</vrl>>"))), "<vrl:1</vrl>>");
    // The first closing tag after the link ends it, whatever stands between.
    EXPECT_EQ(Body(BuildResourcePage(Input("<vrl:1>a <vrl:3>b</vrl>!"))), "<a href=\"vr:1\"><b>Ge</b> 1:1</a>!");
}

TEST(ResourcePage, TheTitleBoxGoesAfterTheBodyTagOrTheHeadOrFirst) {
    TResourcePageInput in = Input("");
    in.Title = "Book<br>Entry";
    in.Subtitle = "<a href=\"editd:3\">Edit this entry</a>";
    const std::string box = "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"5\" style=\"border-color:"
                            "#CDCDCD; border-style:solid; border-collapse:collapse; margin-bottom:3px;\"><tr><td>"
                            "<b>Book<br>Entry</b><br><font size=-1><a href=\"editd:3\">Edit this entry</a></font>"
                            "</td></tr></table>";
    struct Case {
        const char* html;
        std::string page;
    } cases[] = {
        {"text", box + "text"},
        {"<html><BODY>text</body>", "<html><BODY>" + box + "text</body>"},
        {"<head><title>x</title></HEAD><p>text", "<head><title>x</title></HEAD>" + box + "<p>text"},
        {"<head></head><body>text", "<head></head><body>" + box + "text"},
    };
    for (const Case& c : cases) {
        in.Html = c.html;
        EXPECT_EQ(BuildResourcePage(in).Html, c.page) << c.html;
    }
    in.Html = "text";
    in.Subtitle = "";
    EXPECT_NE(BuildResourcePage(in).Html.find("<b>Book<br>Entry</b></td>"), std::string::npos);
    // The border is the page's colour, darker.
    in.Background = RgbColor(0x20, 0x20, 0x20);
    EXPECT_NE(BuildResourcePage(in).Html.find("border-color:#000000;"), std::string::npos);
}

TEST(ResourcePage, ReduceLightnessDarkensByHueSaturationAndLightness) {
    struct Case {
        TColor color, darker;
    } cases[] = {
        {RgbColor(255, 255, 255), RgbColor(205, 205, 205)},
        {RgbColor(0, 0, 0), RgbColor(0, 0, 0)},
        {RgbColor(30, 30, 30), RgbColor(0, 0, 0)},
        {RgbColor(255, 255, 0), RgbColor(156, 156, 0)},
        {RgbColor(255, 0, 0), RgbColor(156, 0, 0)},
        {RgbColor(0, 0, 255), RgbColor(0, 0, 156)},
    };
    for (const Case& c : cases) EXPECT_EQ(ReduceLightness(c.color, 50), c.darker) << ColorToHtml(c.color);
}

TEST(ResourcePage, TheHighlightVerseIsMarkedOnceAndScrolledTo) {
    const int verse = 2;  // inside the range of the first group's first item
    TResourcePageInput in = Input("<vrl:1+2,20>a</vrl> and <vrl:2>b</vrl>");
    in.HighlightVerse = in.HighlightEnd = verse;
    in.HighlightColor = RgbColor(0xFF, 0x80, 0x00);
    TResourcePage page = BuildResourcePage(in);
    EXPECT_EQ(Body(page),
              "<a name=\"v2\"></a><a href=\"vr:1+2\"><span style=\"background-color:#FF8000;color:#000000;"
              "font-weight:bold\">Ge 1:1-3</span></a><a href=\"vr:20\">; 2:1</a> and <a href=\"vr:2\"><span "
              "style=\"background-color:#FF8000;color:#000000;font-weight:bold\">Ge 1:2</span></a>");
    EXPECT_TRUE(page.HighlightAnchorPlaced);
    EXPECT_EQ(page.ScrollAnchor, "v2");

    // A range of verses reaches the items it overlaps; an end before the verse is the verse.
    in.Html = "<vrl:1,3,20>a</vrl>";
    in.HighlightVerse = 3;
    in.HighlightEnd = 0x20;
    page = BuildResourcePage(in);
    EXPECT_EQ(Count(page.Html, "<span"), 2u);
    in.HighlightEnd = 0;
    EXPECT_EQ(Count(BuildResourcePage(in).Html, "<span"), 1u);

    // 60000: neither highlight nor scrolling.
    in.HighlightVerse = in.HighlightEnd = kNoHighlightVerse;
    page = BuildResourcePage(in);
    EXPECT_EQ(Count(page.Html, "<span"), 0u);
    EXPECT_FALSE(page.HighlightAnchorPlaced);
    EXPECT_EQ(page.ScrollAnchor, "");
    // No link reaches the verse: nothing to scroll to.
    in.HighlightVerse = in.HighlightEnd = 100;
    EXPECT_EQ(BuildResourcePage(in).ScrollAnchor, "");
}

TEST(ResourcePage, FontTagsAndNonBreakingHyphens) {
    EXPECT_EQ(Body(BuildResourcePage(Input("<ZBGreek>&#945;</zbgreek> <zbhebrew>&#1488;</ZBHEBREW> a&#8209;b"))),
              "<font face=\"Gentium Plus\">&#945;</font> &#8206;<font face=\"Ezra SIL\">&#1488;</font> a-b");
}

TEST(ResourcePage, SearchWordsAreMarkedAndNumberedAndTheFirstIsScrolledTo) {
    TZBDictionaryModule& tsk = *ViewLibrary().CommentaryModules()[1];
    ASSERT_EQ(tsk.Abbreviation(), "TSK");
    TZBSearchKeysData keys;
    TEntryIndexArray found;
    tsk.SearchEntries("beginning", 0, found, -1, -1, keys);
    ASSERT_EQ(found.size(), 1u);
    TResourcePageInput in = Input("<p>The beginning; in the beginning <vrl:1>x</vrl>.</p>");
    in.SearchKeys = &keys;
    const TResourcePage page = BuildResourcePage(in);
    EXPECT_EQ(Body(page),
              "<p>The <a name=\"skey0\"><span style=\"background-color:#FFFF00;color:#000000;font-weight:bold\">"
              "beginning</span></a>; in the <a name=\"skey1\"><span style=\"background-color:#FFFF00;color:#000000;"
              "font-weight:bold\">beginning</span></a> "
              "<a href=\"vr:1\"><b>Ge</b> 1:1</a>.</p>");
    EXPECT_EQ(page.SearchKeyCount, 2);
    EXPECT_EQ(page.ScrollAnchor, "skey0");
    // A highlight verse takes precedence over the first word.
    in.HighlightVerse = in.HighlightEnd = 1;
    EXPECT_EQ(BuildResourcePage(in).ScrollAnchor, "v1");
}

TEST(EntryHeadings, ACommentaryNamesTheVerseAndTheNearestCommentsWhenItHasNone) {
    const TZBCommentaryModule& tsk = *ViewLibrary().CommentaryModules()[1];
    const TZBCommentaryModule& mine = *ViewLibrary().CommentaryModules()[0];
    ASSERT_EQ(mine.Abbreviation(), "MINE");
    struct Case {
        const TZBCommentaryModule* commentary;
        int verse;
        const char* title;
        const char* subtitle;
    } cases[] = {
        {&tsk, 1, "Treasury of Scripture Knowledge<br><a href=\"vr:1\">Ge 1:1</a>", ""},
        {&tsk, 2, "Treasury of Scripture Knowledge<br><a href=\"vr:2\">Ge 1:2</a>",
         "Preceding in this commentary: <a href=\"cen:$0\">Cmt. on Ge 1:1</a><br>"
         "Next in this commentary: <a href=\"cen:$1\">Cmt. on Joh 3:16</a>"},
        {&tsk, Verse(kRevelation, 22, 21), "Treasury of Scripture Knowledge<br><a href=\"vr:797E\">Re 22:21</a>",
         "Preceding in this commentary: <a href=\"cen:$1\">Cmt. on Joh 3:16</a><br>"},
        // The user's commentary offers to write the comment.
        {&mine, 1, "My Notes<br><a href=\"vr:1\">Ge 1:1</a>",
         "<a href=\"editc:0\">Edit this comment</a><br>Next in this commentary: <a href=\"cen:$0\">Cmt. on Ge 1:2</a>"},
        {&mine, 2, "My Notes<br><a href=\"vr:2\">Ge 1:2</a>", ""},
        {&mine, 0, "My Notes<br>", ""},
    };
    for (const Case& c : cases) {
        const TEntryHeading heading = CommentaryHeading(*c.commentary, Kjv(), c.verse - 1);
        EXPECT_EQ(heading.Title, c.title) << c.verse;
        EXPECT_EQ(heading.Subtitle, c.subtitle) << c.verse;
    }
}

TEST(EntryHeadings, ALexiconSearchesTheStrongsBibleAndAUserBookOffersToWriteAnEmptyEntry) {
    const TModuleLibrary& library = ViewLibrary();
    TEntryHeading heading = BookHeading(*library.StrHebModule(), 0, TLexiconKind::Hebrew, library.StrongsLinkBible());
    EXPECT_EQ(heading.Title, "Strong's Hebrew Lexicon<br>H1");
    EXPECT_EQ(heading.Subtitle, "<a href=\"stgsrch:H1\">Search for H1 in KJVSL</a>");
    heading = BookHeading(*library.StrGrkModule(), 1, TLexiconKind::Greek, library.StrongsLinkBible());
    EXPECT_EQ(heading.Subtitle, "<a href=\"stgsrch:G2\">Search for G2 in KJVSL</a>");
    EXPECT_EQ(BookHeading(*library.StrGrkModule(), 1, TLexiconKind::Greek, nullptr).Subtitle, "");
    heading = BookHeading(LibraryBook("Easton"), 0, TLexiconKind::None, library.StrongsLinkBible());
    EXPECT_EQ(heading.Title, "Easton's Bible Dictionary<br>Creation");
    EXPECT_EQ(heading.Subtitle, "");

    test::TempDir dir;
    TResourceModuleSource source;
    source.ModuleName = "Notes & <Thoughts>";
    source.Abbreviation = "NT";
    source.ModuleCode = "USERMOD";
    source.Seed = kUserModuleSeed;
    source.Entries = {{"A<B", std::vector<std::string>{"Written."}}, {"Empty", std::nullopt}};
    WriteResourceModule(source, Kjv(), dir.Path() + "/");
    const TZBDictionaryModule notes(dir.File("NT.zb5book"));
    heading = BookHeading(notes, 0, TLexiconKind::None, nullptr);
    EXPECT_EQ(heading.Title, "Notes &amp; &lt;Thoughts&gt;<br>A&lt;B");
    EXPECT_EQ(heading.Subtitle, "");
    EXPECT_EQ(BookHeading(notes, 1, TLexiconKind::None, nullptr).Subtitle, "<a href=\"editd:1\">Edit this entry</a>");
}

TResourcePopupContext Popups(const char* current = "KJV") {
    const TModuleLibrary& library = ViewLibrary();
    TResourcePopupContext context;
    context.CurrentBible = &LibraryBible(current);
    context.KJVBible = &Kjv();
    context.HebrewLexicon = library.StrHebModule();
    context.GreekLexicon = library.StrGrkModule();
    return context;
}

TEST(ResourcePopups, AVersePreviewShowsAtMost26VersesUnderItsReference) {
    const std::string forty = ResourcePopupText("vr:1+27", Popups());  // Ge 1:1 to 2:9
    EXPECT_EQ(forty.substr(0, forty.find("In the")), "<b>Genesis 1:1-2:9</b> (KJV)<br>");
    // Without Strong's numbers and notes, supplied words in italics.
    EXPECT_NE(forty.find("In the beginning God created the heaven and the earth. And the earth was without form; "
                         "and darkness <i>was</i> upon"),
              std::string::npos);
    EXPECT_NE(forty.find("Let there be a firmament"), std::string::npos);
    EXPECT_EQ(forty.find("expansion"), std::string::npos);
    EXPECT_EQ(Count(forty, "Text of Ge"), 26u - 3u);  // Ge 1:1, 1:2 and 1:6 have their own texts
    EXPECT_NE(forty.find("Text of Ge 1:26."), std::string::npos);
    EXPECT_EQ(forty.find("Text of Ge 1:27."), std::string::npos);

    EXPECT_EQ(ResourcePopupText("vr:3", Popups()), "<b>Genesis 1:3</b> (KJV)<br>Text of Ge 1:3.");
    EXPECT_EQ(ResourcePopupText("vr:1F+2", Popups()),
              "<b>Genesis 1:31-2:2</b> (KJV)<br>Text of Ge 1:31. Text of Ge 2:1. Text of Ge 2:2.");
    EXPECT_EQ(ResourcePopupText("vr:5FD+1", Popups()),
              "<b>Genesis 50:26-Ex 1:1</b> (KJV)<br>Text of Ge 50:26. Text of Ex 1:1.");
    // The small print marks go.
    EXPECT_EQ(ResourcePopupText("vr:" + VerseLinkItemText({Verse(test::kPsalms, 3, 1), Verse(test::kPsalms, 3, 1)}),
                                Popups()),
              "<b>Psalms 3:1</b> (KJV)<br>A Psalm of David. LORD, how are they increased that trouble me!");
}

TEST(ResourcePopups, PreviewsReadTheCurrentBibleOrTheKJV) {
    // A Bible without supplied words keeps its brackets; the KJV preview of it names
    // the verse with the current Bible's names and reads the KJV.
    TResourcePopupContext abc = Popups("ABC");
    EXPECT_EQ(ResourcePopupText("vr:2", abc), "<b>Genesis 1:2</b> (ABC)<br>Text of Ge 1:2.");
    abc.PreviewWithKJV = true;
    EXPECT_EQ(ResourcePopupText("vr:2", abc),
              "<b>Genesis 1:2</b> (KJV)<br>And the earth was without form; and darkness <i>was</i> upon the face of "
              "the deep.");
    // A UTF-8 Bible's text stays UTF-8.
    const std::string john = VerseLinkItemText({Verse(kJohn, 1, 1), Verse(kJohn, 1, 1)});
    EXPECT_EQ(ResourcePopupText("vr:" + john, Popups("UTF")),
              "<b>John 1:1</b> (UTF)<br>\xe1\xbc\x90\xce\xbd \xe1\xbc\x80\xcf\x81\xcf\x87\xe1\xbf\x87");
    TResourcePopupContext none;
    EXPECT_EQ(ResourcePopupText("vr:1", none), "");
}

TEST(ResourcePopups, AVerseListPreviewShowsShortItemsWholeAndLongOnesByTheirFirstVerse) {
    // Two items of 20 verses: each item's first verse and "...".
    EXPECT_EQ(ResourcePopupText("vrl:3+13,22+13", Popups()),
              "KJV<br><br><b>Ge 1:3-22</b> Text of Ge 1:3....<br><br><b>Ge 2:3-22</b> Text of Ge 2:3....");
    // One item of 20 verses: all of them.
    const std::string one = ResourcePopupText("vrl:3+13", Popups());
    EXPECT_EQ(Count(one, "Text of Ge"), 19u);  // and Ge 1:6, which has its own
    EXPECT_NE(one.find("firmament"), std::string::npos);
    EXPECT_EQ(one.find("..."), std::string::npos);
    // Short items whole; other chapters and books in the heading; brackets in italics.
    EXPECT_EQ(ResourcePopupText("vrl:2,1F+1,5FD+1,ZZ", Popups()),
              "KJV<br><br><b>Ge 1:2</b> And the earth was without form; and darkness <i>was</i> upon the face of the "
              "deep.<br><br><b>Ge 1:31-2:1</b> Text of Ge 1:31. Text of Ge 2:1.<br><br><b>Ge 50:26-Ex 1:1</b> "
              "Text of Ge 50:26. Text of Ex 1:1.");
}

TEST(ResourcePopups, LexiconArticlesLinksAndImages) {
    const std::string hebrew = ResourcePopupText("h:1", Popups());
    EXPECT_NE(hebrew.find("Strong's Hebrew Definition #1"), std::string::npos) << hebrew;
    EXPECT_NE(hebrew.find("father"), std::string::npos);
    EXPECT_NE(ResourcePopupText("g:2", Popups()).find("Aaron"), std::string::npos);
    struct Case {
        const char* link;
        const char* text;
    } cases[] = {
        {"http://example.org/a?b=1&c=<2>", "http://example.org/a?b=1&amp;c=&lt;2&gt;"},
        {"MailTo:someone@example.org", "MailTo:someone@example.org"},
        {"file:///tmp/a%20b.txt", "file:///tmp/a%20b.txt"},
        {"zbimage:map.png", "Click to view image."},
        {"ZBImage:map.png", "Click to view image."},
        // The short schemes are taken as written; numbers must be numbers.
        {"H:1", ""},
        {"h:", ""},
        {"h:1x", ""},
        {"h:<b>", ""},
        {"vr:ZZ", ""},
        {"vr:0", ""},
        {"vr:797F", ""},
        {"vrl:ZZ,0", "KJV"},
        {"zbbook:Nave|AARON", ""},
        {"unknown:1", ""},
        {"no colon", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ResourcePopupText(c.link, Popups()), c.text) << c.link;
}

TEST(ResourcePopups, ALongPreviewIsCutAtACharacterAndNeverInsideATag) {
    std::string items;
    for (int i = 0; i < 200; ++i) items += (i ? "," : "") + VerseLinkItemText({1 + 40 * i, 1 + 40 * i});
    const std::string text = ResourcePopupText("vrl:" + items, Popups());
    ASSERT_GE(text.size(), 9u);
    EXPECT_EQ(text.substr(text.size() - 9), "<br>[...]");
    const std::string kept = text.substr(0, text.size() - 9);
    EXPECT_LE(kept.size(), kMaxPopupLength);
    EXPECT_GT(kept.size(), kMaxPopupLength - 20);
    EXPECT_EQ(kept.rfind('<') == std::string::npos || kept.find('>', kept.rfind('<')) != std::string::npos, true);
    // UTF-8 is counted in characters and cut between them.
    std::string greek = "vrl:";
    for (int i = 0; i < 80; ++i) greek += (i ? "," : "") + VerseLinkItemText({Verse(kJohn, 1, 1), Verse(kJohn, 1, 1)});
    const std::string cut = ResourcePopupText(greek, Popups("UTF"));
    size_t characters = 0;
    for (unsigned char c : cut.substr(0, cut.size() - 9))
        if ((c & 0xC0) != 0x80) ++characters;
    EXPECT_LE(characters, kMaxPopupLength);
    EXPECT_GT(characters, kMaxPopupLength - 20);
    // Whole characters only: the last one before the mark is complete.
    const std::string before = cut.substr(0, cut.size() - 9);
    size_t lead = before.size() - 1;
    while (lead > 0 && (static_cast<unsigned char>(before[lead]) & 0xC0) == 0x80) --lead;
    const unsigned char first = static_cast<unsigned char>(before[lead]);
    const size_t length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    EXPECT_EQ(before.size() - lead, length);
}

}  // namespace
}  // namespace kvx
