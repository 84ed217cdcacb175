// The image viewer: reading a picture folder of 2,000 pictures in 200 folders (target
// under 20 ms, nothing decoded), and the same folder put into the viewer's tree; a
// click in the tree to the painted picture for a 12-megapixel JPEG (under 150 ms) and a
// 2-megapixel PNG (under 40 ms); one zoom step and one drag step on the 12-megapixel
// picture, repainted (under 16 ms each). The window is offscreen; the pictures are
// written by this program into a temporary folder.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "library/image_folder.h"
#include "library/settings.h"
#include "tests/support/fixtures.h"
#include "views/image_view.h"

namespace kvx {
namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 200;
constexpr int kPicturesPerFolder = 10;

const std::string& ManyPictures() {
    static test::TempDir dir;
    static const std::string folder = [] {
        const std::string root = dir.Path() + "/Images";
        for (int f = 0; f < kFolders; ++f) {
            const std::string sub = root + "/Region " + std::to_string(f);
            fs::create_directories(sub);
            for (int p = 0; p < kPicturesPerFolder; ++p)
                test::WriteBytes(sub + "/Map " + std::to_string(p) + (p % 2 ? ".jpg" : ".png"), "");
        }
        return root;
    }();
    return folder;
}

// A picture with gradients and fine detail, so that it compresses like a photograph
// or a scanned map rather than like a flat colour.
QImage Detailed(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255) / width, (y * 255) / height, ((x ^ y) * 37 + x * y) & 0xFF);
    }
    return image;
}

// The two big pictures, in a folder of their own.
const std::string& BigPictures() {
    static test::TempDir dir;
    static const std::string folder = [] {
        const std::string root = dir.Path() + "/Images";
        fs::create_directories(root + "/Maps");
        Detailed(4000, 3000).save(QString::fromStdString(root + "/Maps/Twelve.jpg"), "JPEG", 90);
        Detailed(1732, 1155).save(QString::fromStdString(root + "/Maps/Two.png"), "PNG");
        return root;
    }();
    return folder;
}

void BM_LoadImageFolder(benchmark::State& state) {
    const std::string& folder = ManyPictures();
    TImageFolder images;
    for (auto _ : state) {
        images.Load(folder);
        benchmark::DoNotOptimize(images.ImageCount());
    }
    if (images.ImageCount() != kFolders * kPicturesPerFolder) state.SkipWithError("pictures missing");
}
BENCHMARK(BM_LoadImageFolder)->Unit(benchmark::kMillisecond);

void BM_ViewerLoadImageFolder(benchmark::State& state) {
    const std::string& folder = ManyPictures();
    TImageViewForm viewer;
    for (auto _ : state) {
        viewer.LoadImageFolder(folder);
        benchmark::DoNotOptimize(viewer.ImageCount());
    }
}
BENCHMARK(BM_ViewerLoadImageFolder)->Unit(benchmark::kMillisecond);

// The viewer shown with the two big pictures, fit mode as the argument says.
std::unique_ptr<TImageViewForm> ShownViewer(bool fit) {
    Settings().ImageShrinkToFit = fit;
    auto viewer = std::make_unique<TImageViewForm>();
    viewer->resize(593, 376);
    viewer->LoadImageFolder(BigPictures());
    viewer->show();
    QApplication::processEvents();
    return viewer;
}

void ClickToPainted(benchmark::State& state, const char* link) {
    const bool fit = state.range(0) != 0;
    std::unique_ptr<TImageViewForm> viewer = ShownViewer(fit);
    const TImageNode* folderNode = viewer->Folder().Find("Maps");
    QTreeWidgetItem* folderItem = viewer->TreeItemOf(folderNode);
    QTreeWidgetItem* pictureItem = viewer->TreeItemOf(viewer->Folder().Find(link));
    for (auto _ : state) {
        state.PauseTiming();
        viewer->Tree()->setCurrentItem(folderItem);
        state.ResumeTiming();
        viewer->Tree()->setCurrentItem(pictureItem);
        viewer->repaint();
    }
    if (viewer->CurrentImageLink().isEmpty()) state.SkipWithError("the picture was not shown");
    state.SetLabel(fit ? "fit mode" : "natural size");
}
void BM_ClickTwelveMegapixelJpeg(benchmark::State& state) { ClickToPainted(state, "Maps/Twelve.jpg"); }
void BM_ClickTwoMegapixelPng(benchmark::State& state) { ClickToPainted(state, "Maps/Two.png"); }
BENCHMARK(BM_ClickTwelveMegapixelJpeg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickTwoMegapixelPng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ZoomStepTwelveMegapixel(benchmark::State& state) {
    std::unique_ptr<TImageViewForm> viewer = ShownViewer(false);
    viewer->ShowImage("Maps/Twelve.jpg");
    bool up = false;
    for (auto _ : state) {
        viewer->WheelStep(up);
        viewer->repaint();
        up = !up;
    }
}
BENCHMARK(BM_ZoomStepTwelveMegapixel)->Unit(benchmark::kMillisecond);

void BM_DragStepTwelveMegapixel(benchmark::State& state) {
    std::unique_ptr<TImageViewForm> viewer = ShownViewer(false);
    viewer->ShowImage("Maps/Twelve.jpg");
    viewer->WheelStep(false);  // a zoomed picture: every step is scaled as it paints
    QWidget* picture = viewer->Picture();
    const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons held) {
        const QPointF local = picture->mapFromGlobal(QPointF(global));
        QMouseEvent event(type, local, QPointF(global), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(picture, &event);
    };
    QScrollBar* h = viewer->ScrollBox()->horizontalScrollBar();
    QScrollBar* v = viewer->ScrollBox()->verticalScrollBar();
    h->setValue(h->maximum() / 2);
    v->setValue(v->maximum() / 2);
    QPoint at = picture->mapToGlobal(QPoint(h->value() + 100, v->value() + 100));
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    int step = 0;
    int moved = 0;
    for (auto _ : state) {
        const int before = h->value();
        // Back and forth by 20 pixels, so the picture never reaches an edge.
        const int dx = (step++ % 20 < 10) ? -20 : 20;
        at += QPoint(dx, dx);
        send(QEvent::MouseMove, at, Qt::LeftButton);
        viewer->repaint();
        if (h->value() != before) ++moved;
    }
    if (moved != step) state.SkipWithError("the picture did not follow the pointer");
}
BENCHMARK(BM_DragStepTwelveMegapixel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvx

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
