// What following a link of resource text does, decided without a window: the
// resource view's clicks on its page, and the main window's following of links to a
// book entry ("zbbook:"), a commentary verse ("zbcmt:") or a picture ("zbimage:").
// Every number a link carries is checked against what it names; a link that names
// nothing does nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bible_module.h"
#include "engine/verse_types.h"
#include "library/module_library.h"
#include "modules/resource_module.h"

namespace kvx {

// A "vrl" click collects at most this many verses: a link of many long ranges could
// otherwise ask for more memory than there is.
inline constexpr size_t kMaxLinkListVerses = 100000;
// The title of the verse list a "vrl" click opens.
inline constexpr const char* kReferencesListTitle = "References";

enum class TResourceClickKind {
    None,           // nothing happens
    Anchor,         // scroll to the anchor Text of the page
    EditEntry,      // the book pane's Edit Entry command
    EditComment,    // the commentary pane's Edit Commentary command
    StrongsSearch,  // search the Strong's-links Bible for Text ("H7225")
    LexiconEntry,   // show entry Number of Lexicon in the book pane
    EntryLink,      // the owner shows entry Number of its own module
    ResourceLink,   // the main window follows the link Text (zbbook, zbcmt, zbimage)
    GoToVerse,      // the Bible view goes to verse Number
    VerseList,      // a verse list titled kReferencesListTitle of Verses
    OpenUrl,        // the desktop opens the address Text
    OpenFile,       // the desktop opens the file Text
    Refused,        // a file link that is not opened; Text says why
};

struct TResourceClick {
    TResourceClickKind Kind = TResourceClickKind::None;
    // Windows-1252, except that addresses, file names and messages (OpenUrl, OpenFile,
    // Refused) are UTF-8, as they leave the program.
    std::string Text;
    int Number = 0;
    TZBDictionaryModule* Lexicon = nullptr;
    TVerseList Verses;
    // The verse list stopped at MaxListVerses.
    bool Truncated = false;
};

struct TResourceClickContext {
    const TZBBibleModule* CurrentBible = nullptr;  // the Bible view's
    TZBDictionaryModule* HebrewLexicon = nullptr;
    TZBDictionaryModule* GreekLexicon = nullptr;
    const TZBBibleModule* StrongsLinkBible = nullptr;
    // How many entries a "cen" link may name (the titles of the module shown); -1 when
    // the view does not know its module, which allows any 16-bit entry number.
    int EntryLinkCount = -1;
    size_t MaxListVerses = kMaxLinkListVerses;
};

// What a click on a link of the resource view does (the link in Windows-1252).
TResourceClick ResourceLinkClick(std::string_view link, const TResourceClickContext& context);

// The file a "file:" link names: "file:///", "file://", "file:/" or "file:" taken
// off the front (whichever comes first in that order, without regard to case) and
// every "%20" a space. Windows-1252 in and out.
std::string FileLinkPath(std::string_view link);
// Whether the desktop may open the file: an existing regular file (after links) that
// no one may execute and that is not a desktop entry (".desktop"). A UTF-8 path.
bool IsOpenableDocument(const std::string& path);
// "Cannot open %s: it is a program or not a file." with the path.
std::string NotOpenableMessage(const std::string& path);

// Following a "zbbook:", "zbcmt:" or "zbimage:" link.
enum class TResourceLinkTargetKind {
    None,             // nothing to do (a verse outside the commentary)
    Message,          // tell the user Message
    Image,            // the image viewer shows Image
    BookEntry,        // entry Entry of book Module (index in BookModules)
    CommentaryEntry,  // entry Entry of commentary Module (index in CommentaryModules)
};

struct TResourceLinkTarget {
    TResourceLinkTargetKind Kind = TResourceLinkTargetKind::None;
    std::string Message;  // Windows-1252
    std::string Image;
    int Module = -1;
    int Entry = -1;
    // The anchor of the entry's page to scroll to (without "#"); empty for none.
    std::string Anchor;
    bool operator==(const TResourceLinkTarget&) const = default;
};

inline constexpr const char* kImageNotFoundMessage = "Error: Image not found.";
// An anchor of a link is cut to this many characters after its "#".
inline constexpr size_t kMaxLinkAnchor = 99;

// A link of the form SCHEME ":" [MODULE "|"] ITEM ["#" ANCHOR], read as written in the
// page: scheme and rest lowered, "%20" and "%27" decoded (nothing else: a "%" or "|"
// stays as the module wrote it). A book or commentary link's anchor is split off when
// "#" is not the item's first character, cut to kMaxLinkAnchor characters.
struct TResourceLink {
    std::string Scheme;
    std::string Module;  // empty: the book or commentary shown
    std::string Item;    // for "zbimage" the whole rest
    std::string Anchor;
    bool BadlyFormed = false;  // a module name followed by "|" and nothing else
};
// None for a text without ":".
std::optional<TResourceLink> ParseResourceLink(std::string_view link);

// Where a link leads. The link is
// lowered and "%20" and "%27" decoded first; without a module the book or commentary
// shown is meant (either may be null: then the first of the library).
TResourceLinkTarget ResolveResourceLink(std::string_view link, const TModuleLibrary& library,
                                        const TZBDictionaryModule* shownBook,
                                        const TZBDictionaryModule* shownCommentary);

}  // namespace kvx
