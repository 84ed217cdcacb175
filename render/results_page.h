// The results tree's page of a search result store, without a window: the tree's
// module nodes, the page chooser's lines, and a page of up to 100 results, each a
// heading link and a snippet around its first hit, between two footers that say
// where the page stands and link to the pages beside it. Everything here is UTF-8;
// module text is converted after it has been cut.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/search_keys.h"
#include "modules/search_result_store.h"
#include "render/display_options.h"

namespace kvx {

inline constexpr int kResultsPerPage = 100;
// Characters kept on either side of the first hit.
inline constexpr int kSnippetContext = 50;

// The link schemes of the page: another page, from result N; the result's verse
// (Bibles, commentaries) or entry (books) N.
inline constexpr const char* kLoadViewScheme = "loadview:";
inline constexpr const char* kLoadEntryScheme = "loadentry:";

// One node of the results tree: a group ("Bibles", "Commentaries", "Books") with its
// children, or a child carrying the store entry it shows.
struct TResultsTreeNode {
    std::string Caption;  // UTF-8
    int Entry = -1;       // the store entry; -1 for a group
    std::vector<TResultsTreeNode> Children;
};
// Groups in the order their first child was added; only entries with hits.
std::vector<TResultsTreeNode> ResultsTreeNodes(const TSearchResultStore& store);
// The store entry the tree shows first: the first child added; -1 when none has hits.
int FirstResultsEntry(const TSearchResultStore& store);

// The results of an entry: the indexes of its set bits, ascending.
std::vector<int> ResultList(const TSearchStoreEntry& entry);

// One line per page of results (the last page may hold one result).
std::vector<std::string> ResultsChooserLines(const TSearchStoreEntry& entry, const std::vector<int>& results,
                                             const TZBBibleModule& referenceBible);

struct TResultsPageStyle {
    TColor HitColor = kColorYellow;  // RGB
    // The highlight span around the hits, or else the two marks given.
    bool SpanMarks = true;
    std::string OpenMark, CloseMark;
    // Whether a Bible that asks for its own font gets a font element around its snippets.
    bool ModuleFonts = true;
};

struct TResultItem {
    std::string Heading;  // UTF-8 text of the heading link
    std::string Target;   // "loadentry:N"
    std::string Snippet;  // HTML, UTF-8
};

// The snippet of a text whose hits MarkHits has framed with the bytes 1 (open) and 2
// (close): from 50 characters before the first hit to 50 after its end, never
// splitting a "&...;" reference or a UTF-8 sequence, with "..." where it was cut. With
// no hit, the first 50 characters. utf8: the text is UTF-8, else Windows-1252.
// plainText: the text is plain rather than HTML: its numeric references are decoded
// and, unless escape is false (text leaving as plain text), "&", "<" and ">" are
// written as references before the marks go in.
std::string ResultSnippet(std::string_view marked, bool utf8, bool plainText, const TResultsPageStyle& style,
                          bool escape = true);

// The results from start to start+99 (at most the last) of an entry.
std::vector<TResultItem> ResultItems(const TSearchStoreEntry& entry, const std::vector<int>& results, int start,
                                     const TZBBibleModule& referenceBible, const TResultsPageStyle& style);

// The footer (HTML, within "<font size=-1>"): which results of how many are shown,
// and links to the previous and next pages.
std::string ResultsFooter(const TSearchStoreEntry& entry, const std::vector<int>& results, int start);

// The whole page starting at result start.
std::string ResultsPageHtml(const TSearchStoreEntry& entry, const std::vector<int>& results, int start,
                            const TZBBibleModule& referenceBible, const TResultsPageStyle& style);

// A link of the page read back; none for anything but the two schemes followed by a
// decimal number that fits an int.
struct TResultsLink {
    bool LoadView = false;  // "loadview:" (else "loadentry:")
    int Number = 0;
};
std::optional<TResultsLink> ParseResultsLink(std::string_view href);

// The first result of the page a chooser line stands for, and the chooser line a
// result start belongs to.
inline int PageStart(int line) { return line * kResultsPerPage; }
inline int PageLine(int start) { return start / kResultsPerPage; }

// Every result of an entry, in ascending order, for copying: a heading and its text
// (a Bible's whole verse; a resource's snippet), as HTML and as plain text.
struct TCopiedResults {
    std::string Html;
    std::string Text;
};
TCopiedResults CopyAllResults(const TSearchStoreEntry& entry, const std::vector<int>& results,
                              const TZBBibleModule& referenceBible);

}  // namespace kvx
