// The picture folder: the tree the viewer shows, link paths and their look-up, the
// Images menu's folder items, and the zoom, fit and drag arithmetic.
#include "library/image_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"

namespace kvx {
namespace {

namespace fs = std::filesystem;

// Picture files need no content here: nothing is decoded while the folder loads.
void Touch(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    test::WriteBytes(path, "");
}

std::vector<std::string> Lines(const TImageFolder& folder) {
    std::vector<std::string> lines;
    for (const TImageNode* node : folder.Nodes())
        lines.push_back(std::string(node->IsPicture() ? "picture " : "folder ") + node->LinkPath + " | " +
                        node->Title);
    return lines;
}

std::vector<std::string> MenuTitles(const TImageFolder& folder) {
    std::vector<std::string> titles;
    for (const TImagesMenuItem& item : folder.MenuItems()) titles.push_back(item.Title);
    return titles;
}

class ImageFolderTest : public ::testing::Test {
protected:
    test::TempDir dir_;
    std::string images_ = dir_.Path() + "/Images";
};

TEST_F(ImageFolderTest, BuildsFoldersThenPicturesByExtensionThenNameIgnoringCase) {
    for (const char* name : {"Maps/Jerusalem.jpg", "Maps/egypt.PNG", "Maps/Nile.jpeg", "Maps/Anim.gif",
                             "Maps/Old.bmp", "Maps/notes.txt", "Maps/Zion.png", "Temple.png", "Temple.jpg", ".jpg",
                             "b/Deep/x.png", "A/y.jpg", "readme.png.txt", "two.dots.png"})
        Touch(images_ + "/" + name);
    fs::create_directories(images_ + "/empty");
    fs::create_directories(images_ + "/c.png");  // a folder, whatever its name says

    TImageFolder folder;
    folder.Load(images_ + "/");
    const std::vector<std::string> expected = {
        "folder Images | Images",
        "folder A | A",
        "picture A/y.jpg | y",
        "folder b | b",
        "folder b/Deep | Deep",
        "picture b/Deep/x.png | x",
        "folder c.png | c.png",
        "folder empty | empty",
        "folder Maps | Maps",
        "picture Maps/egypt.PNG | egypt",
        "picture Maps/Zion.png | Zion",
        "picture Maps/Jerusalem.jpg | Jerusalem",
        "picture Maps/Nile.jpeg | Nile",
        "picture Maps/Anim.gif | Anim",
        "picture Maps/Old.bmp | Old",
        "picture Temple.png | Temple",
        "picture two.dots.png | two.dots",
        "picture .jpg | .jpg",
        "picture Temple.jpg | Temple",
    };
    EXPECT_EQ(Lines(folder), expected);
    EXPECT_EQ(folder.ImageCount(), 12);
    EXPECT_EQ(folder.StatusText(), "12 images.");
    EXPECT_EQ(folder.Root()->Children.size(), 9u);
    EXPECT_EQ(folder.Find("Maps/Jerusalem.jpg")->FilePath, images_ + "/Maps/Jerusalem.jpg");

    // Loading again replaces everything.
    fs::remove_all(images_ + "/Maps");
    folder.Load(images_);
    EXPECT_EQ(folder.ImageCount(), 6);
    EXPECT_EQ(folder.Find("Maps/Jerusalem.jpg"), nullptr);
}

TEST_F(ImageFolderTest, MenuHasEveryFolderThatHoldsAnythingAfterItsOwnSubFolders) {
    Touch(images_ + "/top.png");
    Touch(images_ + "/Lands/Israel/Galilee/lake.png");
    Touch(images_ + "/Lands/Egypt/nile.png");
    fs::create_directories(images_ + "/Hollow/Nothing");  // only an empty sub-folder
    fs::create_directories(images_ + "/Void");            // nothing at all
    TImageFolder folder;
    folder.Load(images_);
    EXPECT_EQ(MenuTitles(folder), (std::vector<std::string>{"Hollow", "Egypt", "Galilee", "Israel", "Lands"}));
    for (const TImagesMenuItem& item : folder.MenuItems()) {
        EXPECT_FALSE(item.Folder->IsPicture());
        EXPECT_EQ(item.Folder->Title, item.Title);
    }
}

TEST_F(ImageFolderTest, LinksFindPicturesAndFoldersWhateverTheirCaseOrSeparator) {
    Touch(images_ + "/Maps/Jerusalem.jpg");
    Touch(images_ + "/Ärger/Ωmega.png");
    Touch(images_ + "/Temple.png");
    Touch(images_ + "/Temple.jpg");
    TImageFolder folder;
    folder.Load(images_);
    struct Case {
        const char* link;
        const char* found;  // link path of the node found, or null
    };
    const Case cases[] = {
        {"Maps/Jerusalem.jpg", "Maps/Jerusalem.jpg"},
        {"MAPS\\JERUSALEM.JPG", "Maps/Jerusalem.jpg"},
        {"maps/jerusalem.jpg", "Maps/Jerusalem.jpg"},
        {"Maps", "Maps"},
        {"mAPs", "Maps"},
        {"Images", "Images"},
        {"ärger/ωMEGA.PNG", "Ärger/Ωmega.png"},
        {"ÄRGER", "Ärger"},
        {"temple.png", "Temple.png"},
        {"TEMPLE.JPG", "Temple.jpg"},
        {"Temple", nullptr},
        {"Maps/Jerusalem", nullptr},
        {"/Maps/Jerusalem.jpg", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const TImageNode* node = folder.Find(c.link);
        if (!c.found) {
            EXPECT_EQ(node, nullptr);
        } else {
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->LinkPath, c.found);
        }
    }
    EXPECT_TRUE(folder.Find("Maps")->Children.size() == 1);
    EXPECT_EQ(folder.Find("Temple.png")->Title, folder.Find("Temple.jpg")->Title);
}

TEST_F(ImageFolderTest, NoPictureMeansNoLinkIsFound) {
    fs::create_directories(images_ + "/Maps/Empty");
    TImageFolder folder;
    folder.Load(images_);
    EXPECT_EQ(folder.ImageCount(), 0);
    EXPECT_EQ(folder.Find("Maps"), nullptr);
    EXPECT_EQ(folder.Find("Images"), nullptr);
    EXPECT_EQ(MenuTitles(folder), std::vector<std::string>{"Maps"});

    TImageFolder missing;
    missing.Load(dir_.Path() + "/Nowhere");
    EXPECT_EQ(missing.ImageCount(), 0);
    EXPECT_EQ(Lines(missing), std::vector<std::string>{"folder Images | Nowhere"});
    EXPECT_TRUE(missing.MenuItems().empty());
}

TEST_F(ImageFolderTest, LinkPathsStartBelowTheFolderLoadedEvenInsideAnotherImagesFolder) {
    const std::string nested = dir_.Path() + "/Images/Program/Images";
    Touch(nested + "/Images/Maps/a.png");
    Touch(nested + "/b.png");
    TImageFolder folder;
    folder.Load(nested);
    EXPECT_EQ(Lines(folder), (std::vector<std::string>{"folder Images | Images", "folder Images | Images",
                                                        "folder Images/Maps | Maps", "picture Images/Maps/a.png | a",
                                                        "picture b.png | b"}));
    // "Images" names the top folder: it was there first.
    EXPECT_EQ(folder.Find("images"), folder.Root());
    EXPECT_EQ(folder.Find("Images/Maps/A.PNG")->FilePath, nested + "/Images/Maps/a.png");
}

TEST_F(ImageFolderTest, LinksAreNotFollowedIntoFoldersAndOnlyFilesArePictures) {
    Touch(images_ + "/Maps/real.png");
    ASSERT_EQ(symlink(images_.c_str(), (images_ + "/Maps/loop").c_str()), 0);
    ASSERT_EQ(symlink((images_ + "/Maps").c_str(), (images_ + "/alias").c_str()), 0);
    ASSERT_EQ(symlink((images_ + "/Maps/real.png").c_str(), (images_ + "/linked.png").c_str()), 0);
    ASSERT_EQ(symlink((images_ + "/gone.png").c_str(), (images_ + "/dangling.png").c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", (images_ + "/zero.png").c_str()), 0);
    ASSERT_EQ(mkfifo((images_ + "/pipe.jpg").c_str(), 0600), 0);
    TImageFolder folder;
    folder.Load(images_);
    EXPECT_EQ(Lines(folder), (std::vector<std::string>{"folder Images | Images", "folder Maps | Maps",
                                                        "picture Maps/real.png | real",
                                                        "picture linked.png | linked"}));
}

TEST_F(ImageFolderTest, NamesThatAreNotUtf8GetCaptionsAndKeepTheirBytesForOpening) {
    const std::string raw = "\xC9t\xE9.png";  // Windows-1252 "Été.png"
    Touch(images_ + "/" + raw);
    TImageFolder folder;
    folder.Load(images_);
    ASSERT_EQ(folder.ImageCount(), 1);
    const TImageNode* node = folder.Find("été.PNG");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Title, "Été");
    EXPECT_EQ(node->FilePath, images_ + "/" + raw);
    EXPECT_EQ(::access(node->FilePath.c_str(), R_OK), 0);
}

TEST_F(ImageFolderTest, TenThousandPicturesInOneFolder) {
    fs::create_directories(images_);
    for (int i = 0; i < 10000; ++i) test::WriteBytes(images_ + "/p" + std::to_string(i) + ".png", "");
    TImageFolder folder;
    folder.Load(images_);
    EXPECT_EQ(folder.ImageCount(), 10000);
    EXPECT_EQ(folder.Root()->Children.front()->Title, "p0");
    EXPECT_EQ(folder.Root()->Children[1]->Title, "p1");
    EXPECT_EQ(folder.Root()->Children[2]->Title, "p10");
    EXPECT_EQ(folder.Find("P9999.PNG")->Title, "p9999");
}

TEST(ImageLinkText, LinksFromPagesAreDecodedToUtf8) {
    struct Case {
        std::string page;  // Windows-1252, as the pane reports it
        std::string path;  // UTF-8
    };
    const Case cases[] = {
        {"Maps/Jerusalem.jpg", "Maps/Jerusalem.jpg"},
        {"caf%C3%A9.png", "caf\xC3\xA9.png"},   // escaped UTF-8
        {"caf%c3%a9.png", "caf\xC3\xA9.png"},   // lowered by the link reader
        {"caf\xE9.png", "caf\xC3\xA9.png"},     // plain Windows-1252
        {"%E9t%E9.png", "\xC3\xA9t\xC3\xA9.png"},  // escaped Windows-1252
        {"a%20b.png", "a b.png"},
        {"100%.png", "100%.png"},
        {"50%2.png", "50%2.png"},
        {"end%", "end%"},
        {"%E2%82%AC.png", "\xE2\x82\xAC.png"},  // the euro sign, escaped UTF-8
        {"\x80.png", "\xE2\x82\xAC.png"},       // the euro sign in Windows-1252
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(ImageLinkFromPage(c.page), c.path);
    }
}

TEST(ImageLinkText, LowerCaseAndFileNamesInUnicode) {
    EXPECT_EQ(Utf8LowerCase("MAPS/ÄRGER-ΩΜΕΓΑ-ЖУК.PNG"), "maps/ärger-ωμεγα-жук.png");
    EXPECT_EQ(Utf8LowerCase("A\xFF" "B"), "a\xFF" "b");  // malformed bytes stay
    EXPECT_EQ(ImageLinkKey("Maps\\Sub\\X.JPG"), "maps/sub/x.jpg");
    EXPECT_EQ(FileNameToUtf8("plain.png"), "plain.png");
    EXPECT_EQ(FileNameToUtf8("\xC3\xA9.png"), "\xC3\xA9.png");
    EXPECT_EQ(FileNameToUtf8("\xE9.png"), "\xC3\xA9.png");
    EXPECT_EQ(FileNameToUtf8("\xC0\xAF"), "\xC3\x80\xC2\xAF");  // an overlong "/" is no "/"
    EXPECT_EQ(FileNameToUtf8("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");  // nor a surrogate
}

TEST(ImageViewerText, CaptionsMessagesAndTheEditorLink) {
    EXPECT_EQ(ImageViewerCaption(""), "No image selected - Karvelindorax Image Viewer");
    EXPECT_EQ(ImageViewerCaption("Jerusalem"), "Jerusalem - Karvelindorax Image Viewer");
    EXPECT_EQ(PictureFailureMessage("a.png", "Unable to read image data"),
              "This picture cannot be shown: a.png (Unable to read image data).");
    EXPECT_EQ(ImageLinkHtml("zbimage:Maps/Jerusalem.jpg", "Jerusalem"),
              "<a href=\"zbimage:Maps/Jerusalem.jpg\">Jerusalem</a>");
    EXPECT_EQ(ImageLinkHtml("zbimage:A&B/\"x\".png", "<A&B>"),
              "<a href=\"zbimage:A&amp;B/&quot;x&quot;.png\">&lt;A&amp;B&gt;</a>");
}

TEST(ImageZoom, WheelSteps) {
    struct Case {
        int from;
        bool up;
        int to;
    };
    const Case cases[] = {{100, true, 105}, {100, false, 95}, {5, false, 1},    {1, false, 1},  {3, false, 1},
                          {1, true, 6},     {198, true, 200}, {200, true, 200}, {195, true, 200}, {6, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.up ? " up" : " down"));
        EXPECT_EQ(ZoomStep(c.from, c.up), c.to);
    }
    int zoom = 100;
    for (int i = 0; i < 50; ++i) zoom = ZoomStep(zoom, false);
    EXPECT_EQ(zoom, 1);
    for (int i = 0; i < 50; ++i) zoom = ZoomStep(zoom, true);
    EXPECT_EQ(zoom, 200);
}

TEST(ImageZoom, SizesAtAZoomAndInFitMode) {
    EXPECT_EQ(ZoomedSize({640, 480}, 100), (TPictureSize{640, 480}));
    EXPECT_EQ(ZoomedSize({640, 480}, 50), (TPictureSize{320, 240}));
    EXPECT_EQ(ZoomedSize({3, 5}, 50), (TPictureSize{2, 3}));  // halves up
    EXPECT_EQ(ZoomedSize({10, 10}, 1), (TPictureSize{1, 1}));  // never vanishes
    EXPECT_EQ(ZoomedSize({4000, 3000}, 200), (TPictureSize{8000, 6000}));
    EXPECT_EQ(ZoomedSize({0, 0}, 100), (TPictureSize{0, 0}));

    EXPECT_EQ(FittedSize({200, 100}, {400, 300}), (TPictureSize{200, 100}));   // small: natural size
    EXPECT_EQ(FittedSize({800, 400}, {400, 300}), (TPictureSize{400, 200}));   // too wide
    EXPECT_EQ(FittedSize({300, 900}, {400, 300}), (TPictureSize{100, 300}));   // too tall
    EXPECT_EQ(FittedSize({4000, 3000}, {400, 300}), (TPictureSize{400, 300})); // same shape
    EXPECT_EQ(FittedSize({401, 10}, {400, 300}), (TPictureSize{400, 10}));
    EXPECT_EQ(FittedSize({100000, 1}, {400, 300}), (TPictureSize{400, 1}));
    EXPECT_EQ(FittedSize({800, 400}, {0, 0}), (TPictureSize{0, 0}));

    EXPECT_FALSE(CanDragPicture({400, 300}, {400, 300}));
    EXPECT_TRUE(CanDragPicture({401, 300}, {400, 300}));
    EXPECT_TRUE(CanDragPicture({10, 301}, {400, 300}));
}

TEST(ImageDrag, StepsFollowThePointerWithinTheScrollRanges) {
    TDragState drag;
    EXPECT_FALSE(drag.Dragging());
    EXPECT_EQ(DragStep(drag, 10, 10, {500, 500}, true), std::nullopt);  // no button pressed

    BeginDrag(drag, 100, 100, {50, 60});
    EXPECT_TRUE(drag.Dragging());
    // Pulling the picture left and up shows more of its right and lower parts.
    EXPECT_EQ(DragStep(drag, 90, 80, {500, 500}, true), (TScrollPosition{60, 80}));
    EXPECT_EQ(DragStep(drag, 95, 85, {500, 500}, true), (TScrollPosition{55, 75}));
    // Clamped to the ranges, and the next step starts from where it stopped.
    EXPECT_EQ(DragStep(drag, 300, 300, {500, 500}, true), (TScrollPosition{0, 0}));
    EXPECT_EQ(DragStep(drag, 290, 300, {500, 500}, true), (TScrollPosition{10, 0}));
    EXPECT_EQ(DragStep(drag, -1000, -1000, {500, 40}, true), (TScrollPosition{500, 40}));

    // A picture that fits does not move.
    EXPECT_EQ(DragStep(drag, 0, 0, {0, 0}, false), std::nullopt);

    EndDrag(drag);
    EXPECT_FALSE(drag.Dragging());
    EXPECT_EQ(drag.PointerX, -1);
    EXPECT_EQ(drag.PointerY, -1);
    EXPECT_EQ(DragStep(drag, 5, 5, {500, 500}, true), std::nullopt);
}

}  // namespace
}  // namespace kvx
