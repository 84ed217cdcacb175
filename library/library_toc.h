// The library's table of contents as a tree that is read as it is opened: the Bibles
// with their books and chapters, the books with their entry titles, the commentaries
// with the Bible books, chapters and verses they comment on. The window shows it; the
// copy commands and `kvx toc` write it as indented lines.
#pragma once

#include <string>
#include <vector>

#include "library/module_library.h"

namespace kvx {

enum class TTocKind {
    BiblesRoot,
    BooksRoot,
    CommentariesRoot,
    Bible,             // Module
    BibleBook,         // Module, Book
    BibleChapter,      // Module, Book, Chapter
    Book,              // Module
    BookEntry,         // Module, Index (entry)
    Commentary,        // Module
    CommentaryBook,    // Module, Book
    CommentaryChapter, // Module, Book, Chapter
    CommentaryVerse,   // Module, Index (verse number)
};

struct TTocNode {
    TTocKind Kind = TTocKind::BiblesRoot;
    int Module = -1;  // index into the library's array of that kind
    int Book = 0;
    int Chapter = 0;
    int Index = 0;
    bool operator==(const TTocNode&) const = default;
};

// Where Enter on a node leads: a Bible at a verse, a book entry, a commentary entry.
struct TTocTarget {
    enum class TKind { None, BibleVerse, BookEntry, CommentaryEntry };
    TKind Kind = TKind::None;
    int Module = -1;
    int Index = 0;  // verse number, entry, or commentary entry (verse number - 1)
    bool operator==(const TTocTarget&) const = default;
};

class TLibraryToc {
public:
    // Book names and the verse numbering come from the library's reference Bible.
    explicit TLibraryToc(const TModuleLibrary& library) : library_(library) {}

    std::vector<TTocNode> Roots() const;
    // A node's children, computed when asked.
    std::vector<TTocNode> Children(const TTocNode& node) const;
    bool HasChildren(const TTocNode& node) const;
    // The node's caption (Windows-1252).
    std::string Text(const TTocNode& node) const;
    TTocTarget Target(const TTocNode& node) const;
    // The node and its subtree down to maxDepth levels below it (-1: all), a line per
    // node ending in LF, each level indented by one more tab.
    std::string SubtreeText(const TTocNode& node, int maxDepth = -1) const;

private:
    void AppendSubtree(const TTocNode& node, int depth, int maxDepth, std::string& out) const;
    const TModuleLibrary& library_;
};

}  // namespace kvx
