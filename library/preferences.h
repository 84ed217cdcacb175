// The preferences dialog's values without the window: filled from the settings store
// and the library, and applied back in one ordered pass that says which panels must be
// drawn again. The dialog shows and edits a TPreferences; tests and kvx use it directly.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "library/settings.h"

namespace kvx {

class TModuleLibrary;

// The pages, in the dialog's order.
enum class TPreferencesPage {
    FontsAndColors,
    TabsAppearance,
    VisibleTabs,
    MarginLinks,
    TextDisplay,
    Misc,
    Layout,
    Sync,
};
inline constexpr int kPreferencesPageCount = 8;
const char* PreferencesPageTitle(TPreferencesPage page);

// One module in a check list.
struct TModuleCheck {
    std::string Abbreviation;
    std::string Caption;  // Bibles "ABBR\tTitle", books and commentaries "ABBR - Title"
    bool Checked = false;
    bool Fixed = false;   // the reference Bible: always shown
};

struct TPreferences {
    // "Fonts and Colors"
    std::string FontName;
    int FontSize = kDefaultFontSize;
    TColor TextColor = kColorWindowText, Background = kColorWindow, Highlight = kColorYellow;
    TColor Footnotes = kColorPurple, BookLink = kColorOlive, CommentaryLink = kColorTeal, StrongsLink = kColorGreen;
    std::string PopupFont;
    int PopupSize = 8;
    TColor PopupText = kColorInfoText, PopupBackground = kColorInfoBk;
    bool PanelsFollowDefaults = true;  // the four panel records use the default text
    // "Library Tabs Appearance"
    std::string TabFont;
    int TabSize = 8;
    TColor TabText = kColorBtnText;
    int TabStyle = 0;
    bool TabAlign = false;
    TColor TabActive = kColorBtnFace, TabInactive = kColorBtnHighlight, TabCorresponding = kColorYellow;
    // "Visible Library Tabs"
    std::vector<TModuleCheck> BibleTabs, BookTabs, CommentaryTabs;
    bool StartupFavTabs = true;
    // "Bible Margin Links"
    std::vector<TModuleCheck> BookLinks, CommentaryLinks;
    // "Text Display Options"
    bool LinkMultipleVerses = false;
    int StartupVerse = 0;
    bool IncChPrev = false, IncChNext = true;
    bool ListFootnotes = false, ListCommentaryLinks = true, ListBookLinks = true, ListEditLinks = true;
    // "Misc. Options"
    int SearchBibleDefault = 0;
    bool EditorStayOnTop = true, EditorRawHTML = false, ClearMRUs = false, HookVersePasteHotKey = true;
    bool ForcePlainTextCopy = false, UpdateReminder = true;
    int UpdateReminderInterval = 30;
    // "Layout Options"
    bool AllowAutoHide = false, ReuseVerseLists = false, ReuseResultTrees = false;
    // "Sync Options"
    bool SyncGTVCommentary = true;
    int GTVCmtyAction = 0;
    int FavoriteCommentary = 0;  // index into CommentaryItems
    bool SyncGTVVerseGuide = true;
    int DblClickBibleWordAction = 0;
    int SelectedBook = 0;  // index into BookItems
    bool DblClickBibleTagGTV = true, DblClickResourceTopicGuide = true;
    // The drop-downs of the sync page: "[ABBR] Title", or "[No Books Installed]" alone.
    std::vector<std::string> CommentaryItems, BookItems;
    std::vector<std::string> CommentaryAbbreviations, BookAbbreviations;
};

inline constexpr const char* kNoBooksInstalled = "[No Books Installed]";

// The controls as the dialog fills them each time it is shown.
TPreferences LoadPreferences(const TSettings& settings, const TModuleLibrary& library);

// What applying changed beyond the store.
struct TPreferencesApplied {
    bool RedrawBible = false;  // the Bible panel and every verse list
    bool RedrawBooks = false;
    bool RedrawCommentaries = false;
    bool DefaultTextApplied = false;
    bool HotKeyChanged = false;  // register or free Ctrl+Alt+V now
    bool PopupsChanged = false;
    bool TabAppearanceChanged = false;
    // The panels whose tab-shown flags changed show only their selected tabs again.
    bool BibleTabsChanged = false, BookTabsChanged = false, CommentaryTabsChanged = false;
};

// OK and "Apply": the store and the modules' flags take the values in the fifteen
// steps' order; nothing is written to disk here.
TPreferencesApplied ApplyPreferences(const TPreferences& values, TSettings& settings, const TModuleLibrary& library);

// The individual panel fonts and colours: the Bible panel, the books, the commentaries
// and the verse lists, each following the default text or set on its own.
enum class TPanelKind { Bible, Books, Commentaries, VerseLists };
inline constexpr int kPanelKindCount = 4;
const char* PanelPropertiesTitle(TPanelKind panel);
struct TPanelProperties {
    std::string Font;
    int Size = kDefaultFontSize;
    TColor Text = kColorWindowText;
    TColor Background = kColorWindow;
    bool UseDefaults = true;
};
using TPanelPropertiesSet = std::array<TPanelProperties, kPanelKindCount>;
TPanelPropertiesSet LoadPanelProperties(const TSettings& settings);
// A panel following the defaults takes the default text's font, size and colours; the
// Bible panel and the verse lists take their background for the note column as well.
void ApplyPanelProperties(const TPanelPropertiesSet& panels, TSettings& settings);

}  // namespace kvx
