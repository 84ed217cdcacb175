// The Go to Verse box's Enter: what a typed reference means and where it goes. The
// box, kvx and a fuzz target share this one reading, so the three cannot drift apart.
#pragma once

#include <string>
#include <string_view>

#include "engine/verse_types.h"

namespace kvx {

class TZBBibleModule;

enum class TGoToVerseKind {
    Nothing,  // empty text: the key is not consumed
    Go,       // move the Bible panel to Verse and keep the panels in step with Range
    Message,  // say Message; nothing moves
};

struct TGoToVerse {
    TGoToVerseKind Kind = TGoToVerseKind::Nothing;
    std::string Text;     // the text as it was read after its spacing was mended
    int Verse = 0;        // the target verse
    TVerseRange Range;    // the first range named, its end kept within one chapter's length
    std::string BoxText;  // the box's text afterwards (a range written out by the shown Bible)
    std::string Message;
};

// The explanation for a text that names no verse (Windows-1252 like the text).
std::string NotAReferenceMessage(std::string_view trimmedText);

// typed is the box's text (Windows-1252, or UTF-8 for a UTF-8 Bible); shown is the
// Bible of the Bible panel, kjv the reference Bible, currentVerse the verse the panel
// shows (a text without letters is read in its book and chapter).
TGoToVerse GoToVerseText(std::string_view typed, const TZBBibleModule& shown, const TZBBibleModule& kjv,
                         int currentVerse);

}  // namespace kvx
