// User modules: creation, the entry operations with their checks, renaming, and
// that every change lands whole or not at all, also when the process dies or the
// disk fills part-way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <filesystem>
#include <random>

#include "modules/user_module.h"
#include "platform/exception.h"
#include "refs/parse_refs.h"
#include "tests/modules/resource_fixtures.h"

namespace kvx {
namespace {

namespace fs = std::filesystem;
using test::ReferenceBible;

std::string Raised(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing raised)";
}

std::unique_ptr<TZBDictionaryModule> NewBook(const test::TempDir& dir, const std::string& abbreviation = "MyNotes") {
    EXPECT_TRUE(CreateUserBook("My Notes", abbreviation, dir.Path(), ReferenceBible()));
    return OpenResourceModule(dir.File(abbreviation + ".zb5book"));
}

std::unique_ptr<TZBDictionaryModule> NewCommentary(const test::TempDir& dir) {
    EXPECT_TRUE(CreateUserCommentary("My Comments", "MyCmt", dir.Path(), ReferenceBible()));
    return OpenResourceModule(dir.File("MyCmt.zb5cmty"));
}

// Every entry as "title=text", in entry order; a commentary lists its comments.
std::vector<std::string> Contents(const TZBDictionaryModule& module) {
    std::vector<std::string> out;
    for (int e = 0; e < module.EntryCount(); ++e) {
        if (module.IsCommentary()) {
            if (static_cast<const TZBCommentaryModule&>(module).EntryHasText(e))
                out.push_back(std::to_string(e) + "=" + module.GetEntryText(e));
        } else {
            out.push_back(module.EntryTitles()[static_cast<size_t>(e)] + "=" + module.GetEntryText(e));
        }
    }
    return out;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(UserModule, CreatedEmptyAndNeverOverAnExistingFile) {
    test::TempDir dir;
    auto book = NewBook(dir);
    EXPECT_EQ(book->EntryCount(), 0);
    EXPECT_FALSE(book->ReadOnly());
    EXPECT_EQ(book->ModuleCode(), "USERMOD");
    EXPECT_EQ(book->InfoText().rfind("User editable module created ", 0), 0u);
    EXPECT_EQ(book->FindEntry("x"), -1);
    auto commentary = NewCommentary(dir);
    EXPECT_EQ(commentary->EntryCount(), kStandardVerseCount);
    EXPECT_TRUE(commentary->IsCommentary());

    // A file of that name, even one no reader accepts, is kept.
    test::WriteBytes(dir.File("Damaged.zb5book"), "not a module");
    EXPECT_FALSE(CreateUserBook("Other", "Damaged", dir.Path(), ReferenceBible()));
    EXPECT_EQ(test::ReadBytes(dir.File("Damaged.zb5book")), "not a module");
    EXPECT_FALSE(CreateUserBook("Again", "MyNotes", dir.Path(), ReferenceBible()));
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"Damaged.zb5book", "MyCmt.zb5cmty", "MyNotes.zb5book"}));
}

TEST(UserModule, BookEntriesAreAddedSortedRenamedSavedAndDeleted) {
    test::TempDir dir;
    auto book = NewBook(dir);
    const TZBBibleModule& bible = ReferenceBible();
    ASSERT_TRUE(AddEntry(*book, "Abraham", bible));
    EXPECT_EQ(Contents(*book), (std::vector<std::string>{"Abraham="}));
    ASSERT_TRUE(AddEntry(*book, "Aaron", bible));
    EXPECT_EQ(Contents(*book), (std::vector<std::string>{"Aaron=", "Abraham="}));
    EXPECT_EQ(book->InfoText().rfind("User module last edited ", 0), 0u);
    // An empty title is accepted and sorts first.
    ASSERT_TRUE(AddEntry(*book, "", bible));
    EXPECT_EQ(Contents(*book), (std::vector<std::string>{"=", "Aaron=", "Abraham="}));

    // A text without a final line break gets CR LF; a typed reference becomes a link.
    ASSERT_TRUE(SaveEntry(*book, "Father of <scripref>Ge 17:5</scripref>", 2, bible));
    const std::string abraham = "Father of " + MakeVerseLink({{bible.VerseNumber(1, 17, 5), bible.VerseNumber(1, 17, 5)}}, bible) + "\r\n";
    EXPECT_EQ(book->GetEntryText(2), abraham);
    EXPECT_EQ(book->GetVerseEntries(bible.VerseNumber(1, 17, 5) - 1), (TEntryIndexArray{2}));
    ASSERT_TRUE(SaveEntry(*book, "Two\r\nlines\n", 1, bible));
    EXPECT_EQ(book->GetEntryText(1), "Two\r\nlines\r\n");

    // Renaming re-sorts; the text goes with the title.
    ASSERT_TRUE(RenameEntry(*book, 2, "Abe", bible));
    EXPECT_EQ(Contents(*book), (std::vector<std::string>{"=", "Aaron=Two\r\nlines\r\n", "Abe=" + abraham}));
    ASSERT_TRUE(DeleteEntry(*book, 0, bible));
    EXPECT_EQ(Contents(*book), (std::vector<std::string>{"Aaron=Two\r\nlines\r\n", "Abe=" + abraham}));
    // Nothing is left in the module folder but the module.
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"MyNotes.zb5book"}));
    // Another reader of the file sees what this one sees.
    EXPECT_EQ(Contents(*OpenResourceModule(book->FileName())), Contents(*book));
}

TEST(UserModule, CommentsAreSavedAndEmptiedAway) {
    test::TempDir dir;
    auto commentary = NewCommentary(dir);
    const TZBBibleModule& bible = ReferenceBible();
    const int john = bible.VerseNumber(43, 3, 16) - 1;
    const int genesis = 0;
    ASSERT_TRUE(SaveEntry(*commentary, "God so loved", john, &bible));
    ASSERT_TRUE(SaveEntry(*commentary, "In the beginning", genesis, &bible));
    EXPECT_EQ(Contents(*commentary), (std::vector<std::string>{"0=In the beginning\r\n",
                                                                std::to_string(john) + "=God so loved\r\n"}));
    EXPECT_EQ(commentary->EntryTitles(), (std::vector<std::string>{"Ge 1:1", "Joh 3:16"}));
    // Emptied: removed. Empty on a verse without comment: the same comments.
    ASSERT_TRUE(SaveEntry(*commentary, "", genesis, &bible));
    ASSERT_TRUE(SaveEntry(*commentary, "", 5, &bible));
    EXPECT_EQ(Contents(*commentary), (std::vector<std::string>{std::to_string(john) + "=God so loved\r\n"}));
    EXPECT_EQ(Raised([&] { SaveEntry(*commentary, "x", 0, nullptr); }),
              "Commentary module update requires Bible object");
}

// Saving one entry takes the other entries over from the file; the result must be
// the file a full rebuild writes, build time and hash aside.
TEST(UserModule, SavingOneEntryWritesWhatAFullRebuildWrites) {
    test::TempDir dir;
    const TZBBibleModule& bible = ReferenceBible();
    auto commentary = NewCommentary(dir);
    auto book = NewBook(dir);
    TResourceEntryList comments;
    for (int v : {1, 2, 5, 100, 23146, 31102})
        comments.push_back({bible.VerseReference(v), std::vector<std::string>{
                                                         "Words shared and own" + std::to_string(v),
                                                         "See <scripref>Ge 1:" + std::to_string(v % 30 + 1) + "</scripref>"}});
    ASSERT_TRUE(Rebuild(*commentary, comments, &bible));
    TResourceEntryList entries;
    for (const char* title : {"Aaron", "Abraham", "Moses", "Zion"})
        entries.push_back({title, std::vector<std::string>{std::string("About ") + title + " and <scripref>Ex 3:14</scripref>"}});
    entries.push_back({"Empty", std::nullopt});
    ASSERT_TRUE(Rebuild(*book, entries, &bible));

    // The full rebuild's bytes for the same change and information text.
    auto full = [&](TZBDictionaryModule& module, int entry, const std::string& text) {
        TResourceModuleSource source;
        source.IsCommentary = module.IsCommentary();
        source.ModuleName = module.ModuleName();
        source.Abbreviation = module.Abbreviation();
        source.ModuleCode = module.ModuleCode();
        source.InfoText = "info";
        source.Seed = kUserModuleSeed;
        source.Entries = UserModuleEntries(module, &bible);
        if (module.IsCommentary()) {
            std::erase_if(source.Entries, [&](const TResourceEntrySource& e) {
                int32_t stop = 0;
                TVerseRangeList ranges;
                ParseRefs(e.Title, bible, stop, ranges);
                return ranges[0].First == entry + 1;
            });
            source.Entries.push_back({bible.VerseReference(entry + 1), SplitTextLines(text)});
        } else {
            source.Entries[static_cast<size_t>(entry)].Lines = SplitTextLines(text);
        }
        TResourceSlotList slots = PlaceResourceEntries(source, bible);
        const TResourceIndex index = IndexResourceEntries(slots, source.IsCommentary, bible);
        return LayOutResourceModule(source, slots, index);
    };
    auto withoutStamp = [](std::string bytes) {
        std::fill(bytes.begin(), bytes.begin() + 200, '\0');
        std::fill(bytes.begin() + 511, bytes.begin() + 515, '\0');
        return bytes;
    };
    struct Case {
        TZBDictionaryModule* module;
        int entry;
        std::string text;
    };
    const std::vector<Case> cases = {
        {commentary.get(), 1, "New words only here, <scripref>Joh 3:16</scripref>\r\nsecond line"},
        {commentary.get(), 4, "On a verse without comment"},
        {commentary.get(), 99, ""},
        {commentary.get(), 0, "  \r\n "},
        {commentary.get(), 31101, "Words shared and own2"},
        {book.get(), 2, "Moses text <b>changed</b> with <scripref>Ro 5:8</scripref>"},
        {book.get(), 1, ""},
        {book.get(), 0, "Zzz words sorting last and first Aaa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module->Abbreviation() + " " + std::to_string(c.entry));
        const std::string quick = ChangedEntryBytes(*c.module, c.entry, c.text, bible, "info");
        EXPECT_TRUE(withoutStamp(quick) == withoutStamp(full(*c.module, c.entry, c.text)));
    }
    // And through the save itself.
    ASSERT_TRUE(SaveEntry(*commentary, "Changed <scripref>Ro 5:8</scripref>", 1, &bible));
    EXPECT_EQ(commentary->GetVerseEntries(bible.VerseNumber(45, 5, 8) - 1), (TEntryIndexArray{1}));
    TEntryIndexArray found;
    TZBSearchKeysData keys;
    commentary->SearchEntries("Changed", 0, found, -1, -1, keys);
    EXPECT_EQ(found, (TEntryIndexArray{1}));
}

TEST(UserModule, ChecksComeFirstInTheirOrder) {
    test::TempDir dir;
    auto book = NewBook(dir);
    auto commentary = NewCommentary(dir);
    const TZBBibleModule& bible = ReferenceBible();
    test::TempDir other;
    auto publisher = OpenResourceModule(
        test::BuildBook(other, {test::Entry("A", {"a"})}, {.Abbreviation = "PUB", .Seed = kPublisherSeed}));
    const std::string bookBytes = test::ReadBytes(book->FileName());

    struct Case {
        std::function<bool()> action;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[&] { return AddEntry(*publisher, "x", bible); }, "Attempt to alter read-only module"},
        {[&] { return DeleteEntry(*publisher, 0, bible); }, "Attempt to alter read-only module"},
        {[&] { return RenameEntry(*publisher, 0, "b", bible); }, "Attempt to alter read-only module"},
        {[&] { return SaveEntry(*publisher, "t", 0, bible); }, "Attempt to alter read-only module"},
        {[&] { return SaveEntry(*publisher, "t", 0, &bible); }, "Attempt to alter read-only module"},
        {[&] { return AddEntry(*commentary, "x", bible); }, "New entry explicitly created for Commentary module"},
        {[&] { return DeleteEntry(*commentary, 0, bible); }, "Wrong DeleteEntry called for Commentary module"},
        {[&] { return RenameEntry(*commentary, 0, "b", bible); }, "RenameEntry called for Commentary module"},
        {[&] { return SaveEntry(*commentary, "t", 0, bible); }, "Wrong SaveEntry method called for Commentary module"},
        {[&] { return SaveEntry(*book, "t", 0, &bible); }, "Wrong SaveEntry method called for Book module"},
        {[&] { return DeleteEntry(*book, -1, bible); }, "Entry index out of range"},
        {[&] { return DeleteEntry(*book, 0, bible); }, "Entry index out of range"},
        {[&] { return RenameEntry(*book, 0, "b", bible); }, "Entry index out of range"},
        {[&] { return SaveEntry(*commentary, "t", kStandardVerseCount, &bible); }, "Entry index out of range"},
        {[&] { return SaveEntry(*commentary, "t", -1, &bible); }, "Entry index out of range"},
    };
    for (const Case& c : cases) EXPECT_EQ(Raised([&] { c.action(); }), c.message) << c.message;
    EXPECT_EQ(test::ReadBytes(book->FileName()), bookBytes);
}

TEST(UserModule, ADamagedEntryElsewhereWritesNothing) {
    test::TempDir dir;
    auto book = NewBook(dir);
    const TZBBibleModule& bible = ReferenceBible();
    ASSERT_TRUE(AddEntry(*book, "A", bible));
    ASSERT_TRUE(AddEntry(*book, "B", bible));
    ASSERT_TRUE(SaveEntry(*book, "some text to spoil", 0, bible));
    // Spoil entry 0's compressed stream (its descriptor stays valid).
    std::string bytes = test::ReadBytes(book->FileName());
    const TBlockDescriptor d = TBlockDescriptor::DecodeFrom(
        reinterpret_cast<const uint8_t*>(bytes.data()) + 515);
    for (uint32_t i = 2; i < d.StoredLength; ++i) bytes[d.Offset + i] = '\x55';
    test::WriteBytes(book->FileName(), bytes);
    book->Reopen(book->FileName());
    EXPECT_NE(Raised([&] { SaveEntry(*book, "new", 1, bible); }), "(nothing raised)");
    EXPECT_EQ(test::ReadBytes(book->FileName()), bytes);
}

TEST(UserModule, RenamingTheModule) {
    test::TempDir dir;
    auto book = NewBook(dir);
    const TZBBibleModule& bible = ReferenceBible();
    ASSERT_TRUE(AddEntry(*book, "Kept", bible));
    const std::string before = test::ReadBytes(book->FileName());
    ASSERT_TRUE(SetNameAndAbbreviation(*book, "My Notes", "MyNotes"));
    EXPECT_EQ(test::ReadBytes(book->FileName()), before);

    ASSERT_TRUE(SetNameAndAbbreviation(*book, "Renamed Notes", "RN"));
    EXPECT_EQ(book->FileName(), dir.File("RN.zb5book"));
    EXPECT_EQ(book->ModuleName(), "Renamed Notes");
    EXPECT_EQ(book->Abbreviation(), "RN");
    EXPECT_FALSE(book->ReadOnly());
    EXPECT_EQ(Contents(*book), (std::vector<std::string>{"Kept="}));
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"RN.zb5book"}));

    // A file of the new name is never replaced.
    test::WriteBytes(dir.File("Taken.zb5book"), "damaged");
    EXPECT_FALSE(SetNameAndAbbreviation(*book, "Other", "Taken"));
    EXPECT_EQ(test::ReadBytes(dir.File("Taken.zb5book")), "damaged");
    EXPECT_EQ(book->Abbreviation(), "RN");
    EXPECT_EQ(Contents(*book), (std::vector<std::string>{"Kept="}));
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"RN.zb5book", "Taken.zb5book"}));

    test::TempDir other;
    auto publisher = OpenResourceModule(test::BuildBook(other, {}, {.Abbreviation = "PUB", .Seed = kPublisherSeed}));
    EXPECT_FALSE(SetNameAndAbbreviation(*publisher, "X", "Y"));
}

TEST(UserModule, NoWorkFolderKeepsTheModule) {
    test::TempDir dir;
    auto book = NewBook(dir);
    const TZBBibleModule& bible = ReferenceBible();
    ASSERT_TRUE(AddEntry(*book, "A", bible));
    const std::string before = test::ReadBytes(book->FileName());
    // A file where the work folder belongs: it cannot be made.
    test::WriteBytes(dir.File("Temp"), "");
    EXPECT_FALSE(SaveEntry(*book, "text", 0, bible));
    EXPECT_FALSE(AddEntry(*book, "B", bible));
    EXPECT_FALSE(SetNameAndAbbreviation(*book, "N", "NN"));
    EXPECT_EQ(test::ReadBytes(book->FileName()), before);
    EXPECT_EQ(Contents(*book), (std::vector<std::string>{"A="}));
    fs::remove(dir.File("Temp"));
    // Leftovers of an earlier rebuild are cleared; the next save succeeds.
    fs::create_directory(dir.File("Temp"));
    test::WriteBytes(dir.File("Temp/MyNotes.zb5book.Ab12Cd"), "partial");
    EXPECT_TRUE(SaveEntry(*book, "text", 0, bible));
    EXPECT_EQ(Contents(*book), (std::vector<std::string>{"A=text\r\n"}));
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"MyNotes.zb5book"}));
}

TEST(UserModule, AFullDiskKeepsTheOldFile) {
    test::TempDir dir;
    auto book = NewBook(dir);
    const TZBBibleModule& bible = ReferenceBible();
    ASSERT_TRUE(AddEntry(*book, "A", bible));
    const std::string before = test::ReadBytes(book->FileName());
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = before.size() / 2;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string big(before.size(), 'x');
    for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
    const bool saved1 = SaveEntry(*book, big + " more words to make it larger than the limit", 0, bible);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved1);
    EXPECT_EQ(test::ReadBytes(book->FileName()), before);
    EXPECT_EQ(Contents(*book), (std::vector<std::string>{"A="}));
    EXPECT_TRUE(SaveEntry(*book, "fits", 0, bible));
}

// Killing the process in the middle of a change. The old or the new module is there,
// whole, and is the only module in the folder; the next change succeeds.
class KilledChange : public testing::Test {
protected:
    // Runs change in a child, which dies as kill decides; returns after it died.
    static void RunChild(const std::function<void()>& change, const std::function<void()>& arm) {
        const pid_t child = fork();
        if (child == 0) {
            arm();
            change();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }

    // Exactly one module file beside at most a work folder, opening with entries that
    // are one of the expected sets.
    static std::unique_ptr<TZBDictionaryModule> CheckFolder(const std::string& folder,
                                                            const std::vector<std::vector<std::string>>& sets) {
        std::vector<std::string> modules;
        for (const std::string& name : FilesIn(folder))
            if (name != "Temp") modules.push_back(name);
        EXPECT_EQ(modules.size(), 1u);
        if (modules.size() != 1) return nullptr;
        auto module = OpenResourceModule(folder + "/" + modules[0]);
        EXPECT_NE(std::find(sets.begin(), sets.end(), Contents(*module)), sets.end()) << modules[0];
        return module;
    }
};

TEST_F(KilledChange, StoppedAfterEveryStepOfARebuildOrRename) {
    const TZBBibleModule& bible = ReferenceBible();
    struct Change {
        std::string name;
        std::function<void(TZBDictionaryModule&)> run;
        std::vector<std::string> after;
    };
    const std::vector<std::string> before = {"A=a\r\n", "B="};
    const std::vector<Change> changes = {
        {"save", [&](TZBDictionaryModule& m) { SaveEntry(m, "b", 1, bible); }, {"A=a\r\n", "B=b\r\n"}},
        {"add", [&](TZBDictionaryModule& m) { AddEntry(m, "C", bible); }, {"A=a\r\n", "B=", "C="}},
        {"rename", [&](TZBDictionaryModule& m) { RenameEntry(m, 0, "Z", bible); }, {"B=", "Z=a\r\n"}},
        {"delete", [&](TZBDictionaryModule& m) { DeleteEntry(m, 0, bible); }, {"B="}},
        {"name", [&](TZBDictionaryModule& m) { SetNameAndAbbreviation(m, "New", "NEW"); }, before},
    };
    for (const Change& change : changes) {
        for (const char* step : {"built", "checked", "moved", "replaced", "synced", "reopened"}) {
            test::TempDir dir;
            auto book = NewBook(dir, "BK");
            ASSERT_TRUE(AddEntry(*book, "A", bible));
            ASSERT_TRUE(AddEntry(*book, "B", bible));
            ASSERT_TRUE(SaveEntry(*book, "a", 0, bible));
            RunChild([&] { change.run(*book); },
                     [&] {
                         SetUserModuleStepHook([step](const char* reached) {
                             if (std::string(reached) == step) _exit(3);
                         });
                     });
            SCOPED_TRACE(change.name + " stopped after " + step);
            auto module = CheckFolder(dir.Path(), {before, change.after});
            ASSERT_TRUE(module);
            std::vector<std::string> next = Contents(*module);
            next[0] = next[0].substr(0, next[0].find('=') + 1) + "next\r\n";
            EXPECT_TRUE(SaveEntry(*module, "next", 0, bible));
            CheckFolder(dir.Path(), {next});
        }
    }
}

TEST_F(KilledChange, KilledAtRandomTimesOfALargeCommentaryRebuild) {
    const TZBBibleModule& bible = ReferenceBible();
    test::TempDir dir;
    auto commentary = NewCommentary(dir);
    // About 5 MB of comments, every verse one of a few hundred bytes.
    TResourceEntryList entries;
    std::mt19937 random(11);
    for (int v = 1; v <= kStandardVerseCount; ++v) {
        std::string line = "Comment " + std::to_string(v) + ":";
        for (int w = 0; w < 25; ++w) line += " w" + std::to_string(random() % 5000);
        entries.push_back({bible.VerseReference(v), std::vector<std::string>{line}});
    }
    ASSERT_TRUE(Rebuild(*commentary, entries, &bible));
    const std::vector<std::string> old = Contents(*commentary);

    // Kills fall anywhere in the time one save takes here, and a little after it.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveEntry(*commentary, entries[0].Lines->front(), 0, &bible));
    const auto saveMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - start).count();
    const int rounds = 200;
    std::mt19937 timing(5);
    int newSeen = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::string comment = "Round " + std::to_string(round);
        const pid_t child = fork();
        if (child == 0) {
            SaveEntry(*commentary, comment, 0, &bible);
            _exit(0);
        }
        usleep(static_cast<useconds_t>(timing() % static_cast<uint64_t>(saveMicros * 6 / 5 + 1)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        commentary->Reopen(commentary->FileName());
        std::vector<std::string> now = Contents(*commentary);
        std::vector<std::string> changed(now);
        if (now != old) {
            ++newSeen;
            // The new set is the old one with verse 1's comment replaced.
            ASSERT_EQ(now.size(), old.size());
            EXPECT_EQ(std::vector<std::string>(now.begin() + 1, now.end()),
                      std::vector<std::string>(old.begin() + 1, old.end()));
            EXPECT_EQ(now[0], "0=" + comment + "\r\n");
            // Put the old comment back for the next round.
            ASSERT_TRUE(SaveEntry(*commentary, entries[0].Lines->front(), 0, &bible));
            ASSERT_EQ(Contents(*commentary), old);
        }
        std::vector<std::string> modules;
        for (const std::string& name : FilesIn(dir.Path()))
            if (name != "Temp") modules.push_back(name);
        ASSERT_EQ(modules, (std::vector<std::string>{"MyCmt.zb5cmty"}));
    }
    // The kills fell both before and after the swap.
    EXPECT_GT(newSeen, 0);
    EXPECT_LT(newSeen, rounds);
}

}  // namespace
}  // namespace kvx
