// The editor's decisions: captions, the typed and stored forms of an entry, the
// clean-up of what the visual editor writes, and the name dialog's checks.
#include "library/user_editor.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/file_util.h"
#include "refs/verse_links.h"

namespace kvx {

std::string EditorCaption(const TZBDictionaryModule& module, int entry, const TZBBibleModule& kjv) {
    if (module.IsCommentary()) {
        int book = 0, chapter = 0, verse = 0;
        kjv.DecodeVerse(entry + 1, book, chapter, verse);
        return Format("Editing %s on %s %d:%d", module.Abbreviation().c_str(), kjv.BookAbbreviation(book).c_str(),
                      chapter, verse);
    }
    const auto& titles = module.EntryTitles();
    const std::string title =
        entry >= 0 && static_cast<size_t>(entry) < titles.size() ? titles[static_cast<size_t>(entry)] : "";
    return Format("Editing %s in %s", title.c_str(), module.Abbreviation().c_str());
}

std::string EditableEntryText(const TZBDictionaryModule& module, int entry) {
    if (module.IsCommentary()) {
        const auto* commentary = dynamic_cast<const TZBCommentaryModule*>(&module);
        if (!commentary || !commentary->EntryHasText(entry)) return {};
    }
    return VerseLinksToEditable(module.GetEntryText(entry));
}

std::string HtmlBodyContent(const std::string& html) {
    const size_t body = AnsiFindText("<body", html);
    if (body == std::string::npos) return html;
    const size_t open = html.find('>', body);
    if (open == std::string::npos) return html;
    size_t end = html.size();
    // The last end tag: a "</body>" typed as text inside is escaped by the editor.
    for (size_t at = AnsiFindText("</body>", html); at != std::string::npos;) {
        end = at;
        const size_t next = AnsiFindText("</body>", std::string_view(html).substr(at + 1));
        at = next == std::string_view::npos ? std::string::npos : at + 1 + next;
    }
    if (end < open) end = html.size();
    std::string content = html.substr(open + 1, end - open - 1);
    // The line break the editor puts after the body's start tag is its own.
    if (!content.empty() && content.front() == '\n') content.erase(0, 1);
    return content;
}

std::string RemoveProcessingInstructions(const std::string& html) {
    std::string text = html;
    for (size_t at = text.find("<?"); at != std::string::npos; at = text.find("<?", at)) {
        const size_t end = text.find("/>", at + 2);
        if (end == std::string::npos) break;
        text.erase(at, end + 2 - at);
    }
    return text;
}

std::string StorageText(const std::string& edited, bool visualMode, const TZBBibleModule& kjv) {
    if (edited.empty()) return {};
    std::string text = edited;
    if (visualMode) text = RemoveProcessingInstructions(HtmlBodyContent(text));
    if (TrimBlanks(text).empty()) return {};
    return EditableToVerseLinks(text, kjv);
}

std::vector<std::string> TagNames(const std::string& html) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        size_t i = at + 1;
        if (i < html.size() && html[i] == '/') ++i;
        size_t j = i;
        while (j < html.size() && (std::isalnum(static_cast<unsigned char>(html[j])) || html[j] == ':' ||
                                   html[j] == '-' || html[j] == '_'))
            ++j;
        if (j == i || !std::isalpha(static_cast<unsigned char>(html[i]))) continue;
        std::string name = AsciiLowerCase(std::string_view(html).substr(i, j - i));
        if (seen.insert(name).second) names.push_back(name);
    }
    return names;
}

bool VisualEditorLosesMarkup(const std::string& original, const std::string& written) {
    // Tags the visual editor keeps under another name: as a style of a span or a
    // paragraph, or as the document frame it writes around every text.
    static const std::set<std::string> rewritten = {
        "b",    "strong", "i",     "em",    "u",    "ins",  "font", "div",   "span", "p",     "center",
        "html", "head",   "body",  "meta",  "title", "style", "big", "small", "s",    "strike", "del",
        "tbody", "thead", "tfoot", "code",  "tt",   "kbd",  "samp", "cite",  "dfn",  "var",   "br",
        "nobr",  "address", "dl",  "dt",    "dd",   "q"};
    const std::vector<std::string> after = TagNames(written);
    const std::set<std::string> kept(after.begin(), after.end());
    for (const std::string& name : TagNames(original))
        if (!kept.count(name) && !rewritten.count(name)) return true;
    return false;
}

std::string CheckModuleNames(std::string& title, std::string& abbreviation,
                             const std::vector<TModuleNames>& loaded, int exempt) {
    title = std::string(TrimBlanks(title));
    abbreviation = std::string(TrimBlanks(abbreviation));
    auto clashes = [&](const std::string& name) {
        for (size_t i = 0; i < loaded.size(); ++i) {
            if (static_cast<int>(i) == exempt) continue;
            if (AnsiSameText(name, loaded[i].Title) || AnsiSameText(name, loaded[i].Abbreviation)) return true;
        }
        return false;
    };
    std::string messages;
    auto add = [&](const std::string& message) { messages += message + "\n\n"; };
    if (!title.empty() && clashes(title))
        add("A module with the title or abbreviation " + title + " already exists. Please specify a different title.");
    if (title.empty()) add("Please specify a title.");
    if (abbreviation.empty()) add("Please specify an abbreviation.");
    if (!abbreviation.empty() && clashes(abbreviation))
        add("A module with the title or abbreviation " + abbreviation +
            " already exists. Please specify a different abbreviation.");
    if (abbreviation.find_first_of(" <>:\"/\\|.,&*?") != std::string::npos)
        add("Abbreviations may not contain spaces or the following characters: ?*<>:\"/\\|.,&");
    return messages;
}

std::string EntryTitleClash(const TZBDictionaryModule& book, const std::string& title, int entry) {
    const auto& titles = book.EntryTitles();
    for (size_t i = 0; i < titles.size(); ++i)
        if (static_cast<int>(i) != entry && AnsiSameText(titles[i], title))
            return book.Abbreviation() + " already contains an entry by that title. Please enter a different title.";
    return {};
}

namespace {
std::string VerseOf(const TZBBibleModule& kjv, int verse) {
    int book = 0, chapter = 0, number = 0;
    kjv.DecodeVerse(verse, book, chapter, number);
    return Format("%s %d:%d", kjv.BookAbbreviation(book).c_str(), chapter, number);
}
}  // namespace

std::string ClearCommentQuestion(const TZBDictionaryModule& commentary, int verseIndex, const TZBBibleModule& kjv) {
    return "Are you sure you want to permanently delete " + VerseOf(kjv, verseIndex + 1) + " from user commentary " +
           commentary.Abbreviation() + "?";
}

std::string DeleteEntryQuestion(const TZBDictionaryModule& book, int entry) {
    const auto& titles = book.EntryTitles();
    const std::string title =
        entry >= 0 && static_cast<size_t>(entry) < titles.size() ? titles[static_cast<size_t>(entry)] : "";
    return "Delete " + title + " from " + book.ModuleName() + ":\n\nAre you sure?";
}

std::string CommentaryLinkHtml(const TZBDictionaryModule& commentary, int verseIndex, const TZBBibleModule& kjv) {
    const std::string verse = VerseOf(kjv, verseIndex + 1);
    const std::string& abbreviation = commentary.Abbreviation();
    return "<a href=\"zbcmt:" + abbreviation + "|" + verse + "\">" + abbreviation + ": " + verse + "</a>";
}

std::string BookEntryLinkHtml(const TZBDictionaryModule& book, int entry) {
    const auto& titles = book.EntryTitles();
    const std::string title =
        entry >= 0 && static_cast<size_t>(entry) < titles.size() ? titles[static_cast<size_t>(entry)] : "";
    const std::string& abbreviation = book.Abbreviation();
    return "<a href=\"zbbook:" + abbreviation + "|" + title + "\">" + abbreviation + ": " + title + "</a>";
}

std::string VerseLinkTyped(const TZBBibleModule& bible, int verse) { return " #" + VerseOf(bible, verse) + "| "; }

int EntryAfterDelete(int deleted, int count) {
    if (count <= 0) return -1;
    return std::min(std::max(deleted, 0), count - 1);
}

namespace {
constexpr char kDraftMagic[] = "KVXDRAFT 1\n";
}  // namespace

void WriteEditorDraft(const std::string& path, const TEditorDraft& draft) {
    std::string bytes = kDraftMagic;
    bytes += draft.ModuleFile + "\n" + std::to_string(draft.Entry) + "\n" + (draft.RawHtml ? "1" : "0") + "\n";
    bytes += draft.Text;
    WriteFileAtomically(path, bytes);
}

std::optional<TEditorDraft> ReadEditorDraft(const std::string& path) {
    std::string bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (bytes.rfind(kDraftMagic, 0) != 0) return std::nullopt;
    size_t at = std::strlen(kDraftMagic);
    auto line = [&](std::string& out) {
        const size_t end = bytes.find('\n', at);
        if (end == std::string::npos) return false;
        out = bytes.substr(at, end - at);
        at = end + 1;
        return true;
    };
    TEditorDraft draft;
    std::string entry, raw;
    if (!line(draft.ModuleFile) || !line(entry) || !line(raw)) return std::nullopt;
    if (entry.empty() || entry.size() > 6 || !std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    draft.Entry = std::stoi(entry);
    draft.RawHtml = raw == "1";
    draft.Text = bytes.substr(at);
    return draft;
}

}  // namespace kvx
