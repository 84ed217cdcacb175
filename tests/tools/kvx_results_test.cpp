// kvx results and kvx verse-guide as a user runs them: on the test library (its folder
// seen as a library's "Modules") for the tree, chooser, footer and snippets of several
// module kinds, and on a library whose Bible has 101 hits for the paging.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/exception.h"
#include "tests/library/view_library.h"
#include "tests/support/fixtures.h"
#include "tests/tools/run_kvx.h"

namespace kvx {
namespace {

using test::RunKvx;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

std::vector<std::string> LinesStarting(const std::string& text, const std::string& kind) {
    std::vector<std::string> out;
    for (const std::string& line : Lines(text))
        if (line.starts_with(kind + "\t")) out.push_back(line.substr(kind.size() + 1));
    return out;
}

class KvxResults : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new test::TempDir;
        std::filesystem::create_directory_symlink(test::ViewLibraryFolder(), dir_->File("Modules"));
        paged_ = new test::TempDir;
        std::filesystem::create_directory(paged_->File("Modules"));
        TBibleModuleSource source = test::StandardBibleSource("KJV");
        source.ModuleName = "Paged Bible";
        for (int v = 1; v <= 101; ++v) source.Verses[static_cast<size_t>(v - 1)] = Format("Verse %d has grace", v);
        source.Verses[0] = "Grace at the start of a verse that goes on for well over fifty more characters.";
        WriteBibleModule(source, paged_->File("Modules/KJV.zb5bible"));
    }
    static void TearDownTestSuite() {
        delete dir_;
        delete paged_;
    }
    static inline test::TempDir* dir_ = nullptr;
    static inline test::TempDir* paged_ = nullptr;
};

TEST_F(KvxResults, ListsTheTreeChooserFooterAndSnippetsOfTheFirstEntry) {
    const auto r = RunKvx({"results", "--library", dir_->Path(), "--modules", "KJV,TSK,Easton", "beginning"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "status\t2 matching entries.\tbeginning");
    EXPECT_EQ(LinesStarting(r.out, "node"),
              (std::vector<std::string>{"Bibles", "  KJV (1)", "Commentaries", "  TSK (1)"}));
    EXPECT_EQ(LinesStarting(r.out, "chooser"), std::vector<std::string>{"1 - 1 (Ge 1:1 - Ge 1:1)"});
    EXPECT_EQ(LinesStarting(r.out, "footer"), std::vector<std::string>{"Showing all 1 results in King James Version."});
    // The Strong's markers are gone from the snippet; the hit is marked.
    EXPECT_EQ(LinesStarting(r.out, "result"),
              std::vector<std::string>{"Ge 1:1\tloadentry:1\tIn the [[beginning]] God created the heaven and the earth."});

    // The commentary's entry: a verse heading, its entry as the verse number.
    const auto c = RunKvx({"results", "--library", dir_->Path(), "--modules", "KJV,TSK", "--entry", "TSK", "beginning"});
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(LinesStarting(c.out, "result"), std::vector<std::string>{"Ge 1:1\tloadentry:1\tThe [[beginning]]."});
}

TEST_F(KvxResults, OneHundredAndOneResultsPageByHundreds) {
    const auto r = RunKvx({"results", "--library", paged_->Path(), "--modules", "KJV", "grace"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(LinesStarting(r.out, "status"), std::vector<std::string>{"101 matching entries.\tgrace"});
    // One entry: the tree still lists it, the panel hides it.
    EXPECT_EQ(LinesStarting(r.out, "node"), (std::vector<std::string>{"Bibles", "  KJV (101)"}));
    EXPECT_EQ(LinesStarting(r.out, "chooser"),
              (std::vector<std::string>{"1 - 100 (Ge 1:1 - Ge 4:20)", "101 - 101 (Ge 4:21 - Ge 4:21)"}));
    EXPECT_EQ(LinesStarting(r.out, "footer"),
              std::vector<std::string>{"Showing results 1 - 100 of 101 in Paged Bible. Next 1"});
    const auto results = LinesStarting(r.out, "result");
    ASSERT_EQ(results.size(), 100u);
    // A hit at the start: no leading "...", a trailing one.
    EXPECT_EQ(results[0], "Ge 1:1\tloadentry:1\t[[Grace]] at the start of a verse that goes on for well ove...");
    // A hit that ends the verse is closed.
    EXPECT_EQ(results[1], "Ge 1:2\tloadentry:2\tVerse 2 has [[grace]]");

    const auto second = RunKvx({"results", "--library", paged_->Path(), "--modules", "KJV", "--page", "2", "grace"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(LinesStarting(second.out, "footer"),
              std::vector<std::string>{"Showing results 101 - 101 of 101 in Paged Bible. Previous 100 "});
    EXPECT_EQ(LinesStarting(second.out, "result"), std::vector<std::string>{"Ge 4:21\tloadentry:101\tVerse 101 has [[grace]]"});

    const auto html = RunKvx({"results", "--library", paged_->Path(), "--modules", "KJV", "--html", "grace"});
    ASSERT_EQ(html.status, 0) << html.err;
    EXPECT_NE(html.out.find("<a href=\"loadview:100\">Next 1</a>"), std::string::npos);
    EXPECT_NE(html.out.find("<span style=\"background-color:#FFFF00;font-weight:bold"), std::string::npos);
}

TEST_F(KvxResults, BadCommandLinesAreRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"results", "--library", dir_->Path(), "--modules", "NOPE", "x"}, "No module \"NOPE\" in the library."},
        {{"results", "--library", dir_->Path(), "x"}, "--modules is needed"},
        {{"results", "--library", dir_->Path(), "--modules", "KJV", "--page", "0", "x"}, "--page"},
        {{"results", "--library", dir_->Path(), "--modules", "KJV", "--entry", "TSK", "beginning"},
         "--entry names no searched module"},
        {{"verse-guide", "--library", dir_->Path(), "nowhere"}, "Unrecognized verse reference"},
    };
    for (const Case& c : cases) {
        const auto r = RunKvx(c.args);
        EXPECT_NE(r.status, 0) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(KvxResults, VerseGuideListsEntriesOnAndReferringToTheVerse) {
    const auto r = RunKvx({"verse-guide", "--library", dir_->Path(), "Ge 1:1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto status = LinesStarting(r.out, "status");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0], "3 entries.\tVerse Guide: Ge 1:1");
    EXPECT_EQ(LinesStarting(r.out, "node"),
              (std::vector<std::string>{"Commentaries ON Ge 1:1 [1]", "  Treasury of Scripture Knowledge",
                                        "CREATION - Easton's Bible Dictionary",
                                        "HEAVEN - Easton's Bible Dictionary"}));
    const auto none = RunKvx({"verse-guide", "--library", dir_->Path(), "Re 22:21"});
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(LinesStarting(none.out, "node"),
              std::vector<std::string>{"No library entries referencing Re 22:21 found."});
}

}  // namespace
}  // namespace kvx
