// The resource view's link clicks and the following of links to other resources.
#include "library/resource_links.h"

#include <charconv>
#include <filesystem>

#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/parse_int.h"
#include "refs/parse_refs.h"
#include "render/resource_page.h"

namespace kvx {

namespace {

// Entry numbers are 16 bits: what a "cen" link may name when the module is unknown.
constexpr int kMaxEntryNumbers = 0x10000;

std::optional<int> ReadEntryNumber(std::string_view data) {
    if (data.empty() || data[0] != '$') return ParseDigits(data);
    const std::string_view digits = data.substr(1);
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    if (digits.empty() || stop != end || error != std::errc() || value < 0) return std::nullopt;
    return value;
}

TResourceClick Click(TResourceClickKind kind, std::string text = {}, int number = 0) {
    TResourceClick click;
    click.Kind = kind;
    click.Text = std::move(text);
    click.Number = number;
    return click;
}

// "H7225" or "G26" (either letter case), as the search takes it; empty for anything else.
std::string StrongsTerm(std::string_view data) {
    if (data.size() < 2) return {};
    const char letter = static_cast<char>(data[0] & ~0x20);
    const std::optional<int> number = ParseDigits(data.substr(1));
    if ((letter != 'H' && letter != 'G') || !number || *number < 1) return {};
    return std::string(1, letter) + std::to_string(*number);
}

TResourceClick VerseListClick(std::string_view data, const TResourceClickContext& context) {
    TResourceClick click = Click(TResourceClickKind::VerseList);
    const int count = context.CurrentBible->VerseCount();
    for (std::string_view text : SplitVerseLinkItems(data)) {
        std::optional<TVerseLinkItem> item = ReadVerseLinkItem(text);
        if (!item) continue;
        if (item->Last > count) item->Last = item->First;
        if (item->First < 1 || item->First > count) continue;
        for (int64_t v = item->First; v <= item->Last; ++v) {
            if (click.Verses.size() >= context.MaxListVerses) {
                click.Truncated = true;
                return click;
            }
            click.Verses.push_back(static_cast<uint16_t>(v));
        }
    }
    if (click.Verses.empty()) return {};
    return click;
}

TResourceClick FileClick(std::string_view link) {
    const std::string path = AnsiToUtf8(FileLinkPath(link));
    std::error_code ec;
    const std::filesystem::path absolute = path.empty() ? std::filesystem::path() : std::filesystem::absolute(path, ec);
    if (path.empty() || ec || !IsOpenableDocument(absolute.string()))
        return Click(TResourceClickKind::Refused, NotOpenableMessage(path));
    return Click(TResourceClickKind::OpenFile, absolute.string());
}

}  // namespace

TResourceClick ResourceLinkClick(std::string_view link, const TResourceClickContext& context) {
    if (!link.empty() && link[0] == '#')
        return link.size() > 1 ? Click(TResourceClickKind::Anchor, std::string(link.substr(1))) : TResourceClick{};
    const size_t colon = link.find(':');
    if (colon == std::string_view::npos) return {};
    const std::string scheme = AnsiLowerCase(link.substr(0, colon));
    const std::string_view data = link.substr(colon + 1);

    if (scheme == "editd") return Click(TResourceClickKind::EditEntry);
    if (scheme == "editc") return Click(TResourceClickKind::EditComment);
    if (scheme == "stgsrch") {
        std::string term = StrongsTerm(data);
        if (term.empty() || !context.StrongsLinkBible) return {};
        return Click(TResourceClickKind::StrongsSearch, std::move(term));
    }
    if (scheme == "h" || scheme == "g") {
        TZBDictionaryModule* lexicon = scheme == "h" ? context.HebrewLexicon : context.GreekLexicon;
        const std::optional<int> number = ParseDigits(data);
        if (!lexicon || !number || *number < 1 || *number > lexicon->EntryCount()) return {};
        TResourceClick click = Click(TResourceClickKind::LexiconEntry, {}, *number - 1);
        click.Lexicon = lexicon;
        return click;
    }
    if (scheme == "cen") {
        const std::optional<int> entry = ReadEntryNumber(data);
        const int limit = context.EntryLinkCount >= 0 ? context.EntryLinkCount : kMaxEntryNumbers;
        if (!entry || *entry >= limit) return {};
        return Click(TResourceClickKind::EntryLink, {}, *entry);
    }
    if (scheme == "zbimage" || scheme == "zbbook" || scheme == "zbcmt")
        return Click(TResourceClickKind::ResourceLink, std::string(link));
    if (scheme == "vr") {
        if (!context.CurrentBible) return {};
        // The first verse is all a click needs.
        const std::optional<TVerseLinkItem> item = ReadVerseLinkItem(data.substr(0, data.find('+')));
        if (!item || item->First < 1 || item->First > context.CurrentBible->VerseCount()) return {};
        return Click(TResourceClickKind::GoToVerse, {}, static_cast<int>(item->First));
    }
    if (scheme == "vrl") return context.CurrentBible ? VerseListClick(data, context) : TResourceClick{};
    if (scheme == "http" || scheme == "mailto") return Click(TResourceClickKind::OpenUrl, AnsiToUtf8(link));
    if (scheme == "file") return FileClick(link);
    return {};
}

std::string FileLinkPath(std::string_view link) {
    std::string_view path = link;
    if (path.size() >= 5 && AnsiSameText(path.substr(0, 5), "file:")) path.remove_prefix(5);
    // "file:///home/a" and "file://localhost/home/a" name the file "/home/a": the third
    // slash is the root of the path.
    if (path.starts_with("//")) {
        path.remove_prefix(2);
        if (path.size() >= 10 && AnsiSameText(path.substr(0, 10), "localhost/")) path.remove_prefix(9);
    }
    return ReplaceAll(path, "%20", " ");
}

bool IsOpenableDocument(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status)) return false;
    constexpr fs::perms kExecute = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    if ((status.permissions() & kExecute) != fs::perms::none) return false;
    return !AnsiSameText(fs::path(path).extension().string(), ".desktop");
}

std::string NotOpenableMessage(const std::string& path) {
    return Format("Cannot open %s: it is a program or not a file.", path.c_str());
}

// --- Links to other resources -----------------------------------------------------

namespace {

TResourceLinkTarget Message(std::string text) {
    TResourceLinkTarget target;
    target.Kind = TResourceLinkTargetKind::Message;
    target.Message = std::move(text);
    return target;
}

// "#" and what follows it, from the second character on, is the anchor.
std::string SplitAnchor(std::string& item) {
    const size_t hash = item.find('#');
    if (hash == std::string::npos || hash < 1) return {};
    std::string anchor = item.substr(hash + 1, kMaxLinkAnchor);
    item.resize(hash);
    return anchor;
}

const TZBDictionaryModule* Chosen(const std::string& name, const TZBDictionaryModule* lookedUp,
                                  const TZBDictionaryModule* shown, const TZBDictionaryModule* first) {
    if (!name.empty()) return lookedUp;
    return shown ? shown : first;
}

}  // namespace

std::optional<TResourceLink> ParseResourceLink(std::string_view link) {
    const size_t colon = link.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    TResourceLink parsed;
    parsed.Scheme = AnsiLowerCase(link.substr(0, colon));
    const std::string rest = ReplaceAll(ReplaceAll(AnsiLowerCase(link.substr(colon + 1)), "%20", " "), "%27", "'");
    const size_t bar = rest.find('|');
    if (bar != std::string::npos && bar >= 1 && bar + 1 == rest.size()) {
        parsed.BadlyFormed = true;
        return parsed;
    }
    if (parsed.Scheme == "zbimage") {
        parsed.Item = rest;
        return parsed;
    }
    if (bar != std::string::npos && bar >= 1) {
        parsed.Module = rest.substr(0, bar);
        parsed.Item = rest.substr(bar + 1);
    } else {
        parsed.Item = bar == 0 ? rest.substr(1) : rest;
    }
    parsed.Anchor = SplitAnchor(parsed.Item);
    return parsed;
}

TResourceLinkTarget ResolveResourceLink(std::string_view link, const TModuleLibrary& library,
                                        const TZBDictionaryModule* shownBook,
                                        const TZBDictionaryModule* shownCommentary) {
    const std::optional<TResourceLink> parsed = ParseResourceLink(link);
    if (!parsed) return {};
    if (parsed->BadlyFormed) return Message("Error: badly formed link: " + std::string(link));
    const std::string& scheme = parsed->Scheme;
    const std::string& module = parsed->Module;
    const std::string& item = parsed->Item;

    TResourceLinkTarget target;
    if (scheme == "zbimage") {
        target.Kind = TResourceLinkTargetKind::Image;
        target.Image = item;
        return target;
    }
    if (scheme == "zbbook") {
        const auto& books = library.BookModules();
        if (books.empty()) return Message("Error: No books loaded.");
        const TZBDictionaryModule* book =
            Chosen(module, library.BooksByAbbreviation().Lookup(module), shownBook, books.front().get());
        if (!book) return Message("Error: \"" + module + "\" book not available.");
        target.Anchor = parsed->Anchor;
        const auto& titles = book->EntryTitles();
        for (size_t i = 0; i < titles.size(); ++i)
            if (AnsiSameText(titles[i], item)) {
                target.Kind = TResourceLinkTargetKind::BookEntry;
                target.Module = library.IndexOfBook(book);
                target.Entry = static_cast<int>(i);
                return target.Module < 0 ? TResourceLinkTarget{} : target;
            }
        return Message("Error: \"" + item + "\" not found in \"" + book->Abbreviation() + "\"");
    }
    if (scheme == "zbcmt") {
        const auto& commentaries = library.CommentaryModules();
        if (commentaries.empty()) return Message("Error: No commentaries loaded.");
        const TZBDictionaryModule* commentary = Chosen(module, library.CommentariesByAbbreviation().Lookup(module),
                                                       shownCommentary, commentaries.front().get());
        if (!commentary) return Message("Error: \"" + module + "\" commentary not available.");
        target.Anchor = parsed->Anchor;
        TVerseRangeList ranges;
        int32_t stop = 0;
        if (library.KJVBible()) ParseRefs(item, *library.KJVBible(), stop, ranges);
        if (ranges.empty()) return Message("Error: \"" + item + "\" not a valid reference.");
        const int entry = ranges.front().First - 1;
        target.Module = library.IndexOfCommentary(commentary);
        if (entry < 0 || entry >= commentary->EntryCount() || target.Module < 0) return {};
        target.Kind = TResourceLinkTargetKind::CommentaryEntry;
        target.Entry = entry;
        return target;
    }
    return {};
}

}  // namespace kvx
