// kvx usermod as a user runs it: a user book and a user commentary created and
// changed entry by entry, each change printing the entries, failures the program's
// messages with status 1.
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"
#include "tests/tools/run_kvx.h"

namespace kvx {
namespace {

class KvxUserMod : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library_ = new test::TempDir;
        std::filesystem::create_directories(library_->File("Modules"));
        WriteBibleModule(test::StandardBibleSource("KJV"), library_->File("Modules/KJV.zb5bible"));
    }
    static void TearDownTestSuite() { delete library_; }
    static test::KvxResult Run(std::vector<std::string> args, const std::string& input = {}) {
        args.push_back("--library=" + library_->Path());
        return test::RunKvx(args, input);
    }
    static test::TempDir* library_;
    test::TempDir dir_;
};
test::TempDir* KvxUserMod::library_ = nullptr;

struct Step {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

TEST_F(KvxUserMod, BookAndCommentaryStepByStep) {
    const std::string book = dir_.File("MB.zb5book");
    const std::string commentary = dir_.File("MC.zb5cmty");
    const std::vector<Step> steps = {
        {{"usermod", "create", "--book", "My Book", "MB", dir_.Path()}, "", 0, book + "\n", ""},
        {{"usermod", "create", "--book", "Again", "MB", dir_.Path()}, "", 1, "", "Cannot create " + book + ": a file of that name exists or the folder cannot be written.\n"},
        {{"usermod", "add", book, "Abraham"}, "", 0, "entries: 1\n", ""},
        {{"usermod", "add", book, "Aaron"}, "", 0, "entries: 2\n", ""},
        {{"entry", book, "#0", "--plain"}, "", 0, "", ""},
        {{"usermod", "save", book, "Abraham", "--typed", "--text", "See #Ge 17:5| and #Ro 5:8 and more words here|"}, "", 0, "entries: 2\n", ""},
        {{"usermod", "editable", book, "Abraham"}, "", 0, "See #Ge 17:5| and #Ro 5:8 and more words here|\n", ""},
        {{"cites", book, "Ge 17:5"}, "", 0, "", ""},
        {{"usermod", "rename", book, "Aaron", "Zadok"}, "", 0, "entries: 2\n", ""},
        {{"usermod", "delete", book, "#2"}, "", 1, "", "Entry index out of range\n"},
        {{"usermod", "delete", book, "Zadok"}, "", 0, "entries: 1\n", ""},
        {{"usermod", "name", book, "Renamed", "RB"}, "", 0, dir_.File("RB.zb5book") + "\n", ""},
        {{"usermod", "create", "--commentary", "My Cmt", "MC", dir_.Path()}, "", 0, commentary + "\n", ""},
        {{"usermod", "save", commentary, "Joh 3:16"}, "For God so loved\n", 0, "entries: 1\n", ""},
        {{"usermod", "editable", commentary, "Joh 3:16"}, "", 0, "For God so loved\n", ""},
        {{"usermod", "save", commentary, "Joh 3:16", "--text", ""}, "", 0, "entries: 0\n", ""},
        {{"usermod", "add", commentary, "X"}, "", 1, "", "New entry explicitly created for Commentary module\n"},
    };
    for (const Step& step : steps) {
        std::string line;
        for (const std::string& a : step.args) line += a + " ";
        SCOPED_TRACE(line);
        const test::KvxResult result = Run(step.args, step.input);
        EXPECT_EQ(result.status, step.status) << result.err;
        // "cites" is checked for naming the entry only.
        if (step.args[0] == "cites") {
            EXPECT_NE(result.out.find("Abraham"), std::string::npos) << result.out;
            continue;
        }
        EXPECT_EQ(result.out, step.out);
        EXPECT_EQ(result.err, step.err);
    }
    EXPECT_FALSE(std::filesystem::exists(book));
    EXPECT_TRUE(std::filesystem::exists(dir_.File("RB.zb5book")));
}

}  // namespace
}  // namespace kvx
