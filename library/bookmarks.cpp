#include "library/bookmarks.h"

#include "engine/bible_module.h"
#include "library/module_library.h"
#include "modules/resource_module.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"

namespace kvx {

namespace {

std::string Cut(std::string_view text, size_t length) { return std::string(text.substr(0, length)); }

const TBookmark& Record(const TSettings& settings, int slot) {
    return settings.Bookmarks[static_cast<size_t>(slot >= 0 && slot < kBookmarkCount ? slot : 0)];
}
const std::string& Title(const TSettings& settings, int slot) {
    return settings.BookmarkTitles[static_cast<size_t>(slot >= 0 && slot < kBookmarkCount ? slot : 0)];
}

// " (title)" after the number when the bookmark has a title.
std::string TitlePart(const std::string& title) { return title.empty() ? std::string() : " (" + MenuCaptionText(title) + ")"; }

template <typename TModule>
int IndexIn(const std::vector<std::unique_ptr<TModule>>& modules, const TModule* module) {
    for (size_t i = 0; i < modules.size(); ++i)
        if (modules[i].get() == module) return static_cast<int>(i);
    return -1;
}

// The book entry a stored title names: the same title without regard to case, or for a
// title cut to the stored length, the first entry that begins with it.
int BookEntryOf(const TZBDictionaryModule& book, const std::string& title) {
    const auto& titles = book.EntryTitles();
    if (titles.empty() || title.empty()) return -1;
    const int closest = book.FindEntry(title);
    if (closest < 0 || static_cast<size_t>(closest) >= titles.size()) return -1;
    const std::string& found = titles[static_cast<size_t>(closest)];
    if (AnsiSameText(found, title)) return closest;
    if (title.size() >= kBookmarkEntryTitleLength && AnsiStartsText(title, found)) return closest;
    return -1;
}

}  // namespace

std::string BookmarkNumber(int slot) { return slot == 0 ? "1&0" : "&" + std::to_string(slot); }

std::string MenuCaptionText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

std::string PassageTitle(const TZBBibleModule& kjv, int verse) {
    int book = 0, chapter = 0, n = 0;
    kjv.DecodeVerse(verse, book, chapter, n);
    return Format("%s %d:%d", kjv.BookName(book).c_str(), chapter, n);
}

std::string CommentaryEntryTitle(const TZBBibleModule& kjv, int entry) {
    int book = 0, chapter = 0, n = 0;
    kjv.DecodeVerse(entry + 1, book, chapter, n);
    return Format("%s %d:%d", kjv.BookAbbreviation(book).c_str(), chapter, n);
}

TBookmark PassageBookmark(const TZBBibleModule& bible, const TZBBibleModule& kjv, int verse) {
    TBookmark mark;
    if (verse < 1 || verse > bible.VerseCount() || verse > kjv.VerseCount()) return mark;
    mark.ModuleType = kBookmarkPassage;
    mark.ModuleName = Cut(bible.Abbreviation(), kBookmarkModuleNameLength);
    mark.Entry = verse;
    mark.EntryTitle = Cut(PassageTitle(kjv, verse), kBookmarkEntryTitleLength);
    return mark;
}

TBookmark CommentaryBookmark(const TZBCommentaryModule& commentary, const TZBBibleModule& kjv, int entry) {
    TBookmark mark;
    if (entry < 0 || entry >= commentary.EntryCount() || entry >= kjv.VerseCount()) return mark;
    mark.ModuleType = kBookmarkCommentary;
    mark.ModuleName = Cut(commentary.Abbreviation(), kBookmarkModuleNameLength);
    mark.Entry = entry;
    mark.EntryTitle = Cut(CommentaryEntryTitle(kjv, entry), kBookmarkEntryTitleLength);
    return mark;
}

TBookmark BookBookmark(const TZBDictionaryModule& book, int entry) {
    TBookmark mark;
    if (entry < 0 || static_cast<size_t>(entry) >= book.EntryTitles().size()) return mark;
    mark.ModuleType = kBookmarkBook;
    mark.ModuleName = Cut(book.Abbreviation(), kBookmarkModuleNameLength);
    mark.Entry = -1;
    mark.EntryTitle = Cut(book.EntryTitles()[static_cast<size_t>(entry)], kBookmarkEntryTitleLength);
    return mark;
}

std::string SetBookmarkCaption(const TSettings& settings, int slot) {
    const TBookmark& mark = Record(settings, slot);
    const std::string head = BookmarkNumber(slot) + TitlePart(Title(settings, slot));
    if (mark.ModuleType == kBookmarkUnused) return head + ", not currently used";
    if (mark.ModuleType == kBookmarkPassage)
        return Format("%s: currently \"%s\"", head.c_str(), MenuCaptionText(mark.EntryTitle).c_str());
    return Format("%s: currently \"%s: %s\"", head.c_str(), MenuCaptionText(mark.ModuleName).c_str(),
                  MenuCaptionText(mark.EntryTitle).c_str());
}

TBookmarkCommand GoBookmarkCommand(const TSettings& settings, int slot, const TModuleLibrary& library) {
    const TBookmark& mark = Record(settings, slot);
    const std::string head = BookmarkNumber(slot) + TitlePart(Title(settings, slot));
    TBookmarkCommand command;
    if (mark.ModuleType == kBookmarkUnused) {
        command.Caption = head + ": Not in use";
        command.Enabled = false;
        return command;
    }
    if (mark.ModuleType == kBookmarkPassage)
        command.Caption = Format("%s: %s", head.c_str(), MenuCaptionText(mark.EntryTitle).c_str());
    else
        command.Caption = Format("%s: %s: %s", head.c_str(), MenuCaptionText(mark.ModuleName).c_str(),
                                 MenuCaptionText(mark.EntryTitle).c_str());
    command.Enabled = ResolveBookmark(mark, library).Kind != TBookmarkTargetKind::None;
    return command;
}

std::string SetBookmarkCommandCaption(const TSettings& settings, int slot) {
    const std::string& title = Title(settings, slot);
    return title.empty() ? Format("Set BookMark %s...", BookmarkNumber(slot).c_str())
                         : Format("Set BookMark %s (%s)...", BookmarkNumber(slot).c_str(), MenuCaptionText(title).c_str());
}

std::string ClearBookmarkCommandCaption(const TSettings& settings, int slot) {
    const std::string& title = Title(settings, slot);
    return title.empty() ? Format("Clear BookMark %s", BookmarkNumber(slot).c_str())
                         : Format("Clear BookMark %s (%s)", BookmarkNumber(slot).c_str(), MenuCaptionText(title).c_str());
}

std::string BookmarkTitleRow(const TBookmark& mark, int row) {
    const std::string number = std::to_string(row);
    if (mark.ModuleType == kBookmarkUnused) return number + " (Not in use)";
    if (mark.ModuleType == kBookmarkPassage) return Format("%s (%s)", number.c_str(), mark.EntryTitle.c_str());
    return Format("%s (%s: %s)", number.c_str(), mark.ModuleName.c_str(), mark.EntryTitle.c_str());
}

TBookmarkTarget ResolveBookmark(const TBookmark& mark, const TModuleLibrary& library) {
    TBookmarkTarget target;
    switch (mark.ModuleType) {
        case kBookmarkPassage: {
            const TZBBibleModule* kjv = library.KJVBible();
            if (kjv && mark.Entry >= 1 && mark.Entry <= kjv->VerseCount()) {
                target.Kind = TBookmarkTargetKind::Verse;
                target.Number = mark.Entry;
            }
            break;
        }
        case kBookmarkCommentary: {
            const TZBCommentaryModule* commentary = library.CommentariesByAbbreviation().Lookup(mark.ModuleName);
            if (commentary && mark.Entry >= 0 && mark.Entry < commentary->EntryCount()) {
                target.Kind = TBookmarkTargetKind::CommentaryEntry;
                target.Module = IndexIn(library.CommentaryModules(), commentary);
                target.Number = mark.Entry;
            }
            break;
        }
        case kBookmarkBook: {
            const TZBDictionaryModule* book = library.BooksByAbbreviation().Lookup(mark.ModuleName);
            const int entry = book ? BookEntryOf(*book, mark.EntryTitle) : -1;
            if (entry >= 0) {
                target.Kind = TBookmarkTargetKind::BookEntry;
                target.Module = IndexIn(library.BookModules(), book);
                target.Number = entry;
            }
            break;
        }
        default:
            break;
    }
    if (target.Kind != TBookmarkTargetKind::Verse && target.Kind != TBookmarkTargetKind::None && target.Module < 0)
        target = {};
    return target;
}

TBookmarkChoices BookmarkChoices(const TSettings& settings, int slot, const TZBBibleModule* bible,
                                 const TZBBibleModule& kjv, int verse, const TZBCommentaryModule* commentary,
                                 int commentaryEntry, const TZBDictionaryModule* book, int bookEntry,
                                 bool anyCommentaries, bool anyBooks) {
    TBookmarkChoices choices;
    choices.Heading = Format("Set Bookmark #%d", slot == 0 ? 10 : slot);
    const TBookmark& mark = Record(settings, slot);
    if (mark.ModuleType == kBookmarkUnused) choices.State = "Currently not in use.";
    else if (mark.ModuleType == kBookmarkPassage) choices.State = "Currently " + mark.EntryTitle;
    else choices.State = Format("Currently %s: %s", mark.ModuleName.c_str(), mark.EntryTitle.c_str());

    if (bible) choices.PassageRecord = PassageBookmark(*bible, kjv, verse);
    choices.Passage = choices.PassageRecord.ModuleType == kBookmarkUnused ? "(no passage shown)"
                                                                            : choices.PassageRecord.EntryTitle;
    if (!anyCommentaries) {
        choices.Commentary = "(no commentaries loaded)";
    } else {
        if (commentary) choices.CommentaryRecord = CommentaryBookmark(*commentary, kjv, commentaryEntry);
        choices.Commentary = choices.CommentaryRecord.ModuleType == kBookmarkUnused
                                 ? "(no commentary entry selected)"
                                 : choices.CommentaryRecord.ModuleName + ": " + choices.CommentaryRecord.EntryTitle;
    }
    if (!anyBooks) {
        choices.Dictionary = "(no dictionaries loaded)";
    } else {
        if (book) choices.DictionaryRecord = BookBookmark(*book, bookEntry);
        choices.Dictionary = choices.DictionaryRecord.ModuleType == kBookmarkUnused
                                 ? "(no dictionary entry selected)"
                                 : choices.DictionaryRecord.ModuleName + ": " + choices.DictionaryRecord.EntryTitle;
    }
    return choices;
}

const TBookmark& ChosenBookmark(const TBookmarkChoices& choices, TBookmarkChoice choice) {
    switch (choice) {
        case TBookmarkChoice::Commentary: return choices.CommentaryRecord;
        case TBookmarkChoice::Dictionary: return choices.DictionaryRecord;
        case TBookmarkChoice::Passage: break;
    }
    return choices.PassageRecord;
}

TBookmarkChoice PreselectedBookmarkChoice(const TBookmarkChoices& choices, TFocusedPane focused) {
    TBookmarkChoice wanted = TBookmarkChoice::Passage;
    if (focused == TFocusedPane::Book) wanted = TBookmarkChoice::Dictionary;
    else if (focused == TFocusedPane::Commentary) wanted = TBookmarkChoice::Commentary;
    if (ChosenBookmark(choices, wanted).ModuleType != kBookmarkUnused) return wanted;
    for (TBookmarkChoice choice : {TBookmarkChoice::Passage, TBookmarkChoice::Commentary, TBookmarkChoice::Dictionary})
        if (ChosenBookmark(choices, choice).ModuleType != kBookmarkUnused) return choice;
    return wanted;
}

}  // namespace kvx
