// The main window's decisions without a window: font sizing, the installed-modules and
// module-information pages, the verse dialog's references, the table of contents and
// the user-module export file.
#include <gtest/gtest.h>

#include <array>

#include "engine/module_hash.h"
#include "library/library_toc.h"
#include "library/main_commands.h"
#include "modules/module_export_file.h"
#include "platform/ansi_text.h"
#include "tests/library/view_library.h"

namespace kvx {
namespace {

using test::kGenesis;
using test::kJohn;
using test::LibraryBible;
using test::LibraryBook;
using test::Verse;
using test::ViewLibrary;

TEST(MainCommands, FontSizesMoveOnePointWithinSixAndTwenty) {
    struct TCase {
        std::array<int, 4> before;  // Bible, verse list, book, commentary
        bool larger;
        std::array<int, 4> after;
        bool changed;
    };
    const TCase cases[] = {
        {{12, 12, 20, 12}, true, {13, 13, 20, 13}, true},
        {{20, 20, 20, 20}, true, {20, 20, 20, 20}, false},
        {{6, 7, 20, 6}, false, {6, 6, 19, 6}, true},
        {{6, 6, 6, 6}, false, {6, 6, 6, 6}, false},
        // Out of bounds from a hand-edited file: only records inside the bounds move.
        {{30, 19, 2, 10}, true, {30, 20, 2, 11}, true},
    };
    for (const TCase& c : cases) {
        TSettings s;
        s.BibleText.MainSize = c.before[0];
        s.VerseListText.MainSize = c.before[1];
        s.BookText.MainSize = c.before[2];
        s.CmtText.MainSize = c.before[3];
        EXPECT_EQ(CanStepFontSizes(s, c.larger), c.changed);
        EXPECT_EQ(StepFontSizes(s, c.larger), c.changed);
        EXPECT_EQ((std::array<int, 4>{s.BibleText.MainSize, s.VerseListText.MainSize, s.BookText.MainSize,
                                      s.CmtText.MainSize}),
                  c.after);
    }
}

TEST(MainCommands, InstalledModulesListsEveryKindAndTheUserModules) {
    const std::string html = InstalledModulesHtml(ViewLibrary());
    EXPECT_EQ(html.rfind("<br><b>Bible Modules</b><br>[KJV] ", 0), 0u) << html;
    EXPECT_NE(html.find("<br><b>Book Modules</b><br>"), std::string::npos);
    EXPECT_NE(html.find("[Easton] Easton's Bible Dictionary<br>"), std::string::npos);
    EXPECT_NE(html.find("<br><b>Commentary Modules</b><br>"), std::string::npos);
    EXPECT_NE(html.find("<br><b>User-Editable Modules</b><br>[MINE] My Notes<br>"), std::string::npos) << html;
    TModuleLibrary empty;
    EXPECT_EQ(InstalledModulesHtml(empty),
              "<br><b>Bible Modules</b><br><br><b>Book Modules</b><br>(None)<br><br><b>Commentary Modules</b><br>"
              "(None)<br><br><b>User-Editable Modules</b><br>(None)<br>");
}

TEST(MainCommands, ModuleInformationNamesTheModuleAndSaysWhenAThirdPartyMadeIt) {
    const TModuleInformation bible = BibleInformation(LibraryBible("ABC"));
    EXPECT_EQ(bible.Caption.rfind("[ABC] ", 0), 0u);
    // The test modules are built by the program's builder, not by the publisher.
    EXPECT_NE(bible.Html.find("This module was created by a third party."), std::string::npos);
    EXPECT_EQ(bible.Html.rfind("<p>A test module.</p>", 0), 0u) << bible.Html;
    const TModuleInformation book = ResourceInformation(LibraryBook("Easton"));
    EXPECT_EQ(book.Caption, "[Easton] Easton's Bible Dictionary");
    EXPECT_NE(book.Html.find("third party"), std::string::npos);
}

TEST(MainCommands, TheVerseDialogReadsReferencesInTheirOrderWithinTheBible) {
    const TZBBibleModule& kjv = LibraryBible("KJV");
    struct TCase {
        std::string text;
        TVerseRangeList expected;
    };
    const int john316 = Verse(kJohn, 3, 16);
    const TCase cases[] = {
        {"Joh 3:16", {{john316, john316}}},
        {"  Joh 3:16-17 Ge 1:1 ", {{john316, john316 + 1}, {1, 1}}},
        {"", {}},
        {"nothing at all", {}},
        {std::string(1 << 20, 'x'), {}},
        {"\"\x01\x02\"", {}},
    };
    for (const TCase& c : cases) EXPECT_EQ(ReadVerseDialogReferences(c.text, kjv), c.expected) << c.text.substr(0, 40);
}

TEST(LibraryToc, TheTreeNamesModulesAndOpensCommentariesDownToTheirVerses) {
    const TModuleLibrary& library = ViewLibrary();
    const TLibraryToc toc(library);
    const auto roots = toc.Roots();
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(toc.Text(roots[0]), "Bibles (4)");
    EXPECT_EQ(toc.Text(roots[2]), Format("Commentaries (%zu)", library.CommentaryModules().size()));
    // TSK comments on Ge 1:1 and Joh 3:16: two comments, not a slot per verse.
    int tsk = -1;
    for (size_t i = 0; i < library.CommentaryModules().size(); ++i)
        if (library.CommentaryModules()[i]->Abbreviation() == "TSK") tsk = static_cast<int>(i);
    ASSERT_GE(tsk, 0);
    const TTocNode commentary{TTocKind::Commentary, tsk};
    EXPECT_EQ(toc.Text(commentary), "[TSK] Treasury of Scripture Knowledge (2)");
    EXPECT_EQ(toc.SubtreeText(commentary),
              "[TSK] Treasury of Scripture Knowledge (2)\n\tGenesis\n\t\tChapter 1\n\t\t\tVerse 1\n\tJohn\n"
              "\t\tChapter 3\n\t\t\tVerse 16\n");
    EXPECT_EQ(toc.SubtreeText(commentary, 1), "[TSK] Treasury of Scripture Knowledge (2)\n\tGenesis\n\tJohn\n");
    const TTocNode verse{TTocKind::CommentaryVerse, tsk, kJohn, 3, Verse(kJohn, 3, 16)};
    EXPECT_EQ(toc.Target(verse), (TTocTarget{TTocTarget::TKind::CommentaryEntry, tsk, Verse(kJohn, 3, 16) - 1}));
    // A Bible's books by their names, with their chapters; a chapter leads to its first verse.
    const auto books = toc.Children({TTocKind::Bible, 0});
    ASSERT_EQ(books.size(), 66u);
    EXPECT_EQ(toc.Text(books[0]), "Genesis");
    const auto chapters = toc.Children(books[kJohn - 1]);
    ASSERT_EQ(chapters.size(), 21u);
    EXPECT_EQ(toc.Text(chapters[2]), "Chapter 3");
    EXPECT_EQ(toc.Target(chapters[2]), (TTocTarget{TTocTarget::TKind::BibleVerse, 0, Verse(kJohn, 3, 1)}));
    EXPECT_FALSE(toc.HasChildren(chapters[2]));
    // A book's entries by their titles.
    const int easton = library.IndexOfBook(&LibraryBook("Easton"));
    EXPECT_EQ(toc.SubtreeText({TTocKind::Book, easton}),
              "[Easton] Easton's Bible Dictionary (3)\n\tCreation\n\tHeaven\n\tLight\n");
    EXPECT_EQ(toc.Target({TTocKind::BookEntry, easton, 0, 0, 2}), (TTocTarget{TTocTarget::TKind::BookEntry, easton, 2}));
}

TEST(MainCommands, AUserModuleExportsToAFileThatReadsBackToItsEntries) {
    const TModuleLibrary& library = ViewLibrary();
    ASSERT_FALSE(library.UserCommentaryModules().empty());
    const TZBCommentaryModule& mine = *library.UserCommentaryModules().front();
    const std::string text = UserModuleExportText(mine, LibraryBible("KJV"), "5.0.0.0");
    ASSERT_EQ(text.rfind("\xEF\xBB\xBF; User commentary module export from Karvelindorax 5.0.0.0\n; TITLE: My Notes\n"
                         "; ABBREVIATION: MINE\n\n$$ Ge 1:2\n",
                         0),
              0u)
        << text;
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const TModuleExportFile file = ParseModuleExportText(text, "mine.txt");
    EXPECT_EQ(file.Kind, TExportFileKind::Commentary);
    EXPECT_EQ(file.Title, "My Notes");
    EXPECT_EQ(file.Abbreviation, "MINE");
    ASSERT_EQ(file.Entries.size(), 1u);
    EXPECT_EQ(file.Entries[0].Title, "Ge 1:2");
    EXPECT_EQ(file.Entries[0].Lines, (std::vector<std::string>{"My note."}));
    // A book's headings are its titles; verse links go back to their source mark-up.
    const std::string book = UserModuleExportText(LibraryBook("Easton"), LibraryBible("KJV"), "5");
    EXPECT_NE(book.find("$$ Creation\nSee <scripref>"), std::string::npos) << book;
}

}  // namespace
}  // namespace kvx
