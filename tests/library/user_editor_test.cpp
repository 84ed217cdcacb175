// The editor's decisions: captions, what a save stores from what the visual editor
// writes, when an entry must open as raw HTML, and the name dialog's messages.
#include <gtest/gtest.h>

#include <memory>

#include "library/user_editor.h"
#include "modules/user_module.h"
#include "platform/ansi_text.h"
#include "refs/verse_links.h"
#include "tests/support/fixtures.h"

namespace kvx {
namespace {

const TZBBibleModule& Kjv() {
    struct Holder {
        test::TempDir dir;
        std::unique_ptr<TZBBibleModule> bible;
        Holder() { bible = std::make_unique<TZBBibleModule>(test::WriteBible(dir, test::StandardBibleSource())); }
    };
    static Holder holder;
    return *holder.bible;
}

TEST(UserEditor, CaptionsAndTheTypedFormOfAnEntry) {
    test::TempDir dir;
    const TZBBibleModule& kjv = Kjv();
    ASSERT_TRUE(CreateUserCommentary("Notes", "MyCmt", dir.Path(), kjv));
    ASSERT_TRUE(CreateUserBook("Book", "MyBook", dir.Path(), kjv));
    auto commentary = OpenResourceModule(dir.File("MyCmt.zb5cmty"));
    auto book = OpenResourceModule(dir.File("MyBook.zb5book"));
    const int john = kjv.VerseNumber(43, 3, 16);
    EXPECT_EQ(EditorCaption(*commentary, john - 1, kjv), "Editing MyCmt on Joh 3:16");
    EXPECT_EQ(EditableEntryText(*commentary, john - 1), "");
    ASSERT_TRUE(SaveEntry(*commentary, StorageText("See #Ro 5:8|.", false, kjv), john - 1, &kjv));
    EXPECT_EQ(EditableEntryText(*commentary, john - 1), "See #Ro 5:8|.\r\n");
    ASSERT_TRUE(AddEntry(*book, "Grace", kjv));
    EXPECT_EQ(EditorCaption(*book, 0, kjv), "Editing Grace in MyBook");
    EXPECT_EQ(EditableEntryText(*book, 0), "");
}

// What QTextEdit writes for a short note: only the body's content is stored.
TEST(UserEditor, StorageTextKeepsTheBodyAndMakesLinks) {
    const TZBBibleModule& kjv = Kjv();
    const std::string written =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><meta charset=\"utf-8\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n</style></head><body style=\" font-family:'Sans'; font-size:9pt;\">\n"
        "<p style=\" margin-top:0px;\">Love: #<span style=\" font-weight:700;\">Joh 3:16</span>|</p></body></html>";
    const std::string link = MakeVerseLink({{kjv.VerseNumber(43, 3, 16), kjv.VerseNumber(43, 3, 16)}}, kjv);
    EXPECT_EQ(StorageText(written, true, kjv),
              "<p style=\" margin-top:0px;\">Love: <span style=\" font-weight:700;\"></span>" + link + "</p>");
    // Raw mode stores the text as typed, links made.
    EXPECT_EQ(StorageText("<body>#Joh 3:16|</body>", false, kjv), "<body>" + link + "</body>");
    EXPECT_EQ(StorageText("", true, kjv), "");
    EXPECT_EQ(StorageText("<html><body>\n</body></html>", true, kjv), "");
    EXPECT_EQ(RemoveProcessingInstructions("a<?xml:namespace prefix = o /><b>b</b>"), "a<b>b</b>");
    EXPECT_EQ(HtmlBodyContent("no document"), "no document");
}

TEST(UserEditor, MarkupTheVisualEditorWouldDrop) {
    struct Case {
        std::string original;
        std::string written;
        bool loses;
    };
    const std::vector<Case> cases = {
        {"<b>bold</b> <i>it</i>", "<html><body><p><span style=\"font-weight:700\">bold</span></p></body></html>", false},
        {"<p>para</p><ul><li>x</li></ul>", "<html><body><p>para</p><ul><li>x</li></ul></body></html>", false},
        {"<table><tr><td>x</td></tr></table>", "<html><body><p>x</p></body></html>", true},
        {"<scripref>Ge 1:1</scripref>", "<html><body><p>Ge 1:1</p></body></html>", true},
        {"<a href=\"zbbook:X|Y\">X: Y</a>", "<html><body><p><a href=\"zbbook:X|Y\">X: Y</a></p></body></html>", false},
        {"plain #Ge 1:1| text", "<html><body><p>plain #Ge 1:1| text</p></body></html>", false},
    };
    for (const Case& c : cases) EXPECT_EQ(VisualEditorLosesMarkup(c.original, c.written), c.loses) << c.original;
    EXPECT_EQ(TagNames("<P>a</p><br/><font color=#FF>x</FONT>"), (std::vector<std::string>{"p", "br", "font"}));
}

TEST(UserEditor, NameDialogMessages) {
    const std::vector<TModuleNames> loaded = {{"King James Version", "KJV"}, {"My Notes", "MN"}};
    struct Case {
        std::string title, abbreviation;
        int exempt;
        std::string messages;
    };
    const std::string characters = "Abbreviations may not contain spaces or the following characters: ?*<>:\"/\\|.,&\n\n";
    const std::vector<Case> cases = {
        {"  Genesis Notes ", " GN ", -1, ""},
        {"Genesis Notes", "GN.", -1, characters},
        {"Genesis Notes", "G N", -1, characters},
        {"kjv", "GN", -1,
         "A module with the title or abbreviation kjv already exists. Please specify a different title.\n\n"},
        {"", "", -1, "Please specify a title.\n\nPlease specify an abbreviation.\n\n"},
        {"My Notes", "mn", -1,
         "A module with the title or abbreviation My Notes already exists. Please specify a different title.\n\n"
         "A module with the title or abbreviation mn already exists. Please specify a different abbreviation.\n\n"},
        {"My Notes", "MN", 1, ""},
        {"New", "a&b", -1, characters},
    };
    for (Case c : cases) {
        std::string title = c.title, abbreviation = c.abbreviation;
        EXPECT_EQ(CheckModuleNames(title, abbreviation, loaded, c.exempt), c.messages) << c.title << "/" << c.abbreviation;
        EXPECT_EQ(title, std::string(TrimBlanks(c.title)));
    }
}

TEST(UserEditor, PaneCommandTexts) {
    test::TempDir dir;
    const TZBBibleModule& kjv = Kjv();
    ASSERT_TRUE(CreateUserCommentary("Notes", "MyCmt", dir.Path(), kjv));
    ASSERT_TRUE(CreateUserBook("My Book", "MyBook", dir.Path(), kjv));
    auto commentary = OpenResourceModule(dir.File("MyCmt.zb5cmty"));
    auto book = OpenResourceModule(dir.File("MyBook.zb5book"));
    ASSERT_TRUE(AddEntry(*book, "Grace", kjv));
    ASSERT_TRUE(AddEntry(*book, "Faith", kjv));
    const int john = kjv.VerseNumber(43, 3, 16) - 1;
    EXPECT_EQ(ClearCommentQuestion(*commentary, john, kjv),
              "Are you sure you want to permanently delete Joh 3:16 from user commentary MyCmt?");
    EXPECT_EQ(CommentaryLinkHtml(*commentary, john, kjv), "<a href=\"zbcmt:MyCmt|Joh 3:16\">MyCmt: Joh 3:16</a>");
    EXPECT_EQ(BookEntryLinkHtml(*book, 1), "<a href=\"zbbook:MyBook|Grace\">MyBook: Grace</a>");
    EXPECT_EQ(DeleteEntryQuestion(*book, 0), "Delete Faith from My Book:\n\nAre you sure?");
    EXPECT_EQ(VerseLinkTyped(kjv, john + 1), " #Joh 3:16| ");
    const std::string clash = "MyBook already contains an entry by that title. Please enter a different title.";
    EXPECT_EQ(EntryTitleClash(*book, "grace"), clash);
    EXPECT_EQ(EntryTitleClash(*book, "Hope"), "");
    // Renaming an entry to itself in another case is no clash; to another's title is.
    EXPECT_EQ(EntryTitleClash(*book, "GRACE", 1), "");
    EXPECT_EQ(EntryTitleClash(*book, "faith", 1), clash);
    EXPECT_EQ(EntryAfterDelete(1, 1), 0);
    EXPECT_EQ(EntryAfterDelete(0, 1), 0);
    EXPECT_EQ(EntryAfterDelete(0, 0), -1);
}

}  // namespace
}  // namespace kvx
