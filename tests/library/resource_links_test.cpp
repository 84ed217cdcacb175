// What a click on a resource page's link does, and where a link to another resource
// leads, decided on the test library: every scheme, numbers out of range, the verse
// list limit, file links that must not run programs, and the messages of bad links.
#include <gtest/gtest.h>

#include <filesystem>

#include "library/resource_links.h"
#include "tests/library/view_library.h"
#include "tests/support/fixtures.h"

namespace kvx {
namespace {

using test::LibraryBible;
using test::LibraryBook;
using test::Verse;
using test::ViewLibrary;

TResourceClickContext Context() {
    const TModuleLibrary& library = ViewLibrary();
    TResourceClickContext context;
    context.CurrentBible = &LibraryBible("KJV");
    context.HebrewLexicon = library.StrHebModule();
    context.GreekLexicon = library.StrGrkModule();
    context.StrongsLinkBible = library.StrongsLinkBible();
    context.EntryLinkCount = 2;
    return context;
}

TEST(ResourceLinkClick, EachSchemeAndItsNumbers) {
    using K = TResourceClickKind;
    const TModuleLibrary& library = ViewLibrary();
    ASSERT_EQ(library.StrHebModule()->EntryCount(), 2);
    struct Case {
        const char* link;
        K kind;
        std::string text;
        int number;
    } cases[] = {
        {"#top", K::Anchor, "top", 0},
        {"#", K::None, "", 0},
        {"editd:3", K::EditEntry, "", 0},
        {"EditC:5", K::EditComment, "", 0},
        {"stgsrch:H1", K::StrongsSearch, "H1", 0},
        {"stgsrch:g0026", K::StrongsSearch, "G26", 0},
        {"stgsrch:X1", K::None, "", 0},
        {"stgsrch:H", K::None, "", 0},
        {"stgsrch:H0", K::None, "", 0},
        {"stgsrch:H1<b>", K::None, "", 0},
        {"h:1", K::LexiconEntry, "", 0},
        {"H:2", K::LexiconEntry, "", 1},
        {"g:2", K::LexiconEntry, "", 1},
        {"h:3", K::None, "", 0},  // the lexicon has two entries
        {"h:0", K::None, "", 0},
        {"h:-1", K::None, "", 0},
        {"h:1x", K::None, "", 0},
        {"h:99999999999", K::None, "", 0},
        {"cen:1", K::EntryLink, "", 1},
        {"cen:$1", K::EntryLink, "", 1},
        {"cen:$0", K::EntryLink, "", 0},
        {"cen:2", K::None, "", 0},  // the module shown has two
        {"cen:$FFFFFFFFF", K::None, "", 0},
        {"cen:", K::None, "", 0},
        {"cen:$", K::None, "", 0},
        {"cen:-1", K::None, "", 0},
        {"cen:$-1", K::None, "", 0},
        {"zbbook:Nave|AARON", K::ResourceLink, "zbbook:Nave|AARON", 0},
        {"ZBCMT:Scofield|Ge%2015:18", K::ResourceLink, "ZBCMT:Scofield|Ge%2015:18", 0},
        {"zbimage:map.png", K::ResourceLink, "zbimage:map.png", 0},
        {"vr:1+2", K::GoToVerse, "", 1},
        {"vr:797E", K::GoToVerse, "", 31102},
        {"vr:5+ZZ", K::GoToVerse, "", 5},
        {"vr:797F", K::None, "", 0},
        {"vr:0", K::None, "", 0},
        {"vr:ZZ", K::None, "", 0},
        {"vr:", K::None, "", 0},
        {"http://example.org/a", K::OpenUrl, "http://example.org/a", 0},
        {"MAILTO:someone@example.org", K::OpenUrl, "MAILTO:someone@example.org", 0},
        {"http://example.org/caf\xE9", K::OpenUrl, "http://example.org/caf\xC3\xA9", 0},
        {"unknown:1", K::None, "", 0},
        {"no colon", K::None, "", 0},
        {"", K::None, "", 0},
    };
    for (const Case& c : cases) {
        const TResourceClick click = ResourceLinkClick(c.link, Context());
        EXPECT_EQ(click.Kind, c.kind) << c.link;
        EXPECT_EQ(click.Text, c.text) << c.link;
        EXPECT_EQ(click.Number, c.number) << c.link;
    }
    EXPECT_EQ(ResourceLinkClick("h:1", Context()).Lexicon, library.StrHebModule());
    EXPECT_EQ(ResourceLinkClick("g:1", Context()).Lexicon, library.StrGrkModule());

    // Without the modules a link needs, nothing happens.
    TResourceClickContext bare;
    for (const char* link : {"h:1", "g:1", "stgsrch:H1", "vr:1", "vrl:1"})
        EXPECT_EQ(ResourceLinkClick(link, bare).Kind, K::None) << link;
    // A view that does not know its module takes any 16-bit entry number.
    EXPECT_EQ(ResourceLinkClick("cen:$FFFF", bare).Number, 0xFFFF);
    EXPECT_EQ(ResourceLinkClick("cen:$10000", bare).Kind, K::None);
}

TEST(ResourceLinkClick, AVerseListCollectsEveryItemsVersesUpToTheLimit) {
    TResourceClick click = ResourceLinkClick("vrl:1+2,ZZ,5FE,797E+5,0,1", Context());
    EXPECT_EQ(click.Kind, TResourceClickKind::VerseList);
    EXPECT_EQ(click.Verses, (TVerseList{1, 2, 3, 0x5FE, 0x797E, 1}));  // in order, duplicates kept
    EXPECT_FALSE(click.Truncated);
    EXPECT_EQ(ResourceLinkClick("vrl:ZZ,0", Context()).Kind, TResourceClickKind::None);

    // Four whole Bibles would be 124,408 verses.
    click = ResourceLinkClick("vrl:1+797D,1+797D,1+797D,1+797D", Context());
    EXPECT_EQ(click.Verses.size(), kMaxLinkListVerses);
    EXPECT_TRUE(click.Truncated);
    EXPECT_EQ(click.Verses.back(), kMaxLinkListVerses - 3 * 31102);
    TResourceClickContext small = Context();
    small.MaxListVerses = 3;
    click = ResourceLinkClick("vrl:1+2", small);
    EXPECT_EQ(click.Verses.size(), 3u);
    EXPECT_FALSE(click.Truncated);
}

TEST(ResourceLinkClick, FileLinksOpenOnlyDocuments) {
    struct PathCase {
        const char* link;
        const char* path;
    } paths[] = {
        {"file:///tmp/a%20b%20c.txt", "/tmp/a b c.txt"},
        {"FILE:///tmp/x.txt", "/tmp/x.txt"},
        {"file://localhost/tmp/x.txt", "/tmp/x.txt"},
        {"file:/tmp/x.txt", "/tmp/x.txt"},
        {"file:notes.txt", "notes.txt"},
        {"file:", ""},
    };
    for (const PathCase& c : paths) EXPECT_EQ(FileLinkPath(c.link), c.path) << c.link;

    namespace fs = std::filesystem;
    test::TempDir dir;
    test::WriteBytes(dir.File("a b.txt"), "text");
    test::WriteBytes(dir.File("run.sh"), "#!/bin/sh\n");
    fs::permissions(dir.File("run.sh"), fs::perms::owner_exec, fs::perm_options::add);
    test::WriteBytes(dir.File("open.desktop"), "[Desktop Entry]\n");
    test::WriteBytes(dir.File("shared.bin"), "x");
    fs::permissions(dir.File("shared.bin"), fs::perms::others_exec, fs::perm_options::add);
    fs::create_directory(dir.File("folder"));
    fs::create_symlink(dir.File("run.sh"), dir.File("link.txt"));

    const TResourceClick open = ResourceLinkClick("file://" + dir.Path() + "/a%20b.txt", Context());
    EXPECT_EQ(open.Kind, TResourceClickKind::OpenFile);
    EXPECT_EQ(open.Text, dir.File("a b.txt"));
    for (const char* name : {"run.sh", "open.desktop", "shared.bin", "folder", "link.txt", "missing.txt"}) {
        const TResourceClick refused = ResourceLinkClick("file:" + dir.File(name), Context());
        EXPECT_EQ(refused.Kind, TResourceClickKind::Refused) << name;
        EXPECT_EQ(refused.Text, "Cannot open " + dir.File(name) + ": it is a program or not a file.") << name;
    }
    EXPECT_EQ(ResourceLinkClick("file:", Context()).Kind, TResourceClickKind::Refused);
}

TEST(ResolveResourceLink, BookLinksFindTheEntryByTitleWithoutRegardToCase) {
    const TModuleLibrary& library = ViewLibrary();
    const TZBDictionaryModule& easton = LibraryBook("Easton");
    const int book = library.IndexOfBook(&easton);
    using K = TResourceLinkTargetKind;
    auto entry = [&](int e, std::string anchor = {}) {
        return TResourceLinkTarget{K::BookEntry, "", "", book, e, std::move(anchor)};
    };
    auto message = [](std::string text) { return TResourceLinkTarget{K::Message, std::move(text), "", -1, -1, ""}; };
    const std::string longAnchor(150, 'x');
    struct Case {
        std::string link;
        TResourceLinkTarget target;
    } cases[] = {
        {"zbbook:Easton|Heaven", entry(1)},
        {"ZBBOOK:easton|LIGHT#Sec%201", entry(2, "sec 1")},
        {"zbbook:|creation", entry(0)},  // the book shown
        {"zbbook:creation", entry(0)},
        {"zbbook:Easton|heaven#" + longAnchor, entry(1, std::string(kMaxLinkAnchor, 'x'))},
        {"zbbook:Easton|", message("Error: badly formed link: zbbook:Easton|")},
        {"zbbook:Nave|AARON", message("Error: \"nave\" book not available.")},
        {"zbbook:Easton|Moon", message("Error: \"moon\" not found in \"Easton\"")},
        {"zbbook:Easton|#x", message("Error: \"#x\" not found in \"Easton\"")},
        {"zbimage:Map%20One.PNG", {K::Image, "", "map one.png", -1, -1, ""}},
        {"zbother:x", {}},
        {"nothing", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveResourceLink(c.link, library, &easton, nullptr), c.target) << c.link;
    // With no book shown, the first book of the library.
    const TResourceLinkTarget first = ResolveResourceLink("zbbook:" + library.BookModules()[0]->EntryTitles()[0],
                                                          library, nullptr, nullptr);
    EXPECT_EQ(first.Kind, K::BookEntry);
    EXPECT_EQ(first.Module, 0);
}

TEST(ResolveResourceLink, CommentaryLinksReadAReference) {
    const TModuleLibrary& library = ViewLibrary();
    const TZBDictionaryModule* tsk = library.CommentariesByAbbreviation().Lookup("TSK");
    const TZBDictionaryModule* mine = library.CommentariesByAbbreviation().Lookup("MINE");
    ASSERT_TRUE(tsk && mine);
    using K = TResourceLinkTargetKind;
    auto entry = [&](const TZBDictionaryModule* c, int verse, std::string anchor = {}) {
        return TResourceLinkTarget{K::CommentaryEntry, "", "", library.IndexOfCommentary(c), verse - 1, anchor};
    };
    struct Case {
        std::string link;
        TResourceLinkTarget target;
    } cases[] = {
        {"zbcmt:TSK|Joh%203:16", entry(tsk, Verse(test::kJohn, 3, 16))},
        {"zbcmt:tsk|ge 1:1#note", entry(tsk, 1, "note")},
        {"zbcmt:|Ge 1:2", entry(mine, 2)},
        {"zbcmt:Re 22:21", entry(mine, 31102)},
        {"zbcmt:TSK|nonsense", {K::Message, "Error: \"nonsense\" not a valid reference.", "", -1, -1, ""}},
        {"zbcmt:XYZ|Ge 1:1", {K::Message, "Error: \"xyz\" commentary not available.", "", -1, -1, ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveResourceLink(c.link, library, nullptr, mine), c.target) << c.link;

    const TModuleLibrary empty;
    EXPECT_EQ(ResolveResourceLink("zbbook:x", empty, nullptr, nullptr).Message, "Error: No books loaded.");
    EXPECT_EQ(ResolveResourceLink("zbcmt:x", empty, nullptr, nullptr).Message, "Error: No commentaries loaded.");
}

}  // namespace
}  // namespace kvx

namespace kvx {
namespace {

// Every link one module makes to another entry in the default library: Nave's see-also
// topics and Scofield's links to its own notes all open their entry.
TEST(ResourceLinksOnTheDefaultLibrary, EverySeeAlsoAndSelfLinkOpensItsEntry) {
    TModuleLibrary* library = test::DefaultLibrary();
    if (!library) GTEST_SKIP() << "no default library; build it with kvx build-library";
    struct Case {
        const char* module;
        const char* scheme;
        size_t atLeast;
    };
    for (const Case c : {Case{"Nave", "zbbook:", 1000}, Case{"Scofield", "zbcmt:", 100}}) {
        const TZBDictionaryModule* module = library->BooksByAbbreviation().Lookup(c.module);
        if (!module) module = library->CommentariesByAbbreviation().Lookup(c.module);
        ASSERT_NE(module, nullptr) << c.module;
        size_t links = 0;
        std::vector<std::string> failures;
        for (int entry = 0; entry < module->EntryCount(); ++entry) {
            const std::string text = module->GetEntryText(entry);
            for (size_t at = text.find(c.scheme); at != std::string::npos; at = text.find(c.scheme, at + 1)) {
                const size_t end = text.find('"', at);
                if (end == std::string::npos) break;
                const std::string link = text.substr(at, end - at);
                ++links;
                const TResourceLinkTarget target = ResolveResourceLink(link, *library, nullptr, nullptr);
                if (target.Kind != TResourceLinkTargetKind::BookEntry &&
                    target.Kind != TResourceLinkTargetKind::CommentaryEntry)
                    failures.push_back(link + ": " + target.Message);
            }
        }
        EXPECT_GE(links, c.atLeast) << c.module;
        EXPECT_TRUE(failures.empty()) << c.module << ": " << failures.size() << " of " << links << ", first "
                                      << failures.front();
    }
}

}  // namespace
}  // namespace kvx
