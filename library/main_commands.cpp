// Font sizing, the installed-modules page and the module-information pages.
#include "library/main_commands.h"

#include <array>

#include "engine/module_hash.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "refs/parse_refs.h"
#include "refs/verse_links.h"

namespace kvx {

namespace {

constexpr const char* kNoDetails = "<br>No additional details available.";
constexpr const char* kThirdPartyNotice =
    "<br><br><i>This module was created by a third party. The authors and publishers of Karvelindorax are not "
    "responsible for the content of this module.</i>";

// The sizes of the four panel records, in their settings order.
std::array<int32_t*, 4> PanelSizes(TSettings& s) {
    return {&s.BibleText.MainSize, &s.VerseListText.MainSize, &s.BookText.MainSize, &s.CmtText.MainSize};
}

template <typename TModules>
std::string ModuleLines(const TModules& modules) {
    std::string lines;
    for (const auto& m : modules) lines += Format("[%s] %s<br>", m->Abbreviation().c_str(), m->ModuleName().c_str());
    return lines;
}

std::string OrNone(const std::string& lines) { return lines.empty() ? "(None)<br>" : lines; }

template <typename TModule>
TModuleInformation Information(const TModule& module) {
    TModuleInformation info;
    info.Caption = Format("[%s] %s", module.Abbreviation().c_str(), module.ModuleName().c_str());
    info.Html = module.InfoText().empty() ? kNoDetails : module.InfoText();
    if (module.HeaderHash(kPublisherSeed) != module.StoredHash()) info.Html += kThirdPartyNotice;
    return info;
}

}  // namespace

bool CanStepFontSizes(const TSettings& settings, bool larger) {
    for (const int32_t* size : PanelSizes(const_cast<TSettings&>(settings)))
        if (larger ? *size < kMaxPanelFontSize : *size > kMinPanelFontSize) return true;
    return false;
}

bool StepFontSizes(TSettings& settings, bool larger) {
    bool changed = false;
    for (int32_t* size : PanelSizes(settings)) {
        // A size outside the bounds (from a hand-edited file) is left as it is.
        if (*size < kMinPanelFontSize || *size > kMaxPanelFontSize) continue;
        if (larger ? *size < kMaxPanelFontSize : *size > kMinPanelFontSize) {
            *size += larger ? 1 : -1;
            changed = true;
        }
    }
    return changed;
}

std::string InstalledModulesHtml(const TModuleLibrary& library) {
    std::string html = "<br><b>Bible Modules</b><br>" + ModuleLines(library.BibleModules());
    html += "<br><b>Book Modules</b><br>" + OrNone(ModuleLines(library.BookModules()));
    html += "<br><b>Commentary Modules</b><br>" + OrNone(ModuleLines(library.CommentaryModules()));
    std::string user;
    for (const auto& book : library.BookModules())
        if (!book->ReadOnly()) user += Format("[%s] %s<br>", book->Abbreviation().c_str(), book->ModuleName().c_str());
    user += ModuleLines(library.UserCommentaryModules());
    html += "<br><b>User-Editable Modules</b><br>" + OrNone(user);
    return html;
}

TModuleInformation BibleInformation(const TZBBibleModule& bible) { return Information(bible); }

TModuleInformation ResourceInformation(const TZBDictionaryModule& module) { return Information(module); }

std::string UserModuleExportText(const TZBDictionaryModule& module, const TZBBibleModule& kjv,
                                 const std::string& version) {
    const bool commentary = module.IsCommentary();
    const auto* comments = dynamic_cast<const TZBCommentaryModule*>(&module);
    std::string body;
    for (int e = 0; e < module.EntryCount(); ++e) {
        // A commentary's reader answers a verse without a comment with a notice.
        if (comments && !comments->EntryHasText(e)) continue;
        const std::string text = module.GetEntryText(e);
        if (text.empty()) continue;
        if (commentary) {
            int book = 0, chapter = 0, verse = 0;
            kjv.DecodeVerse(e + 1, book, chapter, verse);
            body += Format("$$ %s %d:%d\n", kjv.BookAbbreviation(book).c_str(), chapter, verse);
        } else {
            const auto& titles = module.EntryTitles();
            body += Format("$$ %s\n", static_cast<size_t>(e) < titles.size() ? titles[static_cast<size_t>(e)].c_str() : "");
        }
        // Stored lines each end in a line break; a text that lacks the last one gets it,
        // so that the next heading starts a line and building adds no empty line.
        body += VerseLinksToScriprefs(text);
        if (body.back() != '\n') body += "\n";
    }
    if (body.empty()) return {};
    std::string file = Format(commentary ? "; User commentary module export from Karvelindorax %s\n"
                                         : "; User book module export from Karvelindorax %s\n",
                              version.c_str());
    file += Format("; TITLE: %s\n; ABBREVIATION: %s\n\n", module.ModuleName().c_str(), module.Abbreviation().c_str());
    file += body;
    return "\xEF\xBB\xBF" + ReplaceAll(ReplaceAll(AnsiToUtf8(file), "\r\n", "\n"), "\r", "\n");
}

TVerseRangeList ReadVerseDialogReferences(std::string_view text, const TZBBibleModule& kjv) {
    int32_t stop = 0;
    TVerseRangeList parsed;
    ParseRefs(std::string(TrimBlanks(text)), kjv, stop, parsed);
    TVerseRangeList ranges;
    const int count = kjv.VerseCount();
    for (TVerseRange range : parsed) {
        if (range.First > range.Last) std::swap(range.First, range.Last);
        range.First = std::max(range.First, 1);
        range.Last = std::min(range.Last, count);
        if (range.First <= range.Last) ranges.push_back(range);
    }
    return ranges;
}

}  // namespace kvx
