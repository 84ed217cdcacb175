// The image viewer window; see image_view.h.
#include "views/image_view.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "library/settings.h"
#include "library/settings_windows.h"

namespace kvx {
namespace {

constexpr int kClientWidth = 593;
constexpr int kClientHeight = 376;
constexpr int kTreeIndentation = 16;
constexpr int kTreeMinimumWidth = 100;
constexpr int kWheelNotch = 120;  // angle delta of one notch, in eighths of a degree
constexpr const char* kPlacementSection = "ImageViewForm";

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// Tree items sort by caption as the user reads them: case does not decide, except
// between captions that differ only in case.
class TImageTreeItem : public QTreeWidgetItem {
public:
    TImageTreeItem(const TImageNode& node) : node_(node) { setText(0, Utf8(node.Title)); }
    const TImageNode& Node() const { return node_; }
    bool operator<(const QTreeWidgetItem& other) const override {
        const int byText = text(0).compare(other.text(0), Qt::CaseInsensitive);
        if (byText != 0) return byText < 0;
        return text(0) < other.text(0);
    }

private:
    const TImageNode& node_;
};

const TImageNode* NodeOf(QTreeWidgetItem* item) {
    return item ? &static_cast<TImageTreeItem*>(item)->Node() : nullptr;
}

}  // namespace

QImage ReadPicture(const std::string& path, QString* error) {
    // Opened by its bytes: a name that is not UTF-8 would not survive a QString.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (error) *error = QStringLiteral("not a file");
        return {};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error) *error = file.errorString();
        return {};
    }
    // The format comes from the content, so a picture with the wrong extension still
    // shows; Qt's allocation limit stays on, so a header claiming a giant picture fails
    // here instead of taking the machine's memory.
    QImageReader reader(&file);
    QImage image = reader.read();
    if (image.isNull()) {
        if (error) *error = reader.errorString();
        return {};
    }
    // One conversion to the painter's own format keeps every later paint quick.
    const QImage::Format fast = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != fast) image.convertTo(fast);
    return image;
}

TImagePicture::TImagePicture(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Picture"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TImagePicture::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void TImagePicture::Clear() {
    image_ = QImage();
    update();
}

void TImagePicture::SetFilling(bool filling) {
    filling_ = filling;
    update();
}

QRect TImagePicture::PictureRect() const {
    if (image_.isNull()) return {};
    if (!filling_) return rect();
    const TPictureSize fitted = FittedSize({image_.width(), image_.height()}, {width(), height()});
    return QRect(0, 0, fitted.Width, fitted.Height);
}

void TImagePicture::paintEvent(QPaintEvent* event) {
    const QRect target = PictureRect();
    const QRect exposed = target.intersected(event->rect());
    if (exposed.isEmpty()) return;
    QPainter painter(this);
    // Only the part on screen is scaled, straight from the decoded picture.
    const double sx = double(image_.width()) / target.width();
    const double sy = double(image_.height()) / target.height();
    const QRectF source((exposed.x() - target.x()) * sx, (exposed.y() - target.y()) * sy, exposed.width() * sx,
                        exposed.height() * sy);
    if (target.size() != image_.size()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(exposed), image_, source);
}

TImageViewForm::TImageViewForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ImageViewForm"));
    setWindowTitle(QString::fromLatin1(kNoImageCaption));
    setAccessibleName(QStringLiteral("Image Viewer"));
    resize(kClientWidth, kClientHeight);

    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("TreeView"));
    tree_->setAccessibleName(QStringLiteral("Images"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setIndentation(kTreeIndentation);
    tree_->setMinimumWidth(kTreeMinimumWidth);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setUniformRowHeights(true);
    tree_->setSortingEnabled(true);
    tree_->sortByColumn(0, Qt::AscendingOrder);
    KeepSelectionVisible();

    instructions_ = new QLabel(QString::fromLatin1(kImageInstructions));
    instructions_->setObjectName(QStringLiteral("LabelInstructions"));
    instructions_->setWordWrap(true);
    instructions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructions_->setMargin(8);
    instructions_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    instructions_->setAccessibleName(QStringLiteral("Instructions"));

    picture_ = new TImagePicture;
    picture_->setObjectName(QStringLiteral("Image"));
    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("ScrollBox1"));
    scroll_->setAccessibleName(QStringLiteral("Picture area"));
    scroll_->setWidget(picture_);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    area_ = new QStackedWidget;
    area_->addWidget(instructions_);
    area_->addWidget(scroll_);
    area_->setCurrentWidget(instructions_);

    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->addWidget(tree_);
    splitter_->addWidget(area_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    splitter_->setSizes({160, kClientWidth - 160});

    statusBar_ = new QStatusBar;
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(true);
    statusText_ = new QLabel(QString::fromStdString(folder_.StatusText()));
    statusText_->setAccessibleName(QStringLiteral("Status"));
    statusBar_->addWidget(statusText_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(splitter_, 1);
    layout->addWidget(statusBar_);

    shrinkToFit_ = new QAction(QStringLiteral("Shrink Large Images to Fit Window"), this);
    shrinkToFit_->setObjectName(QStringLiteral("ActionShrinkToFit"));
    shrinkToFit_->setCheckable(true);
    shrinkToFit_->setChecked(Settings().ImageShrinkToFit);
    connect(shrinkToFit_, &QAction::triggered, this, [this] { ShrinkToFitExecute(); });

    sendLink_ = new QAction(QStringLiteral("Send Image Link to Editor"), this);
    sendLink_->setObjectName(QStringLiteral("ActionSendLinkToEditor"));
    connect(sendLink_, &QAction::triggered, this, [this] { SendLinkExecute(); });

    copy_ = new QAction(QStringLiteral("Copy Image to Clipboard"), this);
    copy_->setObjectName(QStringLiteral("ActionCopy"));
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copy_, &QAction::triggered, this, [this] { CopyExecute(); });

    close_ = new QAction(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("ActionClose"));
    close_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close_, &QAction::triggered, this, [this] { close(); });

    // The keyboard's way to the wheel and the double click.
    zoomIn_ = new QAction(QStringLiteral("Zoom In"), this);
    zoomIn_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn_, &QAction::triggered, this, [this] { WheelStep(true); });
    zoomOut_ = new QAction(QStringLiteral("Zoom Out"), this);
    zoomOut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(zoomOut_, &QAction::triggered, this, [this] { WheelStep(false); });
    actualSize_ = new QAction(QStringLiteral("Actual Size"), this);
    actualSize_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(actualSize_, &QAction::triggered, this, [this] { ActualSize(); });

    for (QAction* action : {copy_, close_, zoomIn_, zoomOut_, actualSize_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenuImage"));
    popup_->addAction(shrinkToFit_);
    popup_->addSeparator();
    popup_->addAction(copy_);
    popup_->addSeparator();
    popup_->addAction(sendLink_);
    connect(popup_, &QMenu::aboutToShow, this, [this] { UpdateActions(); });

    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { TreeViewChange(); });

    for (QWidget* watched : {static_cast<QWidget*>(picture_), scroll_->viewport(), static_cast<QWidget*>(instructions_)})
        watched->installEventFilter(this);
    scroll_->viewport()->setContextMenuPolicy(Qt::DefaultContextMenu);

    ApplyFitMode();
    UpdateActions();
}

TImageViewForm::~TImageViewForm() { ClearFolderMenuItems(); }

void TImageViewForm::KeepSelectionVisible() {
    // The selection stays as clear when the tree loses the focus.
    QPalette palette = tree_->palette();
    const QPalette application = QApplication::palette(tree_);
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, application.color(QPalette::Active, role));
    tree_->setPalette(palette);
}

void TImageViewForm::changeEvent(QEvent* event) {
    // The desktop's colours changed: the tree's copy of its selection colours follows.
    if (event->type() == QEvent::PaletteChange) KeepSelectionVisible();
    QWidget::changeEvent(event);
}

void TImageViewForm::ClearFolderMenuItems() {
    // An action leaves every menu it is in when it goes.
    for (QAction* item : folderMenuItems_) delete item;
    folderMenuItems_.clear();
    folderTreeItems_.clear();
}

void TImageViewForm::SetImagesMenu(QMenu* menu) {
    ClearFolderMenuItems();
    imagesMenu_ = menu;
}

void TImageViewForm::LoadImageFolder(const std::string& folder) {
    ClearFolderMenuItems();
    // Nothing may point into the old tree while it goes.
    const QSignalBlocker blocker(tree_);
    tree_->clear();
    treeItems_.clear();
    folder_.Load(folder);
    currentImageLink_.clear();
    currentImageTitle_.clear();
    ShowNoPicture(QString::fromLatin1(kImageInstructions));
    statusText_->setText(Utf8(folder_.StatusText()));

    // Sorting once at the end is far quicker than keeping the tree sorted item by item.
    tree_->setSortingEnabled(false);
    if (const TImageNode* root = folder_.Root()) BuildTreeItems(*root, nullptr);
    tree_->setSortingEnabled(true);
    tree_->sortByColumn(0, Qt::AscendingOrder);
    if (QTreeWidgetItem* top = tree_->topLevelItem(0)) top->setExpanded(true);
    UpdateActions();
}

void TImageViewForm::BuildTreeItems(const TImageNode& node, QTreeWidgetItem* parent) {
    auto* item = new TImageTreeItem(node);
    if (parent) parent->addChild(item);
    else tree_->addTopLevelItem(item);
    treeItems_.emplace(&node, item);
    for (const TImageNode* child : node.Children) BuildTreeItems(*child, item);
    // A folder's menu item comes after those of its sub-folders; the top folder has none.
    if (!node.Children.empty() && parent && imagesMenu_) {
        const int index = static_cast<int>(folderMenuItems_.size());
        auto* action = new QAction(Utf8(node.Title).replace(QLatin1Char('&'), QStringLiteral("&&")), this);
        connect(action, &QAction::triggered, this, [this, index] { ShowFolder(index); });
        imagesMenu_->addAction(action);
        folderMenuItems_.push_back(action);
        folderTreeItems_.push_back(item);
    }
}

QTreeWidgetItem* TImageViewForm::TreeItemOf(const TImageNode* node) const {
    const auto found = treeItems_.find(node);
    return found == treeItems_.end() ? nullptr : found->second;
}

void TImageViewForm::ShowFolder(int index) {
    if (index < 0 || index >= static_cast<int>(folderTreeItems_.size())) return;
    tree_->collapseAll();
    QTreeWidgetItem* item = folderTreeItems_[static_cast<size_t>(index)];
    tree_->setCurrentItem(item);
    tree_->expandRecursively(tree_->indexFromItem(item));
    tree_->scrollToItem(item);
    BringUp();
}

bool TImageViewForm::ShowImage(const std::string& linkPath) {
    const TImageNode* node = folder_.Find(linkPath);
    if (!node) return false;
    QTreeWidgetItem* item = TreeItemOf(node);
    if (!item) return false;
    tree_->setCurrentItem(item);
    tree_->scrollToItem(item);
    BringUp();
    return true;
}

void TImageViewForm::BringUp() {
    if (isMinimized()) showNormal();
    else show();
    raise();
    activateWindow();
}

void TImageViewForm::TreeViewChange() {
    const TImageNode* node = NodeOf(tree_->currentItem());
    if (node && node->IsPicture()) {
        ShowPicture(*node);
    } else {
        currentImageLink_.clear();
        currentImageTitle_.clear();
        ShowNoPicture(QString::fromLatin1(kImageInstructions));
    }
    UpdateActions();
}

void TImageViewForm::ShowPicture(const TImageNode& node) {
    QString reason;
    const QImage image = ReadPicture(node.FilePath, &reason);
    if (image.isNull()) {
        currentImageLink_.clear();
        currentImageTitle_.clear();
        const std::string& link = node.LinkPath;
        const std::string name = link.substr(link.rfind('/') == std::string::npos ? 0 : link.rfind('/') + 1);
        ShowNoPicture(Utf8(PictureFailureMessage(name, reason.toStdString())));
        return;
    }
    currentImageLink_ = Utf8(kImageLinkScheme + node.LinkPath);
    currentImageTitle_ = Utf8(node.Title);
    picture_->SetImage(image);
    area_->setCurrentWidget(scroll_);
    scroll_->horizontalScrollBar()->setValue(0);
    scroll_->verticalScrollBar()->setValue(0);
    setWindowTitle(Utf8(ImageViewerCaption(node.Title)));
    ApplyFitMode();
}

void TImageViewForm::ShowNoPicture(const QString& text) {
    picture_->Clear();
    EndDrag(drag_);
    instructions_->setText(text);
    area_->setCurrentWidget(instructions_);
    setWindowTitle(QString::fromLatin1(kNoImageCaption));
    UpdatePointer();
}

QString TImageViewForm::AreaText() const {
    return area_->currentWidget() == instructions_ ? instructions_->text() : QString();
}

QString TImageViewForm::StatusText() const { return statusText_->text(); }

void TImageViewForm::ApplyFitMode() {
    if (Settings().ImageShrinkToFit) {
        picture_->SetFilling(true);
        scroll_->setWidgetResizable(true);
    } else {
        picture_->SetFilling(false);
        scroll_->setWidgetResizable(false);
        zoom_ = 100;
        const QSize natural = picture_->HasImage() ? picture_->Image().size() : QSize(0, 0);
        picture_->resize(natural);
    }
    UpdatePointer();
}

void TImageViewForm::ApplyZoom(bool asIfFitOff) {
    if ((!asIfFitOff && Settings().ImageShrinkToFit) || !picture_->HasImage()) return;
    const QImage& image = picture_->Image();
    const TPictureSize size = ZoomedSize({image.width(), image.height()}, zoom_);
    picture_->SetFilling(false);
    scroll_->setWidgetResizable(false);
    picture_->resize(size.Width, size.Height);
    UpdatePointer();
}

void TImageViewForm::WheelStep(bool up) {
    zoom_ = ZoomStep(zoom_, up);
    ApplyZoom(false);
}

void TImageViewForm::ActualSize() {
    zoom_ = 100;
    ApplyZoom(true);
}

void TImageViewForm::UpdatePointer() {
    const QSize control = picture_->size();
    const QSize viewport = scroll_->viewport()->size();
    if (picture_->HasImage() &&
        CanDragPicture({control.width(), control.height()}, {viewport.width(), viewport.height()}))
        picture_->setCursor(Qt::SizeAllCursor);
    else
        picture_->unsetCursor();
}

void TImageViewForm::ShrinkToFitExecute() {
    Settings().ImageShrinkToFit = !Settings().ImageShrinkToFit;
    shrinkToFit_->setChecked(Settings().ImageShrinkToFit);
    ApplyFitMode();
}

void TImageViewForm::SetEditorLink(TEditorLink link) {
    editor_ = std::move(link);
    UpdateActions();
}

void TImageViewForm::UpdateActions() {
    const bool shown = !currentImageLink_.isEmpty();
    copy_->setEnabled(shown);
    sendLink_->setEnabled(shown && editor_.EntryOpen && editor_.InsertAtCaret && editor_.EntryOpen());
    shrinkToFit_->setChecked(Settings().ImageShrinkToFit);
}

void TImageViewForm::SendLinkExecute() {
    UpdateActions();
    if (!sendLink_->isEnabled()) return;
    editor_.InsertAtCaret(ImageLinkHtml(currentImageLink_.toStdString(), currentImageTitle_.toStdString()));
}

void TImageViewForm::CopyExecute() {
    if (currentImageLink_.isEmpty() || !picture_->HasImage()) return;
    QGuiApplication::clipboard()->setImage(picture_->Image());
}

bool TImageViewForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Wheel: {
            // The wheel over the picture area zooms; it never scrolls the picture.
            const auto* wheel = static_cast<QWheelEvent*>(event);
            wheelRemainder_ += wheel->angleDelta().y();
            while (wheelRemainder_ >= kWheelNotch) {
                wheelRemainder_ -= kWheelNotch;
                WheelStep(true);
            }
            while (wheelRemainder_ <= -kWheelNotch) {
                wheelRemainder_ += kWheelNotch;
                WheelStep(false);
            }
            return true;
        }
        case QEvent::ContextMenu: {
            popup_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        default: break;
    }
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) UpdatePointer();
    if (watched != picture_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            BeginDrag(drag_, at.x(), at.y(),
                      {scroll_->horizontalScrollBar()->value(), scroll_->verticalScrollBar()->value()});
            return false;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!(mouse->buttons() & Qt::LeftButton)) return false;
            const QPoint at = mouse->globalPosition().toPoint();
            const QSize control = picture_->size();
            const QSize viewport = scroll_->viewport()->size();
            const bool canDrag =
                CanDragPicture({control.width(), control.height()}, {viewport.width(), viewport.height()});
            const std::optional<TScrollPosition> moved =
                DragStep(drag_, at.x(), at.y(),
                         {scroll_->horizontalScrollBar()->maximum(), scroll_->verticalScrollBar()->maximum()}, canDrag);
            if (moved) {
                scroll_->horizontalScrollBar()->setValue(moved->X);
                scroll_->verticalScrollBar()->setValue(moved->Y);
            }
            return true;
        }
        case QEvent::MouseButtonRelease: EndDrag(drag_); return false;
        case QEvent::MouseButtonDblClick: ActualSize(); return true;
        case QEvent::Resize: UpdatePointer(); return false;
        default: return false;
    }
}

void TImageViewForm::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        std::optional<TWindowPlacement> stored;
        if (!placementFile_.empty()) {
            try {
                stored = ReadWindowPlacement(TProfileFile::Load(placementFile_), kPlacementSection);
            } catch (const std::exception&) {
                // An unreadable settings file leaves the window where it would be anyway.
            }
        }
        QRect wanted;
        if (stored) wanted = QRect(stored->Left, stored->Top, stored->Right - stored->Left, stored->Bottom - stored->Top);
        const QScreen* screen = wanted.isValid() ? QGuiApplication::screenAt(wanted.center()) : nullptr;
        if (screen && screen->availableGeometry().intersects(wanted)) {
            setGeometry(wanted);
            if (stored->Maximized) setWindowState(windowState() | Qt::WindowMaximized);
        } else if (centreOn_) {
            QRect frame = geometry();
            frame.moveCenter(centreOn_->frameGeometry().center());
            move(frame.topLeft());
        }
    }
    UpdateActions();
    QWidget::showEvent(event);
}

void TImageViewForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (placementFile_.empty() || !placed_ || event->spontaneous()) return;
    TWindowPlacement placement;
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.Left = normal.left();
    placement.Top = normal.top();
    placement.Right = normal.left() + normal.width();
    placement.Bottom = normal.top() + normal.height();
    placement.Maximized = isMaximized();
    try {
        UpdateSettingsFile(placementFile_,
                           [&](TProfileFile& file) { WriteWindowPlacement(file, kPlacementSection, placement); });
    } catch (const std::exception&) {
        // Losing a window position is no reason to bother the user.
    }
}

int AttachImagesMenu(QMenu* menu, TImageViewForm& viewer, const std::string& imagesFolder) {
    viewer.SetImagesMenu(menu);
    struct stat info {};
    if (stat(imagesFolder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) viewer.LoadImageFolder(imagesFolder);
    const bool any = viewer.ImageCount() > 0;
    if (menu) {
        for (QAction* item : menu->actions()) item->setEnabled(any);
        menu->setEnabled(any);
    }
    return viewer.ImageCount();
}

}  // namespace kvx
