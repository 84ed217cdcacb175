// kvx installed, toc and export on a fixture installation: the same pages and files
// as the program's commands, and an exported user module building back to its entries.
#include <gtest/gtest.h>

#include <filesystem>

#include "modules/resource_module.h"
#include "tests/library/library_fixtures.h"
#include "tests/tools/run_kvx.h"

namespace kvx {
namespace {

namespace fs = std::filesystem;
using test::RunKvx;

TEST(KvxCommands, InstalledAndTocDescribeTheLibrary) {
    test::TInstallation install;
    install.Full();
    const std::string folder = install.ProgramFolder();
    const auto installed = RunKvx({"installed", "--library", folder});
    ASSERT_EQ(installed.status, 0) << installed.err;
    EXPECT_EQ(installed.out.rfind("<br><b>Bible Modules</b><br>[KJV] ", 0), 0u) << installed.out;
    EXPECT_NE(installed.out.find("[TSK] "), std::string::npos);

    const auto toc = RunKvx({"toc", "--library", folder, "--root", "commentaries"});
    ASSERT_EQ(toc.status, 0) << toc.err;
    EXPECT_NE(toc.out.find("\t[TSK] "), std::string::npos) << toc.out;
    EXPECT_NE(toc.out.find("\t\tGenesis\n\t\t\tChapter 1\n\t\t\t\tVerse 1\n"), std::string::npos) << toc.out;
    const auto shallow = RunKvx({"toc", "--library", folder, "--depth", "0"});
    EXPECT_EQ(shallow.out.rfind("Bibles (", 0), 0u);
    EXPECT_EQ(shallow.out.find('\t'), std::string::npos) << shallow.out;
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"toc", "--library", folder, "--depth", "x"},
                                                 {"toc", "--library", folder, "--root", "maps"},
                                                 {"installed", "extra"}})
        EXPECT_EQ(RunKvx(bad).status, 2) << bad[1];
}

TEST(KvxCommands, AnExportedUserModuleBuildsBackToEqualEntries) {
    test::TInstallation install;
    install.Full();
    const std::string module = install.UserModuleFolder() + "MINE.zb5cmty";
    const std::string out = install.DocumentsFolder() + "mine.txt";
    const auto exported = RunKvx({"export", module, out, "--library", install.ProgramFolder()});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const std::string rebuilt = install.DocumentsFolder() + "rebuilt/";
    const auto built = RunKvx({"build", "--bible", install.ProgramFolder() + "Modules/KJV.zb5bible", out, rebuilt});
    ASSERT_EQ(built.status, 0) << built.err << built.out;
    std::string file;
    for (const auto& entry : fs::directory_iterator(rebuilt)) file = entry.path().string();
    ASSERT_FALSE(file.empty());
    const TZBCommentaryModule before(module), after(file);
    EXPECT_EQ(after.Abbreviation(), before.Abbreviation());
    EXPECT_EQ(after.ModuleName(), before.ModuleName());
    ASSERT_EQ(after.EntryCount(), before.EntryCount());
    int compared = 0;
    for (int e = 0; e < before.EntryCount(); ++e) {
        ASSERT_EQ(after.EntryHasText(e), before.EntryHasText(e)) << e;
        if (!before.EntryHasText(e)) continue;
        EXPECT_EQ(after.GetEntryText(e), before.GetEntryText(e)) << e;
        ++compared;
    }
    EXPECT_GT(compared, 0);
    // A module name that is no module: the reason, and no file.
    const auto missing = RunKvx({"export", "NOSUCH", install.DocumentsFolder() + "none.txt", "--library",
                                 install.ProgramFolder()});
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.err.find("NOSUCH"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(install.DocumentsFolder() + "none.txt"));
}

}  // namespace
}  // namespace kvx
