// kvx images: the picture folder as the image viewer builds it, its Images menu
// items and the pictures that links find in it.
#include <sys/stat.h>

#include <iostream>

#include "library/image_folder.h"
#include "library/resource_links.h"
#include "platform/exception.h"
#include "tools/kvx_cli.h"

namespace kvx::cli {
namespace {

void PrintNode(const TImageNode& node) {
    std::cout << (node.IsPicture() ? "picture" : "folder") << '\t' << node.LinkPath << '\t' << node.Title << "\n";
}

int Images(const Args& args) {
    if (args.positional.size() != 1) throw UsageError{};
    const std::string& folder = args.positional[0];
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) throw Exception(folder + " does not exist.");
    TImageFolder images;
    images.Load(folder);
    if (args.Has("find")) {
        const TImageNode* node = images.Find(args.Get("find"));
        if (!node) {
            std::cerr << kImageNotFoundMessage << "\n";
            return 1;
        }
        PrintNode(*node);
        return 0;
    }
    for (const TImageNode* node : images.Nodes()) PrintNode(*node);
    for (const TImagesMenuItem& item : images.MenuItems()) std::cout << "menu\t" << item.Title << "\n";
    std::cout << images.StatusText() << "\n";
    return 0;
}

const Registrar images{{"images", "kvx images DIR [--find LINKPATH]", {"find"}, Images}};

}  // namespace
}  // namespace kvx::cli
