// User-editable modules: the user's own books and commentaries. They are ordinary
// resource modules stamped with the user seed; every change rebuilds the whole file
// into the module folder's "Temp" sub-folder, checks that the new file opens, and
// renames it over the module's file in one step, so that a crash or a full disk at
// any moment leaves either the old module or the new one, never neither.
#pragma once

#include <functional>
#include <string>

#include "engine/bible_module.h"
#include "modules/build_progress.h"
#include "modules/resource_module.h"
#include "modules/resource_module_writer.h"

namespace kvx {

// The message every caller shows when a change could not be written.
constexpr char kUnableToSaveChanges[] =
    "Unable to save changes. Module file may be corrupt. It may be necessary to restart.";

// Empty modules written into folder as ABBREVIATION.zb5book / .zb5cmty. False when
// the build failed or a file of that name already exists (it is never replaced).
bool CreateUserBook(const std::string& title, const std::string& abbreviation, const std::string& folder,
                    const TZBBibleModule& bible);
bool CreateUserCommentary(const std::string& title, const std::string& abbreviation, const std::string& folder,
                          const TZBBibleModule& bible);

// The entry operations. Each checks, in this order, that the module is not
// read-only, that it is of the right kind and that the entry is within it, and
// raises with the exact message before anything is changed; a damaged entry text
// raises the reader's message and nothing is written. The result is Rebuild's.
// bible parses the references of the texts (and names a commentary's verses).
bool AddEntry(TZBDictionaryModule& module, const std::string& title, const TZBBibleModule& bible,
              TBuildProgress* progress = nullptr);
bool DeleteEntry(TZBDictionaryModule& module, int entry, const TZBBibleModule& bible,
                 TBuildProgress* progress = nullptr);
bool RenameEntry(TZBDictionaryModule& module, int entry, const std::string& title, const TZBBibleModule& bible,
                 TBuildProgress* progress = nullptr);
// Book form: the entry's text replaced.
bool SaveEntry(TZBDictionaryModule& module, const std::string& text, int entry, const TZBBibleModule& bible,
                   TBuildProgress* progress = nullptr);
// Commentary form: the comment on verse entry + 1 replaced; an empty (or blank) text
// removes it. The Bible names the verses; without one the rebuild raises.
bool SaveEntry(TZBDictionaryModule& module, const std::string& text, int entry, const TZBBibleModule* bible,
               TBuildProgress* progress = nullptr);

// The common step: the module built anew from entries with its own names, kind and
// code, and swapped in. The reader stays on the old file when anything fails before
// the swap; after the swap it is reopened on the new file, and when that fails it is
// left closed. False, without a message, when the module could not be replaced.
// A commentary without a Bible raises "Commentary module update requires Bible object".
bool Rebuild(TZBDictionaryModule& module, const TResourceEntryList& entries, const TZBBibleModule* bible,
             TBuildProgress* progress = nullptr);

// The bytes of the module with one entry's text replaced (a commentary's blank
// text removes the comment), the other entries' stored streams and index lists
// taken over from the current file: the same file a full rebuild writes, built
// without compressing or indexing the unchanged entries again.
std::string ChangedEntryBytes(TZBDictionaryModule& module, int entry, const std::string& text,
                              const TZBBibleModule& bible, const std::string& infoText,
                              TBuildProgress* progress = nullptr);

// Renames the module and, with a new abbreviation, its file. The current values
// return true untouched; a module that is not a user module returns false. A file
// already bearing the new name is never replaced (false).
bool SetNameAndAbbreviation(TZBDictionaryModule& module, const std::string& title, const std::string& abbreviation);

// The module's entries as a build takes them: titles with their stored texts split
// into lines, no lines for an entry without text (a commentary lists only the
// verses it comments, titled by bible).
TResourceEntryList UserModuleEntries(const TZBDictionaryModule& module, const TZBBibleModule* bible,
                                     TBuildProgress* progress = nullptr);

// Text split at CR LF, CR or LF as a string list takes it: a final line break adds
// no empty line.
std::vector<std::string> SplitTextLines(const std::string& text);

// Called after each step of a rebuild with the step's name ("built", "checked",
// "replaced", "synced", "reopened"); tests stop a rebuild there. Null: none.
void SetUserModuleStepHook(std::function<void(const char* step)> hook);

}  // namespace kvx
