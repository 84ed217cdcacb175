// kvx import and kvx english-strongs against the default library (skipped where it is
// not built): the lines they print, their refusals and what they leave on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fixtures.h"
#include "tests/support/legacy_fixtures.h"
#include "tests/tools/run_kvx.h"

namespace kvx::test {
namespace {

class KvxLegacy : public ::testing::Test {
protected:
    void SetUp() override {
        library_ = DefaultLibraryFolder({"Modules/KJV.zb5bible", "stgdat.zb4", "pmap.dat"});
        if (library_.empty()) GTEST_SKIP() << "the default library is not built";
    }
    std::string library_;
};

TEST_F(KvxLegacy, ImportsANoteSetAndAUserBook) {
    TempDir src, out;
    const std::string index = WriteNoteSet(src.Path(), "Study Notes", {{1, "See #Joh 3:16."}, {2, "plain"}});
    KvxResult r = RunKvx({"import", index, out.Path(), "--library", library_});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "title: Study Notes\nabbreviation: SN\nkind: commentary\nentries: 2\nverse-links: 1\nunread: 0\n"
                     "file: " + out.File("SN.zb5cmty") + "\n");
    // A second import finds the names in use: the dialog's defaults stay empty.
    r = RunKvx({"import", index, out.Path(), "--library", library_});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Please specify a title.\n\nPlease specify an abbreviation.\n");
    // A file of that name that the library could not open still blocks the name.
    TempDir other;
    WriteBytes(other.File("sn.ZB5CMTY"), "not a module");
    r = RunKvx({"import", index, other.Path(), "--library", library_});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "A file named sn.ZB5CMTY already exists in the user module folder. Please specify a different "
                     "abbreviation.\n");
    EXPECT_EQ(ReadBytes(other.File("sn.ZB5CMTY")), "not a module");
    // A name of the library clashes too.
    r = RunKvx({"import", index, other.Path(), "--library", library_, "--abbreviation", "kjv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "A module with the title or abbreviation kjv already exists. Please specify a different "
                     "abbreviation.\n");

    TOldModule book;
    book.Title = "Topics";
    book.Abbreviation = "TOP";
    book.Entries = {std::string("first " + OldVerseLink({{1, 0}})), std::string("second")};
    book.Titles = {"Beta", "Alpha"};
    r = RunKvx({"import", WriteOldModule(src.File("top.ZBK"), book), out.Path(), "--library", library_, "--title",
                "My Topics"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "title: My Topics\nabbreviation: TOP\nkind: book\nentries: 2\nverse-links: 1\nunread: 0\n"
                     "file: " + out.File("TOP.zb5book") + "\n");

    r = RunKvx({"import", src.File("missing.nmi"), out.Path(), "--library", library_});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Unable to open note set: " + src.File("missing.nmi") + " not found\n");
}

TEST_F(KvxLegacy, EnglishStrongs) {
    KvxResult r = RunKvx({"english-strongs", "--library", library_, "wept"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("H1058\tb\u00e2k\u00e2h\t57\n\tALSO WEPT\t1\tNu 11:4\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\n\tAND WEPT\t28\tGe 21:16,Ge 27:38,"), std::string::npos);
    EXPECT_NE(r.out.find(",1Sa 30:4 ...\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nG1145\tdakr\u00fd\u014d\t1\n\tWEPT\t1\tJoh 11:35\n"), std::string::npos);

    r = RunKvx({"english-strongs", "--library", library_, "--ot", "jesus"});
    EXPECT_EQ(r.out, "No results found in the Old Testament.\n");
    r = RunKvx({"english-strongs", "--library", library_, "the"});
    EXPECT_EQ(r.out.rfind("Results truncated. Try a less common word or limit your search to one Testament.\n", 0), 0u);
    r = RunKvx({"english-strongs", "--library", library_, "--html", "wept"});
    EXPECT_EQ(r.out.rfind("<ul>\n<p><li><a href=\"stgsrch:H1058\"><b>H1058</b></a> <i>b\u00e2k\u00e2h</i> (57)<br>", 0),
              0u);

    struct Refusal {
        std::string word, message;
    };
    for (const auto& c : std::vector<Refusal>{{"two words", "Please enter a single word to index.\n"},
                                              {"Qwzx", "\"qwzx\" not found in the KJV.\n"}}) {
        r = RunKvx({"english-strongs", "--library", library_, c.word});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace kvx::test
