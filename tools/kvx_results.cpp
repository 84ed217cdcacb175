// kvx results and kvx verse-guide: the results tree of a search over library modules
// and the Verse Guide of a reference, as the program's results panels show them.
#include <iostream>
#include <memory>

#include "library/module_library.h"
#include "library/startup_files.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/parse_int.h"
#include "refs/parse_refs.h"
#include "modules/search_result_store.h"
#include "render/results_page.h"
#include "render/verse_references.h"
#include "tools/kvx_cli.h"

namespace kvx::cli {
namespace {

// Every Bible, book and commentary of the library's "Modules" folder, ordered as the
// program orders them.
std::unique_ptr<TModuleLibrary> OpenAllModules(const Args& args) {
    auto library = std::make_unique<TModuleLibrary>();
    const std::string modules = LibraryFolder(args) + "/" + kModulesFolder;
    library->LoadBibleFolder(modules);
    library->ChooseKJVBible();
    library->OrderBibles();
    library->LoadBookFolder(modules);
    library->OrderBooks();
    library->LoadCommentaryFolder(modules);
    library->OrderCommentaries();
    if (!library->KJVBible()) throw Exception(Format("No Bible \"%s\" in the library.", kReferenceBibleAbbreviation));
    return library;
}

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start) parts.push_back(text.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// Adds the module of that abbreviation; raises when the library has none.
int AddModule(TSearchResultStore& store, const TModuleLibrary& library, const std::string& abbreviation) {
    const std::string name = FromUtf8(abbreviation, false);
    if (TZBBibleModule* bible = library.BiblesByAbbreviation().Lookup(name)) return store.Add(*bible);
    if (TZBDictionaryModule* book = library.BooksByAbbreviation().Lookup(name)) return store.Add(*book);
    if (TZBCommentaryModule* commentary = library.CommentariesByAbbreviation().Lookup(name))
        return store.Add(*commentary);
    throw Exception(Format("No module \"%s\" in the library.", abbreviation.c_str()));
}

void PrintNodes(const std::vector<TResultsTreeNode>& nodes, const std::string& indent, std::string& out) {
    for (const auto& node : nodes) {
        out += "node\t" + indent + node.Caption + "\n";
        PrintNodes(node.Children, indent + "  ", out);
    }
}

void PrintNodes(const std::vector<TVerseReferenceNode>& nodes, const std::string& indent, std::string& out) {
    for (const auto& node : nodes) {
        out += "node\t" + indent + node.Caption + "\n";
        PrintNodes(node.Children, indent + "  ", out);
    }
}

// The footer as a line: "<br>" a space, no tags, references decoded.
std::string FooterText(const std::string& html) {
    std::string text = ReplaceAll(html, "<br>", " ");
    std::string out;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) out += c;
    }
    return ReplaceAll(ReplaceAll(ReplaceAll(out, "&lt;", "<"), "&gt;", ">"), "&amp;", "&");
}

int Results(const Args& args) {
    if (args.positional.empty()) throw UsageError{"QUERY is needed"};
    if (!args.Has("modules")) throw UsageError{"--modules is needed"};
    int page = 1;
    if (args.Has("page")) {
        const auto parsed = ParseInt(args.Get("page"));
        if (!parsed || *parsed < 1) throw UsageError{"--page takes a page number from 1"};
        page = *parsed;
    }
    const auto library = OpenAllModules(args);
    const std::string query = JoinWords(args.positional, 0, args.positional.size());
    TSearchResultStore store(TrimSearchText(FromUtf8(query, false)));
    TStoreSearchOptions options;
    options.Method = MethodOf(args);
    options.MatchCase = args.Has("case");
    options.Stem = args.Has("stem");
    options.Fuzzy = args.Has("fuzzy");
    options.Substring = args.Has("substring");
    ConfigureStoreSearch(store, options);
    for (const std::string& abbreviation : SplitCommas(args.Get("modules"))) AddModule(store, *library, abbreviation);
    if (store.ModuleCount() == 0) throw UsageError{"--modules names no module"};
    for (int i = 0; i < store.ModuleCount(); ++i) SearchStoreEntry(store, i);

    std::string out = Format("status\t%d matching entries.\t", store.TotalHits) + query + "\n";
    const std::vector<TResultsTreeNode> nodes = ResultsTreeNodes(store);
    PrintNodes(nodes, "", out);
    int shown = FirstResultsEntry(store);
    if (args.Has("entry")) {
        shown = -1;
        for (int i = 0; i < store.ModuleCount(); ++i)
            if (AnsiSameText(store.EntryAt(i).Abbreviation(), FromUtf8(args.Get("entry"), false))) shown = i;
        if (shown < 0) throw Exception("--entry names no searched module: " + args.Get("entry"));
    }
    if (shown >= 0) {
        const TSearchStoreEntry& entry = store.EntryAt(shown);
        const std::vector<int> results = ResultList(entry);
        const TZBBibleModule& kjv = *library->KJVBible();
        for (const std::string& line : ResultsChooserLines(entry, results, kjv)) out += "chooser\t" + line + "\n";
        const int start = PageStart(page - 1);
        if (args.Has("html")) {
            out += ResultsPageHtml(entry, results, start, kjv, TResultsPageStyle{});
            out += "\n";
        } else {
            out += "footer\t" + FooterText(ResultsFooter(entry, results, start)) + "\n";
            TResultsPageStyle style;
            style.SpanMarks = false;
            style.OpenMark = "[[";
            style.CloseMark = "]]";
            style.ModuleFonts = false;
            for (const TResultItem& item : ResultItems(entry, results, start, kjv, style))
                out += "result\t" + item.Heading + "\t" + item.Target + "\t" + item.Snippet + "\n";
        }
    }
    std::cout << out;
    return 0;
}

int VerseGuide(const Args& args) {
    if (args.positional.empty()) throw UsageError{"REF is needed"};
    const auto library = OpenAllModules(args);
    const TZBBibleModule& kjv = *library->KJVBible();
    const std::string text = JoinWords(args.positional, 0, args.positional.size());
    int32_t stop = 0;
    TVerseRangeList ranges;
    ParseRefs(FromUtf8(text, false), kjv, stop, ranges);
    if (ranges.empty()) throw Exception("Unrecognized verse reference: " + text);
    const TVerseReferences refs = FindVerseReferences(library->CommentaryModules(), library->BookModules(), kjv,
                                                      ranges.front().First, ranges.front().Last);
    std::string out = "status\t" + refs.Status + "\t" + VerseGuideCaption(refs) + "\n";
    PrintNodes(refs.Roots, "", out);
    std::cout << out;
    return 0;
}

Registrar resultsCommand(
    {"results",
     "results [--library DIR] --modules ABBR,... [--any|--phrase] [--case] [--stem] [--fuzzy] [--substring] "
     "[--entry ABBR] [--page N] [--html] QUERY",
     {"library", "modules", "entry", "page"}, Results});
Registrar verseGuideCommand({"verse-guide", "verse-guide [--library DIR] REF", {"library"}, VerseGuide});

}  // namespace
}  // namespace kvx::cli
