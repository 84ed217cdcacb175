// The picture folder behind the image viewer: the tree of folders and pictures found
// under the program's "Images" folder, the look-up of "zbimage:" links, the Images
// menu's folder items, and the viewer's zoom, fit and drag arithmetic. Nothing here
// decodes a picture: loading the folder only lists names, so start-up stays quick
// however many pictures there are.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kvx {

inline constexpr const char* kImagesFolderName = "Images";
inline constexpr const char* kImageLinkScheme = "zbimage:";

// One folder or picture of the tree.
struct TImageNode {
    // Sub-folders first, then pictures; empty for a picture.
    std::vector<TImageNode*> Children;
    // The picture file's path as the file system spells it (bytes, perhaps not UTF-8);
    // empty for a folder.
    std::string FilePath;
    // The caption in the tree, UTF-8: a folder's own name, a picture's file name without
    // its extension (a name that starts with its only "." is kept whole).
    std::string Title;
    // The path below the top folder with "/" between parts, extension kept
    // ("Maps/Jerusalem.jpg"), UTF-8; "Images" for the top folder.
    std::string LinkPath;

    bool IsPicture() const { return !FilePath.empty(); }
};

// An item of the Images menu: a folder that holds something, below the top folder.
struct TImagesMenuItem {
    std::string Title;  // UTF-8
    const TImageNode* Folder = nullptr;
};

// The extensions of the pictures shown, in the order a folder lists them.
inline constexpr std::string_view kPictureExtensions[] = {".png", ".jpg", ".jpeg", ".gif", ".bmp"};

class TImageFolder {
public:
    // Replaces the tree with the one under folder (a path with or without a trailing
    // "/"). Sub-folders and pictures are taken in case-insensitive name order (the
    // pictures extension by extension, in the order of kPictureExtensions), hidden
    // ones included; symbolic links to folders are not followed, and a folder that
    // cannot be read is shown empty. A folder that does not exist gives a top folder
    // with nothing in it.
    void Load(const std::string& folder);

    // Null before the first load.
    const TImageNode* Root() const { return nodes_.empty() ? nullptr : nodes_.front().get(); }
    int ImageCount() const { return imageCount_; }
    // Every node, in the order they were built: a folder, then its sub-folders with
    // everything in them, then its pictures.
    std::vector<const TImageNode*> Nodes() const;
    // The node a link path names ("Maps/Jerusalem.jpg", "MAPS\JERUSALEM.JPG"): "\" is
    // read as "/" and case is ignored; UTF-8. Null when no picture was found at all or
    // nothing has that path. Two names that differ only in case: the first built wins.
    const TImageNode* Find(std::string_view linkPath) const;
    // One item for every folder below the top one that holds anything, each after the
    // items of its own sub-folders.
    std::vector<TImagesMenuItem> MenuItems() const;
    // "N images." for the status bar.
    std::string StatusText() const;

private:
    TImageNode* Build(const std::string& path, const std::string& linkPath, const std::string& title,
                      std::vector<std::pair<unsigned long, unsigned long>>& visited);
    TImageNode* NewNode();

    std::vector<std::unique_ptr<TImageNode>> nodes_;
    std::unordered_map<std::string, const TImageNode*> linkIndex_;  // lower-case link path
    int imageCount_ = 0;
};

// The key links are compared by: "\" as "/", lower case in Unicode.
std::string ImageLinkKey(std::string_view linkPath);

// Lower case of UTF-8 text, every letter Unicode knows a lower case for; malformed
// bytes are kept as they are.
std::string Utf8LowerCase(std::string_view utf8);

// A file name from the file system as UTF-8: valid UTF-8 stays, any other byte is
// read as Windows-1252 (so a name from an old archive still gets a readable caption).
std::string FileNameToUtf8(std::string_view name);

// The picture path of a "zbimage:" link's text as the pane reports it (Windows-1252,
// without the scheme), as UTF-8: percent escapes, which the desktop's link handling
// may have added, are decoded, their bytes read as UTF-8 when they form it and as
// Windows-1252 otherwise.
std::string ImageLinkFromPage(std::string_view ansiLink);

// The HTML a "Send Image Link to Editor" gives the editor: a link to the picture with
// its title, both escaped for HTML. link includes the scheme. UTF-8 in and out.
std::string ImageLinkHtml(std::string_view link, std::string_view title);

// "TITLE - Karvelindorax Image Viewer", or "No image selected - ..." for an empty title.
std::string ImageViewerCaption(std::string_view title);
inline constexpr const char* kNoImageCaption = "No image selected - Karvelindorax Image Viewer";
inline constexpr const char* kImageInstructions = "Click an image title in the list on the left to load the image here.";
// "This picture cannot be shown: NAME (REASON)."
std::string PictureFailureMessage(std::string_view name, std::string_view reason);

// Zoom in percent, kept between these.
inline constexpr int kMinZoomPercent = 1;
inline constexpr int kMaxZoomPercent = 200;
inline constexpr int kZoomStepPercent = 5;
// One wheel notch (or Ctrl++ / Ctrl+-): up adds 5 up to 200, down takes 5 away and
// anything at or below 0 becomes 1.
int ZoomStep(int zoomPercent, bool up);

struct TPictureSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TPictureSize&) const = default;
};
// The picture's size at a zoom, rounded to whole pixels (halves up), at least 1 x 1
// for a picture that has any pixels.
TPictureSize ZoomedSize(TPictureSize picture, int zoomPercent);
// The picture's size in an area in fit mode: shrunk with its proportions kept when it
// is wider or taller than the area, its natural size otherwise.
TPictureSize FittedSize(TPictureSize picture, TPictureSize area);
// Whether the picture control is larger than the visible area in either direction:
// then it can be dragged and the pointer shows the four-way arrow.
bool CanDragPicture(TPictureSize control, TPictureSize area);

// The pointer and scroll positions at the last drag step; the pointer is (-1, -1)
// while no drag is under way.
struct TDragState {
    int PointerX = -1;
    int PointerY = -1;
    int ScrollX = 0;
    int ScrollY = 0;
    bool Dragging() const { return PointerX != -1; }
};
struct TScrollPosition {
    int X = 0;
    int Y = 0;
    bool operator==(const TScrollPosition&) const = default;
};
// A button press at the pointer (screen coordinates) with the scroll positions then.
void BeginDrag(TDragState& state, int pointerX, int pointerY, TScrollPosition scroll);
// A pointer move with the button held: the new scroll positions, each kept within 0 and
// its range, and the state moved on to them. Nothing while no drag is under way or the
// picture fits (canDrag false).
std::optional<TScrollPosition> DragStep(TDragState& state, int pointerX, int pointerY, TScrollPosition range,
                                        bool canDrag);
void EndDrag(TDragState& state);

}  // namespace kvx
