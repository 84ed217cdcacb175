// kvx page and kvx preview as a user runs them, on the test library (its folder seen
// as a library's "Modules") and a book of verse links written for the cases: each row
// is one of the resource view's edge cases, with what the output must hold and must
// not.
#include <filesystem>

#include <gtest/gtest.h>

#include "modules/resource_module_writer.h"
#include "tests/library/view_library.h"
#include "tests/support/fixtures.h"
#include "tests/tools/run_kvx.h"

namespace kvx {
namespace {

class KvxPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new test::TempDir;
        std::filesystem::create_directory_symlink(test::ViewLibraryFolder(), dir_->File("Modules"));
        TResourceModuleSource source;
        source.ModuleName = "Link Cases";
        source.Abbreviation = "LC";
        source.Seed = kBuilderSeed;
        auto entry = [](const char* title, const char* text) {
            return TResourceEntrySource{title, std::vector<std::string>{text}};
        };
        source.Entries = {
            entry("one", "<vrl:1>Genesis one one</vrl>"),
            entry("items", "<vrl:1,3,20,5FE>four places</vrl>"),
            entry("past end", "<vrl:797E+5>the end</vrl>"),
            entry("ranges", "<p>See <vrl:1+2>a</vrl> and <vrl:2>b</vrl>.</p>"),
            entry("unclosed", "<vrl:1>a</vrl> then <vrl:3>never closed"),
            entry("with body", "<html><head></head><BODY><p>light and light</p></body></html>"),
            entry("fonts", "<zbgreek>&#945;</zbgreek> <ZBHEBREW>&#1488;</zbhebrew> x&#8209;y"),
        };
        WriteResourceModule(source, test::LibraryBible("KJV"), dir_->Path() + "/");
    }
    static void TearDownTestSuite() { delete dir_; }

    static test::KvxResult Run(std::vector<std::string> args) {
        args.push_back("--library=" + dir_->Path());
        return test::RunKvx(args);
    }
    static std::string Book() { return dir_->File("LC.zb5book"); }
    static std::string Module(const std::string& name) { return test::ViewLibraryFolder() + name; }

    static test::TempDir* dir_;
};
test::TempDir* KvxPage::dir_ = nullptr;

struct Case {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

void Check(const Case& c, const test::KvxResult& result) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    EXPECT_EQ(result.status, c.status) << line << result.err;
    const std::string& out = c.status == 0 ? result.out : result.err;
    for (const std::string& part : c.present) EXPECT_NE(out.find(part), std::string::npos) << line << "\n" << out;
    for (const std::string& part : c.absent) EXPECT_EQ(out.find(part), std::string::npos) << line << "\n" << out;
}

TEST_F(KvxPage, PagesOfTheEdgeCases) {
    const std::string box = "<table width=\"100%\" border=\"1\"";
    const Case cases[] = {
        // Genesis 1:1 alone: one link, with "LinkMultipleVerses" one list link.
        {{"page", Book(), "one"}, 0, {"<a href=\"vr:1\"><b>Ge</b> 1:1</a>"}, {"Genesis one one", "vrl:"}},
        {{"page", Book(), "one", "--link-multiple"}, 0, {"<a href=\"vrl:1\"><b>Ge</b> 1:1</a>"}, {"vr:1\""}},
        // Same chapter, another chapter, another book.
        {{"page", Book(), "items"},
         0,
         {"<a href=\"vr:1\"><b>Ge</b> 1:1</a><a href=\"vr:3\">,3</a><a href=\"vr:20\">; 2:1</a>"
          "<a href=\"vr:5FE\">; <b>Ex</b> 1:1</a>"},
         {}},
        // A count past the last verse is cut to its start.
        {{"page", Book(), "past end"}, 0, {"<a href=\"vr:797E\"><b>Re</b> 22:21</a>"}, {"797E+"}},
        // The highlight verse inside a range: one anchor before the group, no bold.
        {{"page", Book(), "ranges", "--highlight", "Ge 1:2"},
         0,
         {"<a name=\"v2\"></a><a href=\"vr:1+2\"><span style=\"background-color:#FFFF00;color:#000000;"
          "font-weight:bold\">Ge 1:1-3</span></a>"},
         {"<a name=\"v2\"></a><a href=\"vr:2\">"}},
        // (Items that are not hexadecimal cannot be written by the module writer; the
        // page builder's tests give them.)
        {{"page", Book(), "unclosed"}, 0, {"<a href=\"vr:1\"><b>Ge</b> 1:1</a> then <vrl:3>never closed"}, {}},
        // The title box first, or after the body tag; search words numbered.
        {{"page", Book(), "one"}, 0, {box + " cellspacing"}, {}},
        {{"page", Book(), "with body", "--query", "light"},
         0,
         {"<BODY>" + box,
          "<a name=\"skey0\"><span style=\"background-color:#FFFF00;color:#000000;font-weight:bold\">light</span></a>",
          "<a name=\"skey1\">"},
         {"<a name=\"skey2\">"}},
        {{"page", Book(), "fonts"},
         0,
         {"<font face=\"Gentium Plus\">&#945;</font> &#8206;<font face=\"Ezra SIL\">&#1488;</font> x-y"},
         {"zbgreek", "&#8209;"}},
        // A commentary's page: the verse in the title, the neighbours when it has no comment.
        {{"page", Module("TSK.zb5cmty"), "Ge 1:2"},
         0,
         {"<b>Treasury of Scripture Knowledge<br><a href=\"vr:2\">Ge 1:2</a></b>",
          "Preceding in this commentary: <a href=\"cen:$0\">Cmt. on Ge 1:1</a><br>Next in this commentary: "
          "<a href=\"cen:$1\">Cmt. on Joh 3:16</a>",
          "No TSK text for this verse."},
         {}},
        {{"page", Module("TSK.zb5cmty"), "Joh 3:16"}, 0, {"God's love."}, {"Preceding", "Next in"}},
        // The Hebrew lexicon searches the Strong's-links Bible.
        {{"page", Module("hebrew.zb5book"), "H1"},
         0,
         {"<font size=-1><a href=\"stgsrch:H1\">Search for H1 in KJVSL</a></font>", "father"},
         {}},
        {{"page", Book(), "nothing"}, 1, {"No entry titled \"nothing\" in LC."}, {}},
        {{"page", Book(), "ranges", "--highlight", "nowhere"}, 1, {"Unrecognized verse reference: nowhere"}, {}},
    };
    for (const Case& c : cases) Check(c, Run(c.args));
}

TEST_F(KvxPage, PreviewsOfTheEdgeCases) {
    const Case cases[] = {
        {{"preview", "vr:3"}, 0, {"<b>Genesis 1:3</b> (KJV)<br>Text of Ge 1:3.\n"}, {}},
        {{"preview", "vr:5FD+1"}, 0, {"<b>Genesis 50:26-Ex 1:1</b> (KJV)<br>"}, {}},
        {{"preview", "--bible", "ABC", "vr:2"}, 0, {"(ABC)<br>Text of Ge 1:2."}, {"<i>"}},
        {{"preview", "--bible", "ABC", "--kjv", "vr:2"}, 0, {"(KJV)<br>And the earth", "darkness <i>was</i> upon"}, {}},
        {{"preview", "vrl:3+13,22+13"},
         0,
         {"KJV<br><br><b>Ge 1:3-22</b> Text of Ge 1:3....<br><br><b>Ge 2:3-22</b> Text of Ge 2:3....\n"},
         {"Text of Ge 1:4."}},
        {{"preview", "h:1"}, 0, {"Strong's Hebrew Definition #1", "father"}, {}},
        {{"preview", "g:2"}, 0, {"Strong's Greek Definition #2", "Aaron"}, {}},
        {{"preview", "vr:ZZ"}, 1, {"No pop-up text for vr:ZZ."}, {}},
        {{"preview", "h:x"}, 1, {"No pop-up text for h:x."}, {}},
        {{"preview", "--bible", "NONE", "vr:1"}, 1, {"No Bible \"NONE\""}, {}},
    };
    for (const Case& c : cases) Check(c, Run(c.args));

    // A range of 40 verses: 26 texts.
    const test::KvxResult forty = Run({"preview", "vr:1+27"});
    EXPECT_EQ(Count(forty.out, "Text of Ge"), 26u - 3u);  // Ge 1:1, 1:2 and 1:6 have texts of their own
    EXPECT_NE(forty.out.find("Text of Ge 1:26."), std::string::npos);
    EXPECT_EQ(forty.out.find("Text of Ge 1:27."), std::string::npos);
}

}  // namespace
}  // namespace kvx
