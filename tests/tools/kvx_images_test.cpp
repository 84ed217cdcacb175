// kvx images: the picture folder, its menu items and link look-ups, printed.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fixtures.h"
#include "tests/tools/run_kvx.h"

namespace kvx {
namespace {

TEST(KvxImages, PrintsTheTreeTheMenuAndTheCount) {
    test::TempDir dir;
    const std::string images = dir.Path() + "/Images";
    for (const char* name : {"Maps/Jerusalem.jpg", "Maps/Holy Land/Galilee.png", "Temple.png", "Temple.jpg"}) {
        std::filesystem::create_directories(std::filesystem::path(images + "/" + name).parent_path());
        test::WriteBytes(images + "/" + name, "");
    }
    const test::KvxResult listed = test::RunKvx({"images", images});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out,
              "folder\tImages\tImages\n"
              "folder\tMaps\tMaps\n"
              "folder\tMaps/Holy Land\tHoly Land\n"
              "picture\tMaps/Holy Land/Galilee.png\tGalilee\n"
              "picture\tMaps/Jerusalem.jpg\tJerusalem\n"
              "picture\tTemple.png\tTemple\n"
              "picture\tTemple.jpg\tTemple\n"
              "menu\tHoly Land\n"
              "menu\tMaps\n"
              "4 images.\n");

    const test::KvxResult found = test::RunKvx({"images", images, "--find", "MAPS\\JERUSALEM.JPG"});
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.out, "picture\tMaps/Jerusalem.jpg\tJerusalem\n");
    const test::KvxResult missing = test::RunKvx({"images", images, "--find", "Maps/Nazareth.jpg"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Error: Image not found.\n");

    const test::KvxResult absent = test::RunKvx({"images", dir.Path() + "/Nowhere"});
    EXPECT_NE(absent.status, 0);
    EXPECT_NE(absent.err.find("Nowhere does not exist."), std::string::npos) << absent.err;
}

}  // namespace
}  // namespace kvx
