// The picture folder behind the image viewer; see image_folder.h.
#include "library/image_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wctype.h>

#include <algorithm>
#include <cstring>

#include "platform/ansi_text.h"
#include "render/resource_page.h"

namespace kvx {
namespace {

// Length of the well-formed UTF-8 sequence at s[i], 0 when the bytes there are not one
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t Utf8SequenceAt(std::string_view s, size_t i, char32_t& codePoint) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    codePoint = value;
    return length;
}

// The C library's Unicode case tables, through the locale every glibc has built in.
char32_t LowerCodePoint(char32_t c) {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (utf8) return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), utf8));
    // Without it, at least the Latin-1 letters.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    return c;
}

std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Index into kPictureExtensions of the name's extension, or -1.
int PictureKind(std::string_view name) {
    const std::string lower = AsciiLower(name);
    for (size_t k = 0; k < std::size(kPictureExtensions); ++k) {
        const std::string_view ext = kPictureExtensions[k];
        if (lower.size() >= ext.size() && lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0)
            return static_cast<int>(k);
    }
    return -1;
}

// A name cut before its last "."; kept whole when it has none or that "." comes first.
std::string TitleOfPicture(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return name;
    return name.substr(0, dot);
}

struct TListedName {
    std::string Raw;   // as the file system spells it
    std::string Text;  // UTF-8
    std::string Key;   // lower case, for the order
    int Kind = -1;     // picture extension index; -1 for a folder
};

// Case-insensitive name order; names equal but for case in byte order, so the order
// never depends on the file system's.
bool NameBefore(const TListedName& a, const TListedName& b) {
    if (a.Key != b.Key) return a.Key < b.Key;
    return a.Raw < b.Raw;
}

std::string JoinLink(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Utf8LowerCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const size_t length = Utf8SequenceAt(utf8, i, c);
        if (length == 0) {
            out += utf8[i++];
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else {
            AppendUtf8(out, LowerCodePoint(c));
        }
        i += length;
    }
    return out;
}

std::string FileNameToUtf8(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size();) {
        char32_t c = 0;
        const size_t length = Utf8SequenceAt(name, i, c);
        if (length == 0) {
            AppendUtf8(out, AnsiToCodePoint(static_cast<unsigned char>(name[i])));
            ++i;
        } else {
            out.append(name.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string ImageLinkFromPage(std::string_view ansiLink) {
    std::string out;
    for (size_t i = 0; i < ansiLink.size();) {
        if (ansiLink[i] == '%' && i + 2 < ansiLink.size() && HexDigit(ansiLink[i + 1]) >= 0 &&
            HexDigit(ansiLink[i + 2]) >= 0) {
            // A run of escapes is one piece of text, most likely UTF-8.
            std::string bytes;
            while (i + 2 < ansiLink.size() && ansiLink[i] == '%' && HexDigit(ansiLink[i + 1]) >= 0 &&
                   HexDigit(ansiLink[i + 2]) >= 0) {
                bytes += static_cast<char>(HexDigit(ansiLink[i + 1]) * 16 + HexDigit(ansiLink[i + 2]));
                i += 3;
            }
            out += FileNameToUtf8(bytes);
        } else {
            AppendUtf8(out, AnsiToCodePoint(static_cast<unsigned char>(ansiLink[i])));
            ++i;
        }
    }
    return out;
}

std::string ImageLinkKey(std::string_view linkPath) {
    std::string path(linkPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    return Utf8LowerCase(path);
}

std::string ImageLinkHtml(std::string_view link, std::string_view title) {
    return "<a href=\"" + HtmlEscape(link) + "\">" + HtmlEscape(title) + "</a>";
}

std::string ImageViewerCaption(std::string_view title) {
    if (title.empty()) return kNoImageCaption;
    return std::string(title) + " - Karvelindorax Image Viewer";
}

std::string PictureFailureMessage(std::string_view name, std::string_view reason) {
    return "This picture cannot be shown: " + std::string(name) + " (" + std::string(reason) + ").";
}

TImageNode* TImageFolder::NewNode() {
    nodes_.push_back(std::make_unique<TImageNode>());
    return nodes_.back().get();
}

TImageNode* TImageFolder::Build(const std::string& path, const std::string& linkPath, const std::string& title,
                                std::vector<std::pair<unsigned long, unsigned long>>& visited) {
    TImageNode* folder = NewNode();
    folder->Title = title;
    folder->LinkPath = linkPath.empty() ? kImagesFolderName : linkPath;

    DIR* dir = opendir(path.c_str());
    if (!dir) return folder;
    const int fd = dirfd(dir);
    std::vector<TListedName> folders;
    std::vector<TListedName> pictures;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        bool isFolder = false;
        bool isFile = false;
        struct stat info {};
        switch (entry->d_type) {
            case DT_DIR: isFolder = true; break;
            case DT_REG: isFile = true; break;
            case DT_LNK:
                // A link to a picture counts; a link to a folder is not followed.
                isFile = fstatat(fd, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
                break;
            case DT_UNKNOWN:
                if (fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
                    isFolder = S_ISDIR(info.st_mode);
                    isFile = S_ISREG(info.st_mode) ||
                             (S_ISLNK(info.st_mode) && fstatat(fd, entry->d_name, &info, 0) == 0 &&
                              S_ISREG(info.st_mode));
                }
                break;
            default: break;  // devices, pipes and sockets are no pictures
        }
        if (isFolder) {
            TListedName listed{std::string(name), FileNameToUtf8(name), {}, -1};
            listed.Key = Utf8LowerCase(listed.Text);
            folders.push_back(std::move(listed));
        } else if (isFile) {
            const int kind = PictureKind(name);
            if (kind < 0) continue;
            TListedName listed{std::string(name), FileNameToUtf8(name), {}, kind};
            listed.Key = Utf8LowerCase(listed.Text);
            pictures.push_back(std::move(listed));
        }
    }
    closedir(dir);

    std::sort(folders.begin(), folders.end(), NameBefore);
    std::sort(pictures.begin(), pictures.end(), [](const TListedName& a, const TListedName& b) {
        if (a.Kind != b.Kind) return a.Kind < b.Kind;
        return NameBefore(a, b);
    });

    for (const TListedName& sub : folders) {
        const std::string subPath = path + "/" + sub.Raw;
        struct stat info {};
        // A folder reached twice (a bind mount of a parent) is shown once.
        if (stat(subPath.c_str(), &info) == 0) {
            const std::pair<unsigned long, unsigned long> id{static_cast<unsigned long>(info.st_dev),
                                                             static_cast<unsigned long>(info.st_ino)};
            if (std::find(visited.begin(), visited.end(), id) != visited.end()) continue;
            visited.push_back(id);
        }
        folder->Children.push_back(Build(subPath, JoinLink(linkPath, sub.Text), sub.Text, visited));
    }
    for (const TListedName& picture : pictures) {
        TImageNode* node = NewNode();
        node->FilePath = path + "/" + picture.Raw;
        node->Title = TitleOfPicture(picture.Text);
        node->LinkPath = JoinLink(linkPath, picture.Text);
        folder->Children.push_back(node);
        ++imageCount_;
    }
    return folder;
}

void TImageFolder::Load(const std::string& folder) {
    nodes_.clear();
    linkIndex_.clear();
    imageCount_ = 0;

    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const size_t slash = path.rfind('/');
    std::string title = slash == std::string::npos ? path : path.substr(slash + 1);
    if (title.empty()) title = path;

    std::vector<std::pair<unsigned long, unsigned long>> visited;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0)
        visited.emplace_back(static_cast<unsigned long>(info.st_dev), static_cast<unsigned long>(info.st_ino));
    Build(path, "", FileNameToUtf8(title), visited);

    for (const auto& node : nodes_) linkIndex_.emplace(ImageLinkKey(node->LinkPath), node.get());
}

std::vector<const TImageNode*> TImageFolder::Nodes() const {
    std::vector<const TImageNode*> out;
    out.reserve(nodes_.size());
    for (const auto& node : nodes_) out.push_back(node.get());
    return out;
}

const TImageNode* TImageFolder::Find(std::string_view linkPath) const {
    if (imageCount_ == 0) return nullptr;
    const auto found = linkIndex_.find(ImageLinkKey(linkPath));
    return found == linkIndex_.end() ? nullptr : found->second;
}

namespace {
void CollectMenuItems(const TImageNode& node, bool top, std::vector<TImagesMenuItem>& items) {
    for (const TImageNode* child : node.Children) CollectMenuItems(*child, false, items);
    if (!top && !node.Children.empty()) items.push_back({node.Title, &node});
}
}  // namespace

std::vector<TImagesMenuItem> TImageFolder::MenuItems() const {
    std::vector<TImagesMenuItem> items;
    if (const TImageNode* root = Root()) CollectMenuItems(*root, true, items);
    return items;
}

std::string TImageFolder::StatusText() const { return std::to_string(imageCount_) + " images."; }

int ZoomStep(int zoomPercent, bool up) {
    if (up) return std::min(zoomPercent + kZoomStepPercent, kMaxZoomPercent);
    const int lowered = zoomPercent - kZoomStepPercent;
    return lowered <= 0 ? kMinZoomPercent : lowered;
}

TPictureSize ZoomedSize(TPictureSize picture, int zoomPercent) {
    if (picture.Width <= 0 || picture.Height <= 0) return {};
    const auto scale = [&](int length) {
        const long long scaled = (static_cast<long long>(length) * zoomPercent + 50) / 100;
        return static_cast<int>(std::max(1LL, scaled));
    };
    return {scale(picture.Width), scale(picture.Height)};
}

TPictureSize FittedSize(TPictureSize picture, TPictureSize area) {
    if (picture.Width <= 0 || picture.Height <= 0) return {};
    if (picture.Width <= area.Width && picture.Height <= area.Height) return picture;
    if (area.Width <= 0 || area.Height <= 0) return {};
    // The smaller of the two scales, in exact integer arithmetic.
    const long long w = picture.Width, h = picture.Height;
    TPictureSize fitted;
    if (w * area.Height >= h * area.Width) {
        fitted.Width = area.Width;
        fitted.Height = static_cast<int>(std::max(1LL, (h * area.Width + w / 2) / w));
    } else {
        fitted.Height = area.Height;
        fitted.Width = static_cast<int>(std::max(1LL, (w * area.Height + h / 2) / h));
    }
    return fitted;
}

bool CanDragPicture(TPictureSize control, TPictureSize area) {
    return control.Width > area.Width || control.Height > area.Height;
}

void BeginDrag(TDragState& state, int pointerX, int pointerY, TScrollPosition scroll) {
    state.PointerX = pointerX;
    state.PointerY = pointerY;
    state.ScrollX = scroll.X;
    state.ScrollY = scroll.Y;
}

std::optional<TScrollPosition> DragStep(TDragState& state, int pointerX, int pointerY, TScrollPosition range,
                                        bool canDrag) {
    if (!state.Dragging() || !canDrag) return std::nullopt;
    TScrollPosition moved;
    moved.X = std::clamp(state.ScrollX + (state.PointerX - pointerX), 0, std::max(0, range.X));
    moved.Y = std::clamp(state.ScrollY + (state.PointerY - pointerY), 0, std::max(0, range.Y));
    state.PointerX = pointerX;
    state.PointerY = pointerY;
    state.ScrollX = moved.X;
    state.ScrollY = moved.Y;
    return moved;
}

void EndDrag(TDragState& state) {
    state.PointerX = -1;
    state.PointerY = -1;
}

}  // namespace kvx
