// The old-format readers and the importers: fixtures written field by field, imported,
// and reopened through the resource module reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "modules/legacy_import.h"
#include "modules/legacy_modules.h"
#include "modules/resource_module.h"
#include "tests/modules/resource_fixtures.h"
#include "tests/support/legacy_fixtures.h"

namespace kvx::test {
namespace {
namespace fs = std::filesystem;

std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

std::vector<std::string> FolderListing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir)) names.push_back(e.path().lexically_relative(dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

// An import that accepts the proposed names, or the given ones.
TLegacyImportOptions Options(const std::string& folder, std::string title = {}, std::string abbreviation = {}) {
    TLegacyImportOptions o;
    o.Bible = &ReferenceBible();
    o.UserFolder = folder;
    o.NowText = "1/2/2026 3:04:05 PM";
    o.AskNames = [title, abbreviation](TImportNames& names) {
        if (!title.empty()) names.Title = title;
        if (!abbreviation.empty()) names.Abbreviation = abbreviation;
        return true;
    };
    return o;
}

std::string Link(int first, int last = 0) {
    TVerseRangeList ranges{{static_cast<uint16_t>(first), static_cast<uint16_t>(last ? last : first)}};
    return MakeVerseLink(ranges, ReferenceBible());
}

// ---- the version 3 reader ----

TEST(LegacyNoteSet, IndexSizeAndMissingFiles) {
    TempDir dir;
    for (size_t size : {size_t{0}, size_t{124407}, size_t{124409}}) {
        WriteBytes(dir.File("bad.NMI"), std::string(size, '\xFF'));
        WriteBytes(dir.File("bad.NMD"), "x");
        EXPECT_EQ(ErrorOf([&] { legacy::TZB3xNoteSetModule m(dir.File("bad.NMI")); }),
                  dir.File("bad.NMI") + " is an invalid size.")
            << size;
    }
    EXPECT_EQ(ErrorOf([&] { legacy::TZB3xNoteSetModule m(dir.File("none.NMI")); }), dir.File("none.NMI") + " not found");
    WriteBytes(dir.File("lone.NMI"), NoteIndexBytes({}));
    EXPECT_EQ(ErrorOf([&] { legacy::TZB3xNoteSetModule m(dir.File("lone.NMI")); }), dir.File("lone.NMD") + " not found");
    // The data file beside the index is found whatever the case of its name.
    WriteNoteSet(dir.Path(), "Mixed", {{1, "In the beginning"}}, "mixed.nmd");
    legacy::TZB3xNoteSetModule m(dir.File("Mixed.NMI"));
    EXPECT_EQ(m.DataFileName(), dir.File("mixed.nmd"));
    EXPECT_EQ(m.GetNote(1), "In the beginning");
}

TEST(LegacyNoteSet, OffsetsAndTerminators) {
    TempDir dir;
    // data: "  one \0two" (no NUL after "two"), 10 bytes
    const std::string data = std::string("  one \0two", 10);
    WriteBytes(dir.File("n.NMI"), NoteIndexBytes({{1, 0}, {2, 3}, {3, 7}, {4, 10}, {5, 11}, {6, -5}, {31102, 7}}));
    WriteBytes(dir.File("n.NMD"), data);
    legacy::TZB3xNoteSetModule m(dir.File("n.NMI"));
    EXPECT_EQ(m.GetNote(1), "one");    // trimmed
    EXPECT_EQ(m.GetNote(2), "ne");     // an offset in mid-string reads from there
    EXPECT_EQ(m.GetNote(3), "two");    // no NUL before the end: kept to the end
    EXPECT_EQ(m.GetNote(4), "");       // offset equal to the size: empty
    EXPECT_EQ(m.GetNote(5), "");       // past the end: empty ...
    EXPECT_THROW(m.ReadNote(5), legacy::EDamagedEntry);  // ... and named by an import
    EXPECT_EQ(m.GetNote(6), "");
    EXPECT_EQ(m.GetNote(31102), "two");
    EXPECT_EQ(m.GetNote(0), "");
    EXPECT_EQ(m.GetNote(31103), "");
}

// ---- conversions ----

TEST(LegacyConvert, NoteLines) {
    struct Case {
        std::string note;
        std::vector<std::string> lines;
        int links;
    };
    const std::vector<Case> cases = {
        {"See #Ge 1:1, then #Ex 3:14 again",
         {"See " + Link(1) + ", then " + Link(ReferenceBible().VerseNumber(2, 3, 14)) + " again<br>"},
         2},
        {"Read #Ge 1:2.", {"Read " + Link(2) + "<br>"}, 1},  // the end of the line takes the "."
        {"# not a ref and #zz", {"# not a ref and #zz<br>"}, 0},
        {"a<b & c>d", {"a&lt;b &amp; c&gt;d<br>"}, 0},
        {"one\r\ntwo\nthree", {"one<br>", "two<br>", "three<br>"}, 0},
        {"bell\x07 and \x01#", {"bell and #<br>"}, 0},
        {"caf\xE9 \xFF", {"caf\xE9 \xFF<br>"}, 0},  // bytes kept as they are
    };
    for (const auto& c : cases) {
        int links = 0;
        EXPECT_EQ(ConvertNoteLines(c.note, ReferenceBible(), links), c.lines) << c.note;
        EXPECT_EQ(links, c.links) << c.note;
    }
}

TEST(LegacyConvert, OldVerseLinks) {
    struct Case {
        std::string text;
        std::string expected;
        int links;
    };
    const std::string five = "\x05", eight = "\x08";
    const std::vector<Case> cases = {
        {"a " + OldVerseLink({{1, 0}}) + " b", "a " + Link(1) + " b", 1},
        {std::string("\x05") + char(49) + char(48) + eight, Link(205), 1},  // base 205
        {OldVerseLink({{10, 2}}), Link(10, 12), 1},
        {OldVerseLink({{31100, 5}}), Link(31100), 1},  // a count past the end: the first verse only
        {OldVerseLink({{1, 0}, {3, 0}}),
         MakeVerseLink({{1, 1}, {3, 3}}, ReferenceBible()), 1},
        {five + "1" + char(253) + "," + Base205(7) + eight, Link(7), 1},  // a bad item is dropped
        {five + "1+2+3" + eight, "", 0},                                   // two "+" drop it
        {five + Base205(0) + eight + "x", "x", 0},                         // verse 0: nothing left
        {five + Base205(31103) + eight, "", 0},
        {five + eight, "", 0},
        {"open " + five + "only", "open only", 0},  // no byte 8: the byte 5 alone goes
        {std::string("a\0b\x01\tc\r\n", 8), "ab\tc\r\n", 0},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ConvertOldVerseLinks(text, ReferenceBible()), c.links) << c.text;
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

// ---- the version 4 readers ----

TEST(LegacyModule, ReadsFieldsAndEntries) {
    TempDir dir;
    TOldModule book;
    book.Entries = {std::string("<b>Aaron</b>"), std::nullopt};
    book.Titles = {"Aaron", "Abel"};
    legacy::TZBDictionaryModule b(WriteOldModule(dir.File("b.zbk"), book));
    EXPECT_EQ(b.Title(), "My Old Notes");
    EXPECT_EQ(b.Abbreviation(), "MON");
    EXPECT_EQ(b.EntryCount(), 2);
    EXPECT_TRUE(b.IsUserModule());
    EXPECT_EQ(b.Titles(), book.Titles);
    EXPECT_EQ(b.GetEntryText(0), "<b>Aaron</b>");
    EXPECT_EQ(b.GetEntryText(1), "");

    TOldModule cmt;
    cmt.Commentary = true;
    cmt.Entries = {std::nullopt, std::string("On Ge 1:2")};
    legacy::TZBCommentaryModule c(WriteOldModule(dir.File("c.zbc"), cmt));
    EXPECT_FALSE(c.EntryHasText(0));
    EXPECT_TRUE(c.EntryHasText(1));
    EXPECT_EQ(c.GetEntryText(0), "No MON text for this verse.");
    EXPECT_EQ(c.GetEntryText(1), "On Ge 1:2");

    WriteBytes(dir.File("lit.zbk"), LiteralEmptyOldBook());
    legacy::TZBDictionaryModule lit(dir.File("lit.zbk"));
    EXPECT_EQ(lit.Title(), "Old");
    EXPECT_EQ(lit.Abbreviation(), "OLD");
    EXPECT_EQ(lit.EntryCount(), 0);
    EXPECT_TRUE(lit.IsUserModule());
}

TEST(LegacyModule, HostileFilesAreRefused) {
    TempDir dir;
    TOldModule good;
    good.Entries = {std::string("text")};
    good.Titles = {"One"};
    const std::string goodBytes = OldModuleBytes(good);
    auto withI32 = [&](size_t at, int32_t v) {
        std::string b = goodBytes;
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
        return b;
    };
    std::string badMagic = goodBytes;
    badMagic[105] = 'X';
    std::string longLength = goodBytes;
    longLength[104] = 60;
    // A titles block that is no zlib stream.
    std::string notZlib = goodBytes;
    const uint32_t titlesAt = static_cast<uint8_t>(goodBytes[66]) | (static_cast<uint8_t>(goodBytes[67]) << 8);
    notZlib[titlesAt + 4] = 'Q';
    // A titles block inflating past 16 MB.
    TOldModule bomb;
    bomb.Titles = {std::string(17u << 20, 'a')};
    std::string bombBytes = OldModuleBytes(bomb);
    TOldModule mismatch = good;
    mismatch.Titles = {"One", "Two"};

    struct Case {
        std::string name;
        std::string bytes;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"short", goodBytes.substr(0, 110), "is too short to be a Karvelindorax 4 book."},
        {"magic", badMagic, "File header invalid: XBDICT"},
        {"magic length", longLength, "File header invalid: ZBDICT"},
        {"count -1", withI32(kOldEntryCountAt, -1), "Invalid entry count (-1)."},
        {"count 70000", withI32(kOldEntryCountAt, 70000), "Invalid entry count (70000)."},
        {"table", withI32(kOldTableAt, 0x7FFFFFF0), "entry offset table"},
        {"titles", withI32(kOldTitlesAt, static_cast<int32_t>(goodBytes.size() - 2)), "titles block"},
        {"not zlib", notZlib, "The titles block is damaged"},
        {"bomb", bombBytes, "The titles block inflates to more than 16 MB."},
        {"mismatch", OldModuleBytes(mismatch), "EntryTitle count mismatch."},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File(c.name + ".zbk");
        WriteBytes(path, c.bytes);
        const std::string message = ErrorOf([&] { legacy::TZBDictionaryModule m(path); });
        EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
        if (c.message.rfind("File header invalid", 0) == 0) {
            EXPECT_LE(message.size(), 27u) << c.name;
        }
        // The import says so, creates nothing and leaves the file as it was.
        TempDir out;
        auto result = Import4xModule(path, Options(out.Path()));
        EXPECT_EQ(result.Status, TLegacyImportResult::TStatus::Failed) << c.name;
        EXPECT_EQ(result.Message.rfind("Unable to open book module: ", 0), 0u) << result.Message;
        EXPECT_TRUE(FolderListing(out.Path()).empty()) << c.name;
        EXPECT_EQ(ReadBytes(path), c.bytes) << c.name;
    }
    TOldModule cmt;
    cmt.Commentary = true;
    std::string cmtBytes = OldModuleBytes(cmt);
    for (int i = 0; i < 4; ++i) cmtBytes[62 + i] = static_cast<char>((31103 >> (8 * i)) & 0xFF);
    WriteBytes(dir.File("c.zbc"), cmtBytes);
    EXPECT_EQ(ErrorOf([&] { legacy::TZBCommentaryModule m(dir.File("c.zbc")); }), "Invalid entry count (31103).");
    cmtBytes[96] = 'Y';
    WriteBytes(dir.File("c.zbc"), cmtBytes);
    EXPECT_EQ(ErrorOf([&] { legacy::TZBCommentaryModule m(dir.File("c.zbc")); }), "File header invalid: YBCOMMENT");
}

// ---- imports ----

TEST(LegacyImport, NoteSetBecomesUserCommentary) {
    TempDir src, out;
    const std::string index = WriteNoteSet(src.Path(), "Genesis Notes",
                                           {{1, "Creation: see #Ex 20:11."}, {3, "  light  "}, {31102, "Amen & <end>"}});
    const std::string indexBytes = ReadBytes(index);
    auto r = Import3xNoteSet(index, Options(out.Path()));
    ASSERT_TRUE(r.Created()) << r.Message;
    EXPECT_EQ(r.Title, "Genesis Notes");
    EXPECT_EQ(r.Abbreviation, "GN");
    EXPECT_EQ(r.Entries, 3);
    EXPECT_EQ(r.VerseLinks, 1);
    EXPECT_EQ(r.FileName, out.File("GN.zb5cmty"));
    EXPECT_EQ(FolderListing(out.Path()), std::vector<std::string>{"GN.zb5cmty"});
    EXPECT_EQ(ReadBytes(index), indexBytes);

    TZBCommentaryModule m(r.FileName);
    EXPECT_EQ(m.ModuleCode(), "USER");
    EXPECT_EQ(m.Origin(), TModuleOrigin::User);
    EXPECT_EQ(m.ModuleName(), "Genesis Notes");
    EXPECT_EQ(m.InfoText(), "User module converted from Karvelindorax 3 on 1/2/2026 3:04:05 PM.");
    EXPECT_EQ(m.EntryTitles(), (std::vector<std::string>{"Ge 1:1", "Ge 1:3", "Re 22:21"}));
    const int ex2011 = ReferenceBible().VerseNumber(2, 20, 11);
    EXPECT_EQ(m.GetEntryText(0), "Creation: see " + Link(ex2011) + "<br>\r\n");
    EXPECT_EQ(m.GetEntryText(2), "light<br>\r\n");
    EXPECT_EQ(m.GetEntryText(31101), "Amen &amp; &lt;end&gt;<br>\r\n");
    EXPECT_EQ(m.GetVerseEntries(ex2011 - 1), TEntryIndexArray{0});
}

TEST(LegacyImport, NoteSetNamesAndDamagedNotes) {
    // Proposed names, and empty when in use.
    auto names = NoteSetNames("/x/My Big Old Study Notes Here.NMI", {});
    EXPECT_EQ(names.Label, "Old Title: My Big Old Study Notes Here");
    EXPECT_EQ(names.Title, "My Big Old Study Notes Here");
    EXPECT_EQ(names.Abbreviation, "MBOSNH");
    names = NoteSetNames("/x/a b c d e f g h i.NMI", {"A B C D E F G H I", "abcdefg"});
    EXPECT_EQ(names.Title, "");
    EXPECT_EQ(names.Abbreviation, "");

    TempDir src, out;
    WriteBytes(src.File("d.NMI"), NoteIndexBytes({{1, 0}, {2, 5000000}, {3, 2}}));
    WriteBytes(src.File("d.NMD"), std::string("a\0b\0", 4) + std::string((1u << 20) + 10, 'z'));
    auto r = Import3xNoteSet(src.File("d.NMI"), Options(out.Path(), "Damaged", "DMG"));
    ASSERT_TRUE(r.Created()) << r.Message;
    EXPECT_EQ(r.Entries, 2);
    EXPECT_EQ(r.Unread, std::vector<std::string>{"Ge 1:2 (its offset 5000000 lies past the end of the data file)"});
    EXPECT_NE(UnreadEntriesMessage(r).find("Ge 1:2"), std::string::npos);

    WriteBytes(src.File("d.NMI"), NoteIndexBytes({{1, 4}}));
    r = Import3xNoteSet(src.File("d.NMI"), Options(out.Path(), "Damaged2", "DMG2"));
    ASSERT_TRUE(r.Created()) << r.Message;
    EXPECT_EQ(r.Unread, std::vector<std::string>{"Ge 1:1 (the note is longer than 1 MB)"});
}

TEST(LegacyImport, UserModulesBecomeUserModules) {
    TempDir src, out;
    TOldModule book;
    book.Title = "Word Studies";
    book.Abbreviation = "WS";
    book.Entries = {std::string("Zeal, see " + OldVerseLink({{1, 2}}) + "\r\nsecond line"), std::nullopt,
                    std::string("Abba")};
    book.Titles = {"Zeal", "Love", "Abba"};
    auto r = Import4xModule(WriteOldModule(src.File("ws.ZBK"), book), Options(out.Path()));
    ASSERT_TRUE(r.Created()) << r.Message;
    EXPECT_FALSE(r.IsCommentary);
    EXPECT_EQ(r.Entries, 3);
    EXPECT_EQ(r.VerseLinks, 1);
    TZBDictionaryModule b(out.File("WS.zb5book"));
    EXPECT_EQ(b.ModuleCode(), "USER");
    EXPECT_EQ(b.Origin(), TModuleOrigin::User);
    EXPECT_EQ(b.InfoText(), "User module converted from Karvelindorax 4 on 1/2/2026 3:04:05 PM.");
    EXPECT_EQ(b.EntryTitles(), (std::vector<std::string>{"Abba", "Love", "Zeal"}));
    EXPECT_EQ(b.GetEntryText(2), "Zeal, see " + Link(1, 3) + "\r\nsecond line\r\n");
    EXPECT_EQ(b.GetEntryText(1), "");
    EXPECT_EQ(b.GetVerseEntries(1), TEntryIndexArray{2});

    TOldModule cmt;
    cmt.Commentary = true;
    cmt.Title = "Old Comments";
    cmt.Abbreviation = "OC";
    cmt.Entries.assign(31102, std::nullopt);
    cmt.Entries[0] = "First " + OldVerseLink({{23146, 0}});
    cmt.Entries[31101] = "Last";
    r = Import4xModule(WriteOldModule(src.File("oc.zbc"), cmt), Options(out.Path()));
    ASSERT_TRUE(r.Created()) << r.Message;
    TZBCommentaryModule c(out.File("OC.zb5cmty"));
    EXPECT_EQ(c.EntryTitles(), (std::vector<std::string>{"Ge 1:1", "Re 22:21"}));
    EXPECT_EQ(c.GetEntryText(0), "First " + Link(23146) + "\r\n");
    EXPECT_EQ(c.GetVerseEntries(23145), TEntryIndexArray{0});

    TOldModule empty;
    empty.Abbreviation = "EMP";
    r = Import4xModule(WriteOldModule(src.File("e.zbk"), empty), Options(out.Path()));
    ASSERT_TRUE(r.Created()) << r.Message;
    EXPECT_EQ(TZBDictionaryModule(out.File("EMP.zb5book")).EntryCount(), 0);

    TOldModule notUser = book;
    notUser.UserFlag = 0;
    r = Import4xModule(WriteOldModule(src.File("nu.zbk"), notUser), Options(out.Path(), "x", "NU"));
    EXPECT_EQ(r.Message, "WS is not a user module. Only user modules can be converted.");
}

TEST(LegacyImport, DamagedEntryIsLeftOutAndNamed) {
    TempDir src, out;
    TOldModule book;
    book.Abbreviation = "DB";
    book.Entries = {std::string("good"), std::string("will be damaged"), std::string("fine")};
    book.Titles = {"A", "B", "C"};
    std::string bytes = OldModuleBytes(book);
    // The second entry's stream: its first byte after the length field.
    const size_t second = 111 + 2 + (static_cast<uint8_t>(bytes[111]) | (static_cast<uint8_t>(bytes[112]) << 8));
    bytes[second + 2] ^= 0x55;
    bytes[second + 3] ^= 0x55;
    WriteBytes(src.File("db.zbk"), bytes);
    auto r = Import4xModule(src.File("db.zbk"), Options(out.Path()));
    ASSERT_TRUE(r.Created()) << r.Message;
    EXPECT_EQ(r.Entries, 2);
    ASSERT_EQ(r.Unread.size(), 1u);
    EXPECT_EQ(r.Unread[0].rfind("B (The entry text is damaged", 0), 0u) << r.Unread[0];
    EXPECT_EQ(TZBDictionaryModule(r.FileName).EntryTitles(), (std::vector<std::string>{"A", "C"}));
}

TEST(LegacyImport, NamesAreCheckedAndNothingIsOverwritten) {
    TempDir out;
    WriteBytes(out.File("gn.ZB5CMTY"), "precious");
    EXPECT_EQ(CheckImportNames("Genesis", "GN", {}, out.Path(), true),
              "A file named gn.ZB5CMTY already exists in the user module folder. Please specify a different "
              "abbreviation.");
    EXPECT_EQ(CheckImportNames("Genesis", "GN", {}, out.Path(), false), "");
    EXPECT_EQ(CheckImportNames("kjv", "A.B", {"KJV"}, out.Path(), true),
              "A module with the title or abbreviation kjv already exists. Please specify a different title.\n\n"
              "Abbreviations may not contain spaces or the following characters: ?*<>:\"/\\|.,&");
    EXPECT_EQ(CheckImportNames("", "", {}, out.Path(), true), "Please specify a title.\n\nPlease specify an abbreviation.");

    TempDir src;
    const std::string index = WriteNoteSet(src.Path(), "Genesis Notes", {{1, "x"}});
    auto r = Import3xNoteSet(index, Options(out.Path()));
    EXPECT_EQ(r.Status, TLegacyImportResult::TStatus::Failed);
    EXPECT_NE(r.Message.find("already exists in the user module folder"), std::string::npos);
    EXPECT_EQ(ReadBytes(out.File("gn.ZB5CMTY")), "precious");
    EXPECT_EQ(FolderListing(out.Path()), std::vector<std::string>{"gn.ZB5CMTY"});

    auto cancel = Options(out.Path());
    cancel.AskNames = [](TImportNames&) { return false; };
    EXPECT_EQ(Import3xNoteSet(index, cancel).Status, TLegacyImportResult::TStatus::Cancelled);
}

TEST(LegacyImport, StartFolders) {
    TempDir home;
    EXPECT_EQ(ImportStartFolder(true, home.Path(), "/docs"), "/docs");
    EXPECT_EQ(ImportStartFolder(false, home.Path(), "/docs"), "/docs");
    const std::string programs = home.Path() + "/.wine/drive_c/Program Files/";
    fs::create_directories(programs + "Karvelindorax");
    fs::create_directories(programs + "Karvelindorax97");
    fs::create_directories(programs + "Karvelindorax 4/User");
    EXPECT_EQ(ImportStartFolder(true, home.Path(), "/docs"), programs + "Karvelindorax97");
    EXPECT_EQ(ImportStartFolder(false, home.Path(), "/docs"), programs + "Karvelindorax 4/User");
}

TEST(LegacyImport, StopAtAnyPointLeavesNothing) {
    TempDir src;
    std::map<int, std::string> notes;
    for (int v = 1; v <= 400; ++v) notes[v * 7] = "Note " + std::to_string(v) + " with #Ge 1:1 in it";
    const std::string index = WriteNoteSet(src.Path(), "Many", notes);
    // Count the stop checks of a whole run, then stop at several of them.
    int checks = 0;
    {
        TempDir out;
        auto o = Options(out.Path());
        o.StopRequested = [&] { ++checks; return false; };
        ASSERT_TRUE(Import3xNoteSet(index, o).Created());
    }
    ASSERT_GT(checks, 800);  // the notes, then the builder's entries
    for (int stopAt : {1, 2, 200, 401, 402, 600, checks}) {
        TempDir out;
        auto o = Options(out.Path());
        int n = 0;
        o.StopRequested = [&] { return ++n >= stopAt; };
        auto r = Import3xNoteSet(index, o);
        EXPECT_EQ(r.Status, TLegacyImportResult::TStatus::Stopped) << stopAt;
        EXPECT_EQ(r.Message, "Import stopped. Nothing was created.");
        EXPECT_TRUE(FolderListing(out.Path()).empty()) << stopAt;
    }
}

}  // namespace
}  // namespace kvx::test
