// The image viewer offscreen: the tree and its menu items, links shown through
// ShowImage, fit mode, zoom, drag, copy, the link sent to the editor, and a message
// instead of a picture for every file that cannot be shown.
#include "views/image_view.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "library/settings.h"
#include "library/settings_windows.h"
#include "tests/support/fixtures.h"

namespace kvx {
namespace {

namespace fs = std::filesystem;

QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void Save(const QImage& image, const std::string& path, const char* format) {
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_TRUE(image.save(QString::fromStdString(path), format)) << path;
}

std::string Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// Qt writes no GIF, so this one is written out: a 1 x 1 picture with two frames, red
// and then blue, over a two-colour table (LZW codes: clear, the colour, end).
std::string TwoFrameGif(uint16_t screenWidth = 1, uint16_t screenHeight = 1) {
    std::string gif = "GIF89a";
    gif += char(screenWidth & 0xFF), gif += char(screenWidth >> 8);
    gif += char(screenHeight & 0xFF), gif += char(screenHeight >> 8);
    gif += std::string("\x80\x00\x00", 3);         // a global table of 2 colours
    gif += std::string("\xFF\x00\x00\x00\x00\xFF", 6);  // red, blue
    const auto frame = [&](char pixelCodes) {
        gif += std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);  // 0.1 s
        gif += std::string("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        gif += std::string("\x02\x02", 2);
        gif += pixelCodes;
        gif += std::string("\x01\x00", 2);
    };
    frame('\x44');  // colour 0
    frame('\x4C');  // colour 1
    gif += ';';
    return gif;
}

std::string Bytes32(uint32_t v) {
    return {char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
}

// A PNG whose header claims width x height and which has no image data at all.
std::string PngClaiming(uint32_t width, uint32_t height) {
    std::string header = "IHDR" + Bytes32(width) + Bytes32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(header.data()), uInt(header.size()));
    std::string end = "IEND";
    const uint32_t endCrc = crc32(0, reinterpret_cast<const Bytef*>(end.data()), 4);
    return std::string("\x89PNG\r\n\x1A\n", 8) + Bytes32(13) + header + Bytes32(crc) + Bytes32(0) + end +
           Bytes32(endCrc);
}

// A bitmap of a valid 2 x 2 picture with its height field replaced.
std::string BmpWithHeight(int32_t height) {
    std::string bmp = Encoded(Filled(2, 2, Qt::green), "BMP");
    const uint32_t h = static_cast<uint32_t>(height);
    for (int i = 0; i < 4; ++i) bmp[22 + i] = char((h >> (8 * i)) & 0xFF);
    return bmp;
}

class ImageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings().ImageShrinkToFit = false;
        Save(Filled(300, 200, Qt::darkGreen), images_ + "/Maps/Jerusalem.jpg", "JPEG");
        Save(Filled(1200, 900, Qt::yellow), images_ + "/Maps/Holy Land/Large.png", "PNG");
        Save(Filled(40, 30, Qt::red), images_ + "/Temple.png", "PNG");
        Save(Filled(50, 20, Qt::blue), images_ + "/Temple.jpg", "JPEG");
        Save(Filled(16, 16, Qt::cyan), images_ + "/Bread & Wine.bmp", "BMP");
        test::WriteBytes(images_ + "/Moving.gif", TwoFrameGif());
        fs::create_directories(images_ + "/Empty");
        viewer_.resize(593, 376);
    }
    void TearDown() override { Settings().ImageShrinkToFit = false; }

    QString SelectedCaption() const {
        QTreeWidgetItem* item = viewer_.Tree()->currentItem();
        return item ? item->text(0) : QString();
    }

    test::TempDir dir_;
    std::string images_ = dir_.Path() + "/Images";
    TImageViewForm viewer_;
};

TEST_F(ImageViewTest, StartsEmptyAndLoadsTheFolderIntoASortedTree) {
    EXPECT_EQ(viewer_.windowTitle(), "No image selected - Karvelindorax Image Viewer");
    EXPECT_EQ(viewer_.AreaText(), "Click an image title in the list on the left to load the image here.");
    EXPECT_EQ(viewer_.Tree()->indentation(), 16);
    EXPECT_GE(viewer_.Tree()->minimumWidth(), 100);
    EXPECT_EQ(viewer_.Tree()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(viewer_.isWindow());
    EXPECT_FALSE(viewer_.ShowImage("Temple.png"));  // nothing loaded

    viewer_.LoadImageFolder(images_ + "/");
    EXPECT_EQ(viewer_.ImageCount(), 6);
    EXPECT_EQ(viewer_.StatusText(), "6 images.");
    QTreeWidgetItem* top = viewer_.Tree()->topLevelItem(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(viewer_.Tree()->topLevelItemCount(), 1);
    EXPECT_TRUE(top->isExpanded());
    QStringList captions;
    for (int i = 0; i < top->childCount(); ++i) captions << top->child(i)->text(0);
    EXPECT_EQ(captions, (QStringList{"Bread & Wine", "Empty", "Maps", "Moving", "Temple", "Temple"}));
    EXPECT_EQ(top->child(2)->text(0), "Maps");
    EXPECT_EQ(top->child(2)->child(0)->text(0), "Holy Land");
    EXPECT_EQ(top->child(2)->child(1)->text(0), "Jerusalem");
}

TEST_F(ImageViewTest, TheSelectionLooksTheSameWhenTheTreeLosesTheFocus) {
    const QPalette saved = QApplication::palette();
    // A desktop whose inactive selection is pale, before and after the viewer exists.
    QPalette pale = saved;
    pale.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xDD, 0xDD, 0xDD));
    pale.setColor(QPalette::Active, QPalette::Highlight, QColor(0x20, 0x40, 0xA0));
    QApplication::setPalette(pale);
    {
        TImageViewForm viewer;
        EXPECT_EQ(viewer.Tree()->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(0x20, 0x40, 0xA0));
        pale.setColor(QPalette::Active, QPalette::Highlight, QColor(0x90, 0x10, 0x10));
        QApplication::setPalette(pale);
        QApplication::processEvents();
        EXPECT_EQ(viewer.Tree()->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(0x90, 0x10, 0x10));
    }
    QApplication::setPalette(saved);
}

TEST_F(ImageViewTest, LinksShowPicturesAndFolders) {
    viewer_.LoadImageFolder(images_);
    ASSERT_TRUE(viewer_.ShowImage("MAPS\\JERUSALEM.JPG"));
    EXPECT_TRUE(viewer_.isVisible());
    EXPECT_EQ(SelectedCaption(), "Jerusalem");
    EXPECT_EQ(viewer_.CurrentImageLink(), "zbimage:Maps/Jerusalem.jpg");
    EXPECT_EQ(viewer_.CurrentImageTitle(), "Jerusalem");
    EXPECT_EQ(viewer_.windowTitle(), "Jerusalem - Karvelindorax Image Viewer");
    EXPECT_EQ(viewer_.AreaText(), "");
    EXPECT_EQ(viewer_.Picture()->size(), QSize(300, 200));  // natural size
    EXPECT_TRUE(viewer_.ActionCopy()->isEnabled());

    // Two pictures with one title: the link tells them apart.
    ASSERT_TRUE(viewer_.ShowImage("temple.jpg"));
    EXPECT_EQ(viewer_.Picture()->Image().size(), QSize(50, 20));
    ASSERT_TRUE(viewer_.ShowImage("Temple.png"));
    EXPECT_EQ(viewer_.Picture()->Image().size(), QSize(40, 30));

    // A folder: the instructions instead of a picture.
    ASSERT_TRUE(viewer_.ShowImage("Maps"));
    EXPECT_EQ(SelectedCaption(), "Maps");
    EXPECT_EQ(viewer_.CurrentImageLink(), "");
    EXPECT_EQ(viewer_.CurrentImageTitle(), "");
    EXPECT_EQ(viewer_.windowTitle(), "No image selected - Karvelindorax Image Viewer");
    EXPECT_EQ(viewer_.AreaText(), "Click an image title in the list on the left to load the image here.");
    EXPECT_FALSE(viewer_.ActionCopy()->isEnabled());

    EXPECT_FALSE(viewer_.ShowImage("Maps/Nazareth.jpg"));
    EXPECT_EQ(SelectedCaption(), "Maps");  // left as it was

    // A GIF shows its first frame.
    ASSERT_TRUE(viewer_.ShowImage("moving.GIF"));
    ASSERT_EQ(viewer_.Picture()->Image().size(), QSize(1, 1));
    EXPECT_EQ(viewer_.Picture()->Image().pixelColor(0, 0), QColor(Qt::red));
    ASSERT_TRUE(viewer_.ShowImage("Bread & Wine.bmp"));
    EXPECT_EQ(viewer_.Picture()->Image().pixelColor(3, 3), QColor(Qt::cyan));

    // Closing only hides: the picture is there next time.
    viewer_.ActionClose()->trigger();
    EXPECT_FALSE(viewer_.isVisible());
    EXPECT_EQ(viewer_.CurrentImageLink(), "zbimage:Bread & Wine.bmp");
}

TEST_F(ImageViewTest, ImagesMenuGetsOneItemPerFolderAndOpensIt) {
    QMenu menu;
    QAction* open = menu.addAction(QStringLiteral("Open Image Viewer"));
    EXPECT_EQ(AttachImagesMenu(&menu, viewer_, images_), 6);
    QStringList items;
    for (QAction* action : menu.actions()) items << action->text();
    EXPECT_EQ(items, (QStringList{"Open Image Viewer", "Holy Land", "Maps"}));
    EXPECT_TRUE(open->isEnabled());
    EXPECT_TRUE(menu.isEnabled());

    viewer_.ShowImage("Temple.png");
    viewer_.hide();
    viewer_.Tree()->topLevelItem(0)->child(2)->child(0)->setExpanded(true);
    menu.actions()[2]->trigger();  // "Maps"
    EXPECT_TRUE(viewer_.isVisible());
    EXPECT_EQ(SelectedCaption(), "Maps");
    QTreeWidgetItem* top = viewer_.Tree()->topLevelItem(0);
    EXPECT_TRUE(top->isExpanded());
    EXPECT_TRUE(top->child(2)->isExpanded());
    EXPECT_TRUE(top->child(2)->child(0)->isExpanded());  // everything below it opened

    menu.actions()[1]->trigger();  // "Holy Land": the rest collapsed first
    EXPECT_EQ(SelectedCaption(), "Holy Land");
    EXPECT_TRUE(top->child(2)->child(0)->isExpanded());

    // Loading again replaces the folder items.
    fs::remove_all(images_ + "/Maps");
    viewer_.LoadImageFolder(images_);
    items.clear();
    for (QAction* action : menu.actions()) items << action->text();
    EXPECT_EQ(items, QStringList{"Open Image Viewer"});
}

TEST_F(ImageViewTest, WithoutPicturesTheImagesMenuIsDisabled) {
    for (const std::string& folder : {dir_.Path() + "/Nowhere", images_ + "/Empty"}) {
        SCOPED_TRACE(folder);
        QMenu menu;
        QAction* open = menu.addAction(QStringLiteral("Open Image Viewer"));
        TImageViewForm viewer;
        EXPECT_EQ(AttachImagesMenu(&menu, viewer, folder), 0);
        EXPECT_FALSE(open->isEnabled());
        EXPECT_FALSE(menu.isEnabled());
        EXPECT_FALSE(viewer.ShowImage("Images"));
        EXPECT_FALSE(viewer.isVisible());
    }
}

TEST_F(ImageViewTest, FitModeZoomAndDoubleClick) {
    viewer_.LoadImageFolder(images_);
    viewer_.show();
    ASSERT_TRUE(viewer_.ShowImage("Maps/Holy Land/Large.png"));
    QScrollArea* scroll = viewer_.ScrollBox();
    EXPECT_EQ(viewer_.Picture()->size(), QSize(1200, 900));
    EXPECT_EQ(viewer_.ZoomPercent(), 100);
    EXPECT_EQ(viewer_.Picture()->cursor().shape(), Qt::SizeAllCursor);

    viewer_.WheelStep(false);
    viewer_.WheelStep(false);
    EXPECT_EQ(viewer_.ZoomPercent(), 90);
    EXPECT_EQ(viewer_.Picture()->size(), QSize(1080, 810));
    viewer_.ActionZoomIn()->trigger();
    EXPECT_EQ(viewer_.Picture()->size(), QSize(1140, 855));
    viewer_.ActionActualSize()->trigger();
    EXPECT_EQ(viewer_.Picture()->size(), QSize(1200, 900));
    for (int i = 0; i < 30; ++i) viewer_.ActionZoomOut()->trigger();
    EXPECT_EQ(viewer_.ZoomPercent(), 1);
    EXPECT_EQ(viewer_.Picture()->size(), QSize(12, 9));
    EXPECT_EQ(viewer_.Picture()->grab().toImage().pixelColor(11, 8), QColor(Qt::yellow));
    EXPECT_EQ(viewer_.Picture()->cursor().shape(), Qt::ArrowCursor);  // fits: nothing to drag

    // Fit mode: the picture fills the area, shrunk with its proportions.
    viewer_.ActionShrinkToFit()->trigger();
    EXPECT_TRUE(Settings().ImageShrinkToFit);
    EXPECT_TRUE(viewer_.ActionShrinkToFit()->isChecked());
    const QSize area = scroll->viewport()->size();
    EXPECT_EQ(viewer_.Picture()->size(), area);
    const TPictureSize fitted = FittedSize({1200, 900}, {area.width(), area.height()});
    EXPECT_EQ(viewer_.Picture()->PictureRect(), QRect(0, 0, fitted.Width, fitted.Height));
    EXPECT_TRUE(fitted.Width == area.width() || fitted.Height == area.height());
    // What is painted: the picture inside its rectangle, nothing of it beyond.
    const QImage shot = viewer_.Picture()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(fitted.Width - 2, fitted.Height - 2), QColor(Qt::yellow));
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::yellow));
    if (fitted.Height + 2 < area.height()) EXPECT_NE(shot.pixelColor(1, fitted.Height + 2), QColor(Qt::yellow));
    if (fitted.Width + 2 < area.width()) EXPECT_NE(shot.pixelColor(fitted.Width + 2, 1), QColor(Qt::yellow));
    EXPECT_EQ(viewer_.Picture()->cursor().shape(), Qt::ArrowCursor);

    // The wheel changes the zoom but not the picture.
    const int before = viewer_.ZoomPercent();
    QWheelEvent wheel(QPointF(5, 5), viewer_.Picture()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewer_.Picture(), &wheel);
    EXPECT_EQ(viewer_.ZoomPercent(), before + 5);
    EXPECT_EQ(viewer_.Picture()->size(), area);

    // Off again: back to the natural size, zoom 100.
    viewer_.ActionShrinkToFit()->trigger();
    EXPECT_FALSE(Settings().ImageShrinkToFit);
    EXPECT_EQ(viewer_.ZoomPercent(), 100);
    EXPECT_EQ(viewer_.Picture()->size(), QSize(1200, 900));

    // A double click in fit mode shows 100 % and leaves the setting alone.
    viewer_.ActionShrinkToFit()->trigger();
    for (int i = 0; i < 3; ++i) viewer_.WheelStep(true);
    QTest::mouseDClick(viewer_.Picture(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(viewer_.ZoomPercent(), 100);
    EXPECT_EQ(viewer_.Picture()->size(), QSize(1200, 900));
    EXPECT_TRUE(Settings().ImageShrinkToFit);

    // A new picture in fit mode fills the area again.
    ASSERT_TRUE(viewer_.ShowImage("Temple.png"));
    EXPECT_EQ(viewer_.Picture()->size(), scroll->viewport()->size());
    EXPECT_EQ(viewer_.Picture()->PictureRect(), QRect(0, 0, 40, 30));  // small: natural size
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST_F(ImageViewTest, DraggingMovesALargePictureWithinItsRange) {
    viewer_.LoadImageFolder(images_);
    viewer_.show();
    ASSERT_TRUE(viewer_.ShowImage("Maps/Holy Land/Large.png"));
    QScrollBar* h = viewer_.ScrollBox()->horizontalScrollBar();
    QScrollBar* v = viewer_.ScrollBox()->verticalScrollBar();
    ASSERT_GT(h->maximum(), 0);
    ASSERT_GT(v->maximum(), 0);
    EXPECT_EQ(h->value(), 0);

    QWidget* picture = viewer_.Picture();
    SendMouse(picture, QEvent::MouseButtonPress, {200, 200}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(picture, QEvent::MouseMove, {150, 170}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(h->value(), 50);
    EXPECT_EQ(v->value(), 30);
    // The picture moved under the pointer, so the widget coordinates shifted with it.
    SendMouse(picture, QEvent::MouseMove, {150 + 50 - 5000, 170 + 30 - 5000}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(h->value(), h->maximum());
    EXPECT_EQ(v->value(), v->maximum());
    SendMouse(picture, QEvent::MouseButtonRelease, {0, 0}, Qt::LeftButton, Qt::NoButton);
    // Moving with the button up after a release does nothing.
    const int h0 = h->value();
    SendMouse(picture, QEvent::MouseMove, {500, 500}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(h->value(), h0);

    // A picture that fits does not move.
    ASSERT_TRUE(viewer_.ShowImage("Temple.png"));
    EXPECT_EQ(h->value(), 0);
    SendMouse(viewer_.Picture(), QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(viewer_.Picture(), QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(h->value(), 0);
    EXPECT_EQ(v->value(), 0);
}

TEST_F(ImageViewTest, CopyPutsThePictureOnTheClipboard) {
    viewer_.LoadImageFolder(images_);
    QApplication::clipboard()->clear();
    ASSERT_TRUE(viewer_.ShowImage("Maps/Jerusalem.jpg"));
    viewer_.ActionCopy()->trigger();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(300, 200));
    EXPECT_EQ(viewer_.ActionCopy()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QStringList popup;
    for (QAction* action : viewer_.PopupMenuImage()->actions())
        popup << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(popup, (QStringList{"Shrink Large Images to Fit Window", "-", "Copy Image to Clipboard", "-",
                                  "Send Image Link to Editor"}));
}

TEST_F(ImageViewTest, KeysWorkFromTheTree) {
    viewer_.LoadImageFolder(images_);
    ASSERT_TRUE(viewer_.ShowImage("Maps/Jerusalem.jpg"));
    QApplication::setActiveWindow(&viewer_);
    viewer_.Tree()->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(viewer_.Tree(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(300, 200));
    QTest::keyClick(viewer_.Tree(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(viewer_.ZoomPercent(), 95);
    EXPECT_EQ(viewer_.Picture()->size(), QSize(285, 190));
    QTest::keyClick(viewer_.Tree(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(viewer_.Picture()->size(), QSize(300, 200));
    // The arrow keys walk the tree, each picture shown as it is reached.
    QTest::keyClick(viewer_.Tree(), Qt::Key_Up);
    EXPECT_EQ(viewer_.CurrentImageTitle(), "");  // "Holy Land", a folder
    QTest::keyClick(viewer_.Tree(), Qt::Key_Escape);
    EXPECT_FALSE(viewer_.isVisible());
}

TEST_F(ImageViewTest, SendsTheLinkToTheEditorOnlyWhileAnEntryIsOpen) {
    viewer_.LoadImageFolder(images_);
    ASSERT_TRUE(viewer_.ShowImage("Bread & Wine.bmp"));
    EXPECT_FALSE(viewer_.ActionSendLinkToEditor()->isEnabled());  // no editor at all

    bool entryOpen = false;
    std::vector<std::string> inserted;
    viewer_.SetEditorLink({[&] { return entryOpen; }, [&](const std::string& html) { inserted.push_back(html); }});
    EXPECT_FALSE(viewer_.ActionSendLinkToEditor()->isEnabled());
    entryOpen = true;
    viewer_.UpdateActions();
    ASSERT_TRUE(viewer_.ActionSendLinkToEditor()->isEnabled());
    viewer_.ActionSendLinkToEditor()->trigger();
    EXPECT_EQ(inserted, std::vector<std::string>{"<a href=\"zbimage:Bread &amp; Wine.bmp\">Bread &amp; Wine</a>"});

    // The entry closed behind the viewer's back: nothing is sent.
    entryOpen = false;
    viewer_.ActionSendLinkToEditor()->trigger();
    EXPECT_EQ(inserted.size(), 1u);
    EXPECT_FALSE(viewer_.ActionSendLinkToEditor()->isEnabled());

    entryOpen = true;
    ASSERT_TRUE(viewer_.ShowImage("Maps"));
    EXPECT_FALSE(viewer_.ActionSendLinkToEditor()->isEnabled());
}

TEST_F(ImageViewTest, FilesThatCannotBeShownGetAMessage) {
    const std::string png = Encoded(Filled(64, 64, Qt::magenta), "PNG");
    const std::string jpeg = Encoded(Filled(64, 64, Qt::magenta), "JPEG");
    const std::string gif = TwoFrameGif();
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty.png", ""},
        {"empty.gif", ""},
        {"half.png", png.substr(0, png.size() / 2)},
        {"head.png", png.substr(0, 20)},
        {"half.jpg", jpeg.substr(0, jpeg.size() / 3)},
        {"head.gif", gif.substr(0, 13)},
        {"text.jpg", "This is not a picture at all.\n"},
        {"giant.png", PngClaiming(100000, 100000)},
        {"screen.gif", TwoFrameGif(65535, 65535)},
        {"upside.bmp", BmpWithHeight(INT32_MIN)},
    };
    fs::create_directories(images_ + "/Bad");
    for (const Case& c : cases) test::WriteBytes(images_ + "/Bad/" + c.name, c.bytes);
    viewer_.LoadImageFolder(images_);
    viewer_.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(viewer_.ShowImage(std::string("Bad/") + c.name));
        const QString text = viewer_.AreaText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("This picture cannot be shown: ") + c.name + " (")) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral(")."))) << text.toStdString();
        EXPECT_GT(text.size(), QString(QStringLiteral("This picture cannot be shown:  ().")).size() + int(strlen(c.name)));
        EXPECT_EQ(viewer_.CurrentImageLink(), "");
        EXPECT_FALSE(viewer_.ActionCopy()->isEnabled());
        EXPECT_EQ(viewer_.windowTitle(), "No image selected - Karvelindorax Image Viewer");
        EXPECT_TRUE(viewer_.Picture()->Image().isNull());
    }

    // A picture removed after the folder was read says so too.
    ASSERT_TRUE(viewer_.ShowImage("Temple.jpg"));
    fs::remove(images_ + "/Temple.png");
    ASSERT_TRUE(viewer_.ShowImage("Temple.png"));
    EXPECT_EQ(viewer_.AreaText(), "This picture cannot be shown: Temple.png (No such file or directory).");
}

TEST_F(ImageViewTest, UnusualButSoundFilesAreShown) {
    // A top-down bitmap, one whose rows end early (Qt shows what there is), a PNG named
    // .jpg, a name that is not UTF-8, a hidden ".jpg".
    fs::create_directories(images_ + "/Odd");
    test::WriteBytes(images_ + "/Odd/tall.bmp", BmpWithHeight(-1000000));
    test::WriteBytes(images_ + "/Odd/topdown.bmp", BmpWithHeight(-2));
    test::WriteBytes(images_ + "/Odd/really a png.jpg", Encoded(Filled(7, 5, Qt::gray), "PNG"));
    test::WriteBytes(images_ + "/Odd/\xE9t\xE9.png", Encoded(Filled(9, 4, Qt::black), "PNG"));
    Save(Filled(3, 3, Qt::white), images_ + "/Odd/.jpg", "JPEG");
    viewer_.LoadImageFolder(images_);
    struct Case {
        const char* link;
        QSize size;
        const char* title;
    };
    const Case cases[] = {{"Odd/topdown.bmp", {2, 2}, "topdown"},
                          {"Odd/tall.bmp", {2, 1000000}, "tall"},
                          {"Odd/really a png.jpg", {7, 5}, "really a png"},
                          {"odd/\xC3\x89T\xC3\x89.PNG", {9, 4}, "\xC3\xA9t\xC3\xA9"},
                          {"Odd/.jpg", {3, 3}, ".jpg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_TRUE(viewer_.ShowImage(c.link));
        EXPECT_EQ(viewer_.AreaText(), "");
        EXPECT_EQ(viewer_.Picture()->Image().size(), c.size);
        EXPECT_EQ(viewer_.CurrentImageTitle(), QString::fromUtf8(c.title));
    }
}

TEST_F(ImageViewTest, PlacementIsKeptInItsOwnSection) {
    const std::string settings = dir_.File("settings");
    viewer_.SetPlacementFile(settings);
    viewer_.show();
    viewer_.setGeometry(40, 50, 500, 300);
    viewer_.hide();
    const TProfileFile file = TProfileFile::Load(settings);
    const std::optional<TWindowPlacement> stored = ReadWindowPlacement(file, "ImageViewForm");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Right - stored->Left, 500);
    EXPECT_EQ(stored->Bottom - stored->Top, 300);

    TImageViewForm again;
    again.SetPlacementFile(settings);
    again.show();
    EXPECT_EQ(again.size(), QSize(500, 300));
}

}  // namespace
}  // namespace kvx
