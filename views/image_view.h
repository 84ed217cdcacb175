// The image viewer: a window of its own with the pictures of the program's "Images"
// folder in a tree on the left and the chosen picture on the right, zoomed with the
// wheel or Ctrl++ / Ctrl+- / Ctrl+0, dragged with the mouse, shrunk to the window on
// request, copied to the clipboard or sent to the editor as a link. The folder rules,
// the link look-up and the zoom and drag arithmetic live in library/image_folder.h.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/image_folder.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace kvx {

// The picture control: paints the picture scaled to its own size (or, filling the
// area, shrunk to it with its proportions), straight from the decoded picture.
class TImagePicture : public QWidget {
    Q_OBJECT
public:
    explicit TImagePicture(QWidget* parent = nullptr);
    void SetImage(const QImage& image);
    void Clear();
    const QImage& Image() const { return image_; }
    bool HasImage() const { return !image_.isNull(); }
    // Filling: the control takes the whole area and the picture shrinks to fit it.
    // Otherwise the picture is stretched over the control's own size.
    void SetFilling(bool filling);
    bool Filling() const { return filling_; }
    // Where the picture is drawn inside the control.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    bool filling_ = false;
};

class TImageViewForm : public QWidget {
    Q_OBJECT
public:
    // The editor's side of "Send Image Link to Editor": whether an entry is open for
    // editing, and the insertion of HTML (UTF-8) at its caret. The action stays
    // disabled while either is missing.
    struct TEditorLink {
        std::function<bool()> EntryOpen;
        std::function<void(const std::string& html)> InsertAtCaret;
    };

    // A top-level window with a task-bar entry of its own: give it no parent.
    explicit TImageViewForm(QWidget* parent = nullptr);
    ~TImageViewForm() override;

    // The main window's Images menu, before LoadImageFolder: each folder that holds
    // anything gets an item at its end.
    void SetImagesMenu(QMenu* menu);
    // Builds the tree from folder (the menu's folder items with it); nothing is decoded.
    void LoadImageFolder(const std::string& folder);
    int ImageCount() const { return folder_.ImageCount(); }
    // Shows the picture or folder a link path names ("Maps/Jerusalem.jpg", UTF-8; "\"
    // and case do not matter) and brings the viewer up; false when there is none.
    bool ShowImage(const std::string& linkPath);
    // The Images menu's folder command: that folder selected and opened, the viewer up.
    void ShowFolder(int index);

    void SetEditorLink(TEditorLink link);
    // Re-reads the actions' states (the editor may have opened or closed an entry).
    void UpdateActions();

    // The window is centred on this one the first time it is shown without a stored
    // placement.
    void SetCentreOn(QWidget* window) { centreOn_ = window; }
    // The settings file whose "ImageViewForm" section keeps the placement: read when
    // the window is first shown, written when it is hidden.
    void SetPlacementFile(const std::string& settingsFile) { placementFile_ = settingsFile; }

    // The state the window shows, for the main window and the tests.
    const TImageFolder& Folder() const { return folder_; }
    const QString& CurrentImageLink() const { return currentImageLink_; }
    const QString& CurrentImageTitle() const { return currentImageTitle_; }
    int ZoomPercent() const { return zoom_; }
    // The text shown instead of a picture: the instructions or why a picture failed;
    // empty while a picture is shown.
    QString AreaText() const;
    QString StatusText() const;
    QTreeWidget* Tree() const { return tree_; }
    QScrollArea* ScrollBox() const { return scroll_; }
    TImagePicture* Picture() const { return picture_; }
    QMenu* PopupMenuImage() const { return popup_; }
    QAction* ActionShrinkToFit() const { return shrinkToFit_; }
    QAction* ActionSendLinkToEditor() const { return sendLink_; }
    QAction* ActionCopy() const { return copy_; }
    QAction* ActionClose() const { return close_; }
    QAction* ActionZoomIn() const { return zoomIn_; }
    QAction* ActionZoomOut() const { return zoomOut_; }
    QAction* ActionActualSize() const { return actualSize_; }
    const std::vector<QAction*>& FolderMenuItems() const { return folderMenuItems_; }
    QTreeWidgetItem* TreeItemOf(const TImageNode* node) const;

    // One wheel notch (up or down) over the picture area, as the mouse gives it.
    void WheelStep(bool up);
    // The picture at 100 %, whatever the fit mode, as a double click gives it.
    void ActualSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildTreeItems(const TImageNode& node, QTreeWidgetItem* parent);
    void TreeViewChange();
    void ShowPicture(const TImageNode& node);
    void ShowNoPicture(const QString& text);
    void ApplyFitMode();
    void ApplyZoom(bool asIfFitOff);
    void UpdatePointer();
    void ShrinkToFitExecute();
    void SendLinkExecute();
    void CopyExecute();
    void BringUp();
    void KeepSelectionVisible();
    void ClearFolderMenuItems();

    TImageFolder folder_;
    std::unordered_map<const TImageNode*, QTreeWidgetItem*> treeItems_;
    QMenu* imagesMenu_ = nullptr;
    std::vector<QAction*> folderMenuItems_;
    std::vector<QTreeWidgetItem*> folderTreeItems_;

    QSplitter* splitter_;
    QTreeWidget* tree_;
    QStackedWidget* area_;
    QLabel* instructions_;
    QScrollArea* scroll_;
    TImagePicture* picture_;
    QStatusBar* statusBar_;
    QLabel* statusText_;
    QMenu* popup_;
    QAction* shrinkToFit_;
    QAction* sendLink_;
    QAction* copy_;
    QAction* close_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* actualSize_;

    QString currentImageLink_;
    QString currentImageTitle_;
    int zoom_ = 100;
    int wheelRemainder_ = 0;
    TDragState drag_;
    TEditorLink editor_;
    QWidget* centreOn_ = nullptr;
    std::string placementFile_;
    bool placed_ = false;
};

// The Images menu as the main window sets it up at start-up: the viewer gets the menu,
// loads the folder when it exists, and when it then holds no picture every item of
// the menu is disabled. Returns the number of pictures.
int AttachImagesMenu(QMenu* menu, TImageViewForm& viewer, const std::string& imagesFolder);

// Decodes a picture file (any path the file system accepts, UTF-8 or not). On failure
// the image is null and error says why, in Qt's words.
QImage ReadPicture(const std::string& path, QString* error);

}  // namespace kvx
