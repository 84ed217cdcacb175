#include "platform/file_util.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/exception.h"
#include "tests/support/fixtures.h"

namespace kvx {
namespace {

namespace fs = std::filesystem;

size_t FilesIn(const std::string& dir) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}));
}

TEST(FileUtil, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    test::TempDir dir;
    std::string path = dir.File("settings");
    WriteFileAtomically(path, "old");
    WriteFileAtomically(path, "new contents");
    EXPECT_EQ(ReadWholeFile(path), "new contents");
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(FileUtil, FailedWriteKeepsTheOldFileAndReports) {
    test::TempDir dir;
    // A folder in the way makes the final rename fail after the data was written.
    std::string blocked = dir.File("blocked");
    fs::create_directory(blocked);
    fs::create_directory(blocked + "/child");
    EXPECT_THROW(WriteFileAtomically(blocked, "data"), Exception);
    EXPECT_TRUE(fs::is_directory(blocked + "/child"));
    EXPECT_EQ(FilesIn(dir.Path()), 1u);

    EXPECT_THROW(WriteFileAtomically(dir.File("missing/folder/file"), "data"), Exception);
}

TEST(FileUtil, ReadingAMissingFileNamesItAndErrno) {
    test::TempDir dir;
    try {
        ReadWholeFile(dir.File("nope"));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to open " + dir.File("nope") + " (2)");
    }
    EXPECT_FALSE(FileExists(dir.File("nope")));
    EXPECT_FALSE(FileExists(dir.Path()));
}

}  // namespace
}  // namespace kvx

namespace kvx {
namespace {

TEST(MoveToTrash, TheFileGoesToTheDesktopsTrashWithWhereItCameFrom) {
    test::TempDir dir;
    const std::string data = dir.Path() + "/data";
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    const std::string file = dir.Path() + "/My Notes.zb5cmty";
    for (int round = 1; round <= 2; ++round) {
        WriteFileAtomically(file, "notes " + std::to_string(round));
        ASSERT_TRUE(MoveToTrash(file)) << round;
        EXPECT_FALSE(FileExists(file));
    }
    EXPECT_EQ(ReadWholeFile(data + "/Trash/files/My Notes.zb5cmty"), "notes 1");
    EXPECT_EQ(ReadWholeFile(data + "/Trash/files/My Notes.zb5cmty.2"), "notes 2");
    const std::string info = ReadWholeFile(data + "/Trash/info/My Notes.zb5cmty.2.trashinfo");
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + dir.Path() + "/My%20Notes.zb5cmty\nDeletionDate=", 0), 0u) << info;
    // Nothing to move, or no trash to move it to: false and nothing changes.
    EXPECT_FALSE(MoveToTrash(dir.Path() + "/absent"));
    ::setenv("XDG_DATA_HOME", "relative", 1);
    const char* home = std::getenv("HOME");
    const std::string keepHome = home ? home : "";
    ::unsetenv("HOME");
    WriteFileAtomically(file, "kept");
    EXPECT_FALSE(MoveToTrash(file));
    EXPECT_TRUE(FileExists(file));
    if (home) ::setenv("HOME", keepHome.c_str(), 1);
    if (saved) ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace kvx
