// What the panes share: the font and colours of their text from a settings record,
// and engine text made ready for the screen.
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <string>

#include "render/display_options.h"

class QTextBrowser;

namespace kvx {

// A pane's text look: font name and size in points, background, text and link colour
// in the stored form (system colours follow the desktop's palette). The colours'
// built-in defaults are those of a book or commentary pane.
struct TViewDisplay {
    std::string FontName;
    int32_t FontSize = kDefaultFontSize;
    TColor BackgroundColor = kColorWindow;
    TColor TextColor = kColorWindowText;
    TColor LinkColor = kColorBlue;
};

// The font a pane draws with: the named family at the size, or, while the name is
// still a built-in default this desktop does not have, the desktop's own font at that
// size (rather than whatever the font configuration substitutes). An empty name keeps
// the family of current; a size of 0 keeps its size.
QFont PaneFont(const std::string& name, int size, const QFont& current);

// The font and colours of a pane's text. Colours are worked out on the palette of the
// widget around the text: system colours become that palette's, and a colour still at
// its built-in default is made readable on the background. They are worked out again
// whenever that palette changes; links take their colour when a page is loaded, so the
// pane loads its page again then.
void ApplyViewDisplay(QTextBrowser& text, const TViewDisplay& display);

// Module text (Windows-1252, or UTF-8 where the module says so) for the screen.
QString ModuleText(const std::string& text, bool isUtf8);
// Engine text in Windows-1252 for the screen.
QString AnsiText(const std::string& text);
// The same as a menu or tab caption: an ampersand is shown, not taken as an accelerator.
QString MenuText(const std::string& text);

// The scroll position of a text, and setting it once the text has been laid out:
// a position beyond what the text can scroll to yet is applied when it can.
int ScrollPosition(const QTextBrowser& text);
void SetScrollPosition(QTextBrowser& text, int position);

}  // namespace kvx
