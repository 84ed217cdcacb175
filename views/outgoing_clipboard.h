// Text leaving the program by the clipboard: the plain and the HTML form, made ready
// by OutgoingText (render/passage_export.h), as one clipboard item.
#pragma once

#include <string_view>

class QMimeData;

namespace kvx {

// Both forms, or the plain one alone when "ForcePlainTextCopy" is set or html is
// empty. Texts are the program's (Windows-1252, or UTF-8 when utf8).
QMimeData* OutgoingMimeData(std::string_view plain, std::string_view html, bool utf8);
void CopyOutgoing(std::string_view plain, std::string_view html, bool utf8);

}  // namespace kvx
