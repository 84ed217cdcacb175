// Import3Cmt and Import4Module: version 3 note sets and version 4 user modules made
// into today's user modules. The functions here know no windows: the caller gives
// the reference Bible, the names already in use, the user module folder, a callback
// standing for the name dialog, a progress sink and a stop flag, and gets back what
// was made or why nothing was. A module is built in the folder's "Temp/" and moved
// into place only when it is complete, and never over an existing file, so a stop,
// a failure or a killed process leaves either no new module or a whole one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/bible_module.h"
#include "modules/build_progress.h"
#include "platform/exception.h"

namespace kvx {

// Replaces every version 4 verse link (byte 5, base-205 items, byte 8) in text by a
// stored verse link, then removes NUL and every control byte other than tab, CR and
// LF. A byte 5 without a byte 8 after it is deleted alone; an item holding a
// character outside the digits (besides its one "+") or naming no verse is dropped;
// a link with no item left leaves nothing. Returns the number of links written.
int ConvertOldVerseLinks(std::string& text, const TZBBibleModule& bible);

// One version 3 note as the lines of a commentary entry: "&", "<" and ">" escaped
// (the notes are plain text), each "#" followed by a reference turned into a stored
// verse link, "<br>" after every line. links counts the links written.
std::vector<std::string> ConvertNoteLines(const std::string& note, const TZBBibleModule& bible, int& links);

// Which importer a file belongs to, by its extension in any case.
enum class TLegacyFileKind { Unknown, NoteSet, Commentary, Book };
TLegacyFileKind LegacyFileKindOf(const std::string& fileName);

// What the name dialog shows and, after OK, what the user chose.
struct TImportNames {
    std::string Caption;
    std::string Label;
    std::string Title;
    std::string Abbreviation;
    int HelpTopic = 1520;
};

// The name dialog's checks for an import, in its order: the names of the loaded
// modules (titles and abbreviations, compared without regard to case), empty
// fields, the characters an abbreviation may not hold, and a file of that
// abbreviation and kind already in the user module folder (any case). The messages
// each followed by an empty line, trailing breaks removed; empty when all is well.
std::string CheckImportNames(const std::string& title, const std::string& abbreviation,
                             const std::vector<std::string>& namesInUse, const std::string& userFolder,
                             bool isCommentary);

// The dialog's first values for a note set: the file's name without its extension as
// title, and its first character with every character that follows a blank (at most
// 7) as abbreviation, each left empty when it is in use already.
TImportNames NoteSetNames(const std::string& indexFileName, const std::vector<std::string>& namesInUse);

// Raised through the builder's progress calls when the user stops an import.
class EImportStopped : public Exception {
public:
    EImportStopped() : Exception("Import stopped. Nothing was created.") {}
};

struct TLegacyImportOptions {
    const TZBBibleModule* Bible = nullptr;     // the reference Bible (KJV)
    std::string UserFolder;                    // where the new module goes
    std::vector<std::string> NamesInUse;       // titles and abbreviations of the library
    std::string NowText;                       // date and time for the information text; empty: now
    // The name dialog: gets the proposal, returns false for Cancel. It must apply
    // CheckImportNames itself (the dialog stays open until they pass); the import
    // checks again and fails when they do not.
    std::function<bool(TImportNames&)> AskNames;
    TBuildProgress* Progress = nullptr;
    // Asked between notes or entries and between the builder's entries.
    std::function<bool()> StopRequested;
};

struct TLegacyImportResult {
    enum class TStatus { Created, Cancelled, Stopped, Failed };
    TStatus Status = TStatus::Failed;
    std::string Message;  // for Failed and Stopped: what to show
    std::string FileName;  // for Created: the new module
    std::string Title;
    std::string Abbreviation;
    bool IsCommentary = false;
    int Entries = 0;     // entries carried over
    int VerseLinks = 0;  // verse links made from old references
    // Notes or entries that could not be read and were left out, each named with
    // the reason: "Ge 1:3 (the note is longer than 1 MB)".
    std::vector<std::string> Unread;
    bool Created() const { return Status == TStatus::Created; }
};

// The import of a note set by its index file (".NMI").
TLegacyImportResult Import3xNoteSet(const std::string& indexFileName, const TLegacyImportOptions& options);
// The import of a version 4 user module (".zbc" commentary, ".zbk" book).
TLegacyImportResult Import4xModule(const std::string& fileName, const TLegacyImportOptions& options);

// Where the open dialog starts: the first of the old program's folders that exists
// in a Wine installation under home ("~/.wine/drive_c/Program Files/Karvelindorax95",
// "...97", "Karvelindorax" for note sets; ".../Karvelindorax 4/User" for user
// modules), else documents.
std::string ImportStartFolder(bool noteSet, const std::string& home, const std::string& documents);

// The second message after a success that left entries out.
std::string UnreadEntriesMessage(const TLegacyImportResult& result);

}  // namespace kvx
