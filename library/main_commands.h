// What the main window's own commands decide, without a window: font sizing, the
// installed-modules page, the module-information page, and the user-module export
// file. The main window and kvx call these and only show the result.
#pragma once

#include <string>

#include "library/module_library.h"
#include "library/settings.h"

namespace kvx {

// Panel font sizes move one point at a time within these bounds.
inline constexpr int kMinPanelFontSize = 6;
inline constexpr int kMaxPanelFontSize = 20;

// Some panel record ("Bible Text", "VerseList Text", "Book Text", "Cmt Text") is
// below the largest size (larger) or above the smallest (smaller).
bool CanStepFontSizes(const TSettings& settings, bool larger);
// Every record still inside the bounds one point larger or smaller; the others stay.
// False when nothing changed.
bool StepFontSizes(TSettings& settings, bool larger);

// The "Installed Modules" page (Windows-1252 HTML).
std::string InstalledModulesHtml(const TModuleLibrary& library);

// The information window's title and text for a module's information command: the
// title "[abbreviation] title", the description or a line saying there is none, and a
// line saying when a module was made by someone other than its publisher.
struct TModuleInformation {
    std::string Caption;
    std::string Html;
};
TModuleInformation BibleInformation(const TZBBibleModule& bible);
TModuleInformation ResourceInformation(const TZBDictionaryModule& module);

// A user module as its export file: the header lines, then a "$$ " heading and the
// text of every entry that has text, verse links written back as "<scripref>" source
// mark-up so that the file builds into the module again. UTF-8 with a byte-order mark,
// LF line ends. Empty when no entry has text.
inline constexpr const char* kNothingToExportMessage = "This user-created module does not have any entries to export.";
std::string UserModuleExportText(const TZBDictionaryModule& module, const TZBBibleModule& kjv,
                                 const std::string& version);

// The verse dialog ("Copy Verse(s)", "Export Verse(s) to File", "Print Verse(s)").
inline constexpr const char* kUnrecognizedVerseReferenceMessage = "Unrecognized verse reference.";
inline constexpr int kCopyVersesHelpTopic = 1370;
inline constexpr int kExportVersesHelpTopic = 1350;
inline constexpr int kPrintVersesHelpTopic = 1410;
// The reference field (Windows-1252) read against the reference Bible: the ranges in
// the order typed, reversed ones turned round and each kept within the Bible's verses;
// empty when the text names no verse.
TVerseRangeList ReadVerseDialogReferences(std::string_view text, const TZBBibleModule& kjv);

}  // namespace kvx
