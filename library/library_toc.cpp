// The table of contents, node by node.
#include "library/library_toc.h"

#include <algorithm>

#include "platform/exception.h"

namespace kvx {

namespace {

constexpr int kBookCount = 66;

}  // namespace

std::vector<TTocNode> TLibraryToc::Roots() const {
    return {{TTocKind::BiblesRoot}, {TTocKind::BooksRoot}, {TTocKind::CommentariesRoot}};
}

bool TLibraryToc::HasChildren(const TTocNode& node) const {
    switch (node.Kind) {
        case TTocKind::BibleChapter:
        case TTocKind::BookEntry:
        case TTocKind::CommentaryVerse: return false;
        case TTocKind::BiblesRoot: return !library_.BibleModules().empty();
        case TTocKind::BooksRoot: return !library_.BookModules().empty();
        case TTocKind::CommentariesRoot: return !library_.CommentaryModules().empty();
        case TTocKind::Book: return library_.BookModules()[static_cast<size_t>(node.Module)]->EntryCount() > 0;
        case TTocKind::Commentary:
            return !library_.CommentaryModules()[static_cast<size_t>(node.Module)]->EntryTitles().empty();
        default: return true;
    }
}

std::vector<TTocNode> TLibraryToc::Children(const TTocNode& node) const {
    std::vector<TTocNode> children;
    const TZBBibleModule* kjv = library_.KJVBible();
    auto moduleNodes = [&](TTocKind kind, size_t count) {
        for (size_t i = 0; i < count; ++i) children.push_back({kind, static_cast<int>(i)});
    };
    switch (node.Kind) {
        case TTocKind::BiblesRoot: moduleNodes(TTocKind::Bible, library_.BibleModules().size()); break;
        case TTocKind::BooksRoot: moduleNodes(TTocKind::Book, library_.BookModules().size()); break;
        case TTocKind::CommentariesRoot: moduleNodes(TTocKind::Commentary, library_.CommentaryModules().size()); break;
        case TTocKind::Bible: {
            const TZBBibleModule& bible = *library_.BibleModules()[static_cast<size_t>(node.Module)];
            for (int b = 1; b <= kBookCount; ++b)
                if (bible.BookHasText(b)) children.push_back({TTocKind::BibleBook, node.Module, b});
            break;
        }
        case TTocKind::BibleBook: {
            const TZBBibleModule& bible = *library_.BibleModules()[static_cast<size_t>(node.Module)];
            for (int c = 1; c <= bible.ChapterCount(node.Book); ++c)
                if (bible.ChapterHasText(node.Book, c)) children.push_back({TTocKind::BibleChapter, node.Module, node.Book, c});
            break;
        }
        case TTocKind::Book: {
            const int count = library_.BookModules()[static_cast<size_t>(node.Module)]->EntryCount();
            for (int e = 0; e < count; ++e) children.push_back({TTocKind::BookEntry, node.Module, 0, 0, e});
            break;
        }
        case TTocKind::Commentary:
        case TTocKind::CommentaryBook:
        case TTocKind::CommentaryChapter: {
            if (!kjv) break;
            const TZBCommentaryModule& c = *library_.CommentaryModules()[static_cast<size_t>(node.Module)];
            // The verses of the node's reach; a child for each book, chapter or verse
            // in it that has a comment.
            int first = 1, last = std::min(kjv->VerseCount(), c.EntryCount());
            if (node.Kind == TTocKind::CommentaryBook) {
                first = kjv->FirstVerseOfBook(node.Book);
                if (node.Book < kBookCount) last = std::min(last, kjv->FirstVerseOfBook(node.Book + 1) - 1);
            } else if (node.Kind == TTocKind::CommentaryChapter) {
                // A chapter has at most 255 verses; the walk stops where the next chapter's comments start.
                first = kjv->VerseNumber(node.Book, node.Chapter, 1);
                last = std::min(last, first + 254);
            }
            for (int v = first; v <= last; ++v) {
                if (!c.EntryHasText(v - 1)) continue;
                int b = 0, ch = 0, vs = 0;
                kjv->DecodeVerse(v, b, ch, vs);
                if (node.Kind == TTocKind::CommentaryChapter && (b != node.Book || ch != node.Chapter)) break;
                TTocNode child;
                if (node.Kind == TTocKind::Commentary) child = {TTocKind::CommentaryBook, node.Module, b};
                else if (node.Kind == TTocKind::CommentaryBook) child = {TTocKind::CommentaryChapter, node.Module, b, ch};
                else child = {TTocKind::CommentaryVerse, node.Module, b, ch, v};
                if (children.empty() || !(children.back() == child)) children.push_back(child);
            }
            break;
        }
        default: break;
    }
    return children;
}

std::string TLibraryToc::Text(const TTocNode& node) const {
    const TZBBibleModule* kjv = library_.KJVBible();
    auto bookName = [&](int book) { return kjv ? kjv->BookName(book) : std::to_string(book); };
    switch (node.Kind) {
        case TTocKind::BiblesRoot: return Format("Bibles (%zu)", library_.BibleModules().size());
        case TTocKind::BooksRoot: return Format("Books and Dictionaries (%zu)", library_.BookModules().size());
        case TTocKind::CommentariesRoot: return Format("Commentaries (%zu)", library_.CommentaryModules().size());
        case TTocKind::Bible: {
            const TZBBibleModule& b = *library_.BibleModules()[static_cast<size_t>(node.Module)];
            return Format("[%s] %s", b.Abbreviation().c_str(), b.ModuleName().c_str());
        }
        case TTocKind::Book: {
            const TZBDictionaryModule& b = *library_.BookModules()[static_cast<size_t>(node.Module)];
            return Format("[%s] %s (%d)", b.Abbreviation().c_str(), b.ModuleName().c_str(), b.EntryCount());
        }
        case TTocKind::Commentary: {
            // Its comments, not the slots of every verse.
            const TZBCommentaryModule& c = *library_.CommentaryModules()[static_cast<size_t>(node.Module)];
            return Format("[%s] %s (%zu)", c.Abbreviation().c_str(), c.ModuleName().c_str(), c.EntryTitles().size());
        }
        case TTocKind::BibleBook:
        case TTocKind::CommentaryBook: return bookName(node.Book);
        case TTocKind::BibleChapter:
        case TTocKind::CommentaryChapter: return "Chapter " + std::to_string(node.Chapter);
        case TTocKind::CommentaryVerse: {
            int b = 0, c = 0, v = 0;
            if (kjv) kjv->DecodeVerse(node.Index, b, c, v);
            return "Verse " + std::to_string(v);
        }
        case TTocKind::BookEntry: {
            const auto& titles = library_.BookModules()[static_cast<size_t>(node.Module)]->EntryTitles();
            return static_cast<size_t>(node.Index) < titles.size() ? titles[static_cast<size_t>(node.Index)]
                                                                   : std::to_string(node.Index + 1);
        }
    }
    return {};
}

TTocTarget TLibraryToc::Target(const TTocNode& node) const {
    using TKind = TTocTarget::TKind;
    switch (node.Kind) {
        case TTocKind::BibleChapter: {
            const TZBBibleModule& bible = *library_.BibleModules()[static_cast<size_t>(node.Module)];
            return {TKind::BibleVerse, node.Module, bible.VerseNumber(node.Book, node.Chapter, 1)};
        }
        case TTocKind::BookEntry: return {TKind::BookEntry, node.Module, node.Index};
        case TTocKind::CommentaryVerse: return {TKind::CommentaryEntry, node.Module, node.Index - 1};
        default: return {};
    }
}

void TLibraryToc::AppendSubtree(const TTocNode& node, int depth, int maxDepth, std::string& out) const {
    out.append(static_cast<size_t>(depth), '\t');
    out += Text(node);
    out += '\n';
    if (maxDepth >= 0 && depth >= maxDepth) return;
    for (const TTocNode& child : Children(node)) AppendSubtree(child, depth + 1, maxDepth, out);
}

std::string TLibraryToc::SubtreeText(const TTocNode& node, int maxDepth) const {
    std::string out;
    AppendSubtree(node, 0, maxDepth, out);
    return out;
}

}  // namespace kvx
