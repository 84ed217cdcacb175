// Verses on their way to the clipboard: a run of verses of one Bible in one of the
// ten copy styles A to J, as plain text or HTML.
#pragma once

#include <string>

#include "engine/bible_module.h"
#include "render/display_options.h"
#include "modules/strongs_data.h"

namespace kvx {

// Verses first to last of the Bible, in the Bible's encoding. The HTML form takes
// its supplied-word mode and colours (RGB) from bibleText; strongs may be null.
// Raises the reader's error for a verse outside the Bible.
std::string FormatPassage(int first, int last, const TZBBibleModule& bible, bool html,
                          const TVerseExportFormat& format, const TZBStrongsDataModule* strongs,
                          const TPropertiesBibleView& bibleText);

}  // namespace kvx
