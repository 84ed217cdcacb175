// The user-module editor's decisions, free of windows: what it shows for an entry
// (caption, typed verse links), what a save stores (the document's body with typed
// links turned back into stored ones), which entries must open as raw HTML because
// the visual editor would drop some of their mark-up, and the name dialog's checks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/bible_module.h"
#include "modules/resource_module.h"

namespace kvx {

// "Editing %s on %s %d:%d" (commentary abbreviation, the KJV's book abbreviation,
// chapter, verse of entry + 1) or "Editing %s in %s" (entry title, book abbreviation).
std::string EditorCaption(const TZBDictionaryModule& module, int entry, const TZBBibleModule& kjv);

// The entry's stored text in the typed form the editor shows; a commentary verse
// without comment gives empty text.
std::string EditableEntryText(const TZBDictionaryModule& module, int entry);

// The inner part of a whole HTML document as a rich-text editor writes it: what
// stands between the body's start tag and its end tag, without the DOCTYPE, head,
// meta and style blocks or the body's own font, so that stored notes follow the
// user's display font. Text that is no whole document is returned as it is.
std::string HtmlBodyContent(const std::string& html);

// Processing instructions ("<?" up to the next "/>") taken out.
std::string RemoveProcessingInstructions(const std::string& html);

// What a save stores: in visual mode the body content without processing
// instructions, in either mode typed verse links made stored links. Empty text
// stays empty (a commentary save then deletes the comment).
std::string StorageText(const std::string& edited, bool visualMode, const TZBBibleModule& kjv);

// The tag names of html, lower case, in order of first appearance.
std::vector<std::string> TagNames(const std::string& html);

// True when html written back by the visual editor (`written`) lost a kind of tag
// the original had, other than those it writes as styles of its own (b, i, u,
// font, div and the like), so the entry must be edited as raw HTML.
bool VisualEditorLosesMarkup(const std::string& original, const std::string& written);

// The message shown when an entry opens as raw HTML for that reason.
constexpr char kRawHtmlNotice[] = "This entry contains HTML the visual editor cannot keep; it is shown as raw HTML.";

// The name dialog's check for a new or renamed user module: the trimmed title and
// abbreviation against every loaded module's (except loaded[exempt]). The messages
// each followed by an empty line, in their order; empty when the names are fine.
struct TModuleNames {
    std::string Title;
    std::string Abbreviation;
};
std::string CheckModuleNames(std::string& title, std::string& abbreviation,
                             const std::vector<TModuleNames>& loaded, int exempt = -1);

// The panes' user-module commands.
// A new title for a book: empty when it may be added, else the error shown ("MyBook
// already contains an entry by that title. Please enter a different title.").
// Renaming entry `entry`: the entry itself (also in another case) is no clash.
std::string EntryTitleClash(const TZBDictionaryModule& book, const std::string& title, int entry = -1);
// "Are you sure you want to permanently delete Joh 3:16 from user commentary X?"
std::string ClearCommentQuestion(const TZBDictionaryModule& commentary, int verseIndex, const TZBBibleModule& kjv);
// "Delete TITLE from BOOK TITLE:\n\nAre you sure?"
std::string DeleteEntryQuestion(const TZBDictionaryModule& book, int entry);
// The links the panes send to the editor.
std::string CommentaryLinkHtml(const TZBDictionaryModule& commentary, int verseIndex, const TZBBibleModule& kjv);
std::string BookEntryLinkHtml(const TZBDictionaryModule& book, int entry);
// " #Joh 3:16| ": a verse sent from a Bible, in the typed form.
std::string VerseLinkTyped(const TZBBibleModule& bible, int verse);
// The entry shown after deleting entry `deleted` from a book now holding count entries.
int EntryAfterDelete(int deleted, int count);

// Unsaved editor text kept when the program is made to close (log-out, SIGTERM,
// SIGHUP): which module file and entry it belongs to, the mode it was written in and
// the text (Windows-1252), until the editor opens that entry again.
struct TEditorDraft {
    std::string ModuleFile;
    int Entry = -1;
    bool RawHtml = false;
    std::string Text;
};
constexpr char kDraftFileName[] = "EditorDraft";
constexpr char kDraftRestored[] = "Restored unsaved changes left when the program last closed.";
// Written through a new file renamed over the old; raises when it cannot be written.
void WriteEditorDraft(const std::string& path, const TEditorDraft& draft);
// Nothing for a missing or unreadable file.
std::optional<TEditorDraft> ReadEditorDraft(const std::string& path);

}  // namespace kvx
