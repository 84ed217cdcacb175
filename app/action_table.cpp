// The rows of the main window's command table. A row named "-" is a separator.
#include "app/action_table.h"

#include <array>
#include <cstring>

namespace kvx {

namespace {

constexpr TActionRow kActions[] = {
    // File
    {"ActionExportVerses", "Export Verses to File...", "", "File", "Export verses to a text or HTML file"},
    {"ActionExportVerseListVerses", "Export Verse from Verse List to File", "", "File",
     "Export the verses of the verse list to a file"},
    {"-", "", "", "File", ""},
    {"ActionPrintVerses", "Print Verse(s)...", "", "File", "Print verses"},
    {"ActionPrintVerseListVerses", "Print Verses from Verse List", "", "File", "Print the verses of the verse list"},
    {"ActionPrintCommentary", "Print Range of Comments...", "", "File", "Print a range of comments"},
    {"ActionPrintDict", "Print Range of Book Entries...", "", "File", "Print a range of book entries"},
    {"ActionPrintSetup", "Printer Setup...", "", "File", "Choose the paper and its margins"},
    {"-", "", "", "File", ""},
    {"ActionPrefs", "Preferences...", "", "File", "Preferences"},
    {"-", "", "", "File", ""},
    {"ActionExitNoLayoutSave", "Exit without saving layout", "Ctrl+Alt+F4", "File",
     "Exit, and open with the designed layout next time"},
    {"ActionExit", "Exit", "", "File", "Exit Karvelindorax"},

    // Edit
    {"ActionMainCopy", "Copy Selected Text", "Ctrl+C", "Edit", "Copy the selected text to the clipboard"},
    {"ActionMainAppend", "Append Selected Text", "Ctrl+Shift+C", "Edit",
     "Append the selected text to the text on the clipboard"},
    {"-", "", "", "Edit", ""},
    {"ActionCopyVerses", "Copy Verse(s)...", "F5", "Edit", "Copy verses to the clipboard"},
    {"ActionCopyVerseListVerses", "Copy All Verses from Verse List", "", "Edit",
     "Copy every verse of the verse list to the clipboard"},
    {"ActionCopyVerseListReferences", "Copy All References from Verse List", "", "Edit",
     "Copy every reference of the verse list to the clipboard"},
    {"ActionCopyCommentRange", "Copy Range of Comments...", "", "Edit", "Copy a range of comments"},
    {"ActionCopyBookRange", "Copy a Range of Book Entries...", "", "Edit", "Copy a range of book entries"},
    {"-", "", "", "Edit", ""},
    {"ActionConfigureFormat", "Configure Copy/Export Formatting", "", "Edit", "Choose how copied verses look"},

    // View
    {"ActionViewVerseList", "Results Panel", "F9", "View", "Show or close the results panel"},
    {"ActionViewBible", "Bible Panel", "F10", "View", "Show or hide the Bible panel"},
    {"ActionViewDict", "Books and Dictionaries Panel", "F11", "View", "Show or hide the book panel"},
    {"ActionViewComment", "Commentaries Panel", "F12", "View", "Show or hide the commentary panel"},
    {"-", "", "", "View", ""},
    {"ActionMaxBible", "Maximize Bible Panel", "Shift+F10", "View", "Maximize or restore the Bible panel"},
    {"ActionMaxBooks", "Maximize Book Panel", "Shift+F11", "View", "Maximize or restore the book panel"},
    {"ActionMaxCommentary", "Maximize Commentary Panel", "Shift+F12", "View",
     "Maximize or restore the commentary panel"},
    {"-", "", "", "View", ""},
    {"ActionFontPlus", "Increase Font Sizes", "Ctrl+]; Ctrl+=", "View", "Every panel font one point larger"},
    {"ActionFontMinus", "Decrease Font Sizes", "Ctrl+[; Ctrl+-", "View", "Every panel font one point smaller"},
    {"-", "", "", "View", ""},
    {"ActionRestoreLayout", "Restore Layout", "Alt+A", "View", "Restore the chosen layout"},
    {"ActionSetLayoutClassic", "Karvelindorax Classic", "", "View", "The classic layout"},
    {"ActionSetLayoutBibleLeft", "Bible on Left", "", "View", "The Bible on the left"},
    {"ActionSetLayoutBibleLeft_RightTabbed", "Bible on Left; Results on Right; Books and Commentaries below Results",
     "", "View", "The Bible on the left, the results on the right"},
    {"ActionLayoutCustom", "Enable Layout Customization", "", "View", "Let the panels be moved"},
    {"-", "", "", "View", ""},
    {"ActionTabsShowAll", "Show All Tabs", "Alt+F11", "View", "Show the tabs of every module"},
    {"ActionTabsShowFavs", "Show Only Selected Tabs", "Alt+F12", "View", "Show only the selected tabs"},
    {"ActionTabsConfigure", "Select Tabs to Show...", "", "View", "Choose the tabs to show"},
    {"ActionNextBibleTab", "Next Bible Tab", "Ctrl+Shift+F10", "View", "The next Bible tab"},
    {"ActionNextBookTab", "Next Highlighted Book Tab", "Ctrl+Shift+F11", "View", "The next highlighted book tab"},
    {"ActionNextCommentTab", "Next Highlighted Commentary Tab", "Ctrl+Shift+F12", "View",
     "The next highlighted commentary tab"},
    {"ActionViewGoToVerse", "Show Go To Verse Toolbar", "", "View/Toolbars", ""},
    {"ActionViewQuickBibleSearch", "Show Quick Bible Search Toolbar", "", "View/Toolbars", ""},
    {"ActionViewCopyButtons", "Show Copy Toolbar", "", "View/Toolbars", ""},
    {"ActionViewSearchButtons", "Show Search Toolbar", "", "View/Toolbars", ""},
    {"ActionViewLayoutButtons", "Show Layout and Tabs Toolbar", "", "View/Toolbars", ""},

    // Search
    {"ActionSearchBible", "Search &Bible...", "F2", "Search", "Search a Bible"},
    {"ActionSearchDictionary", "Quick Search in Active Boo&k...", "F3", "Search", "Search the book shown"},
    {"ActionSearchCommentary", "Quick Search in Active &Commentary...", "F4", "Search",
     "Search the commentary shown"},
    {"ActionBigSearch", "Full Library Search...", "Alt+L; Alt+R", "Search", "Search the whole library"},
    {"-", "", "", "Search", ""},
    {"ActionTopicGuide", "Topic and Verse Guide...", "Alt+T", "Search", "The Topic and Verse Guide"},
    {"ActionESI", "English-Strong's Indexer", "Ctrl+F2", "Search", "The English-Strong's indexer"},
    {"ActionTOC", "Library Table of Contents Tool", "Shift+Alt+T", "Search", "The library's table of contents"},
    {"-", "", "", "Search", ""},
    {"ActionFindInText", "Find in focused panel text (N/A)...", "Ctrl+F", "Search",
     "Find in the text of the focused panel"},

    // Bookmarks
    {"ActionGoBookmark1", "Go to Bookmark &1", "Ctrl+1", "Bookmarks", ""},
    {"ActionGoBookmark2", "Go to Bookmark &2", "Ctrl+2", "Bookmarks", ""},
    {"ActionGoBookmark3", "Go to Bookmark &3", "Ctrl+3", "Bookmarks", ""},
    {"ActionGoBookmark4", "Go to Bookmark &4", "Ctrl+4", "Bookmarks", ""},
    {"ActionGoBookmark5", "Go to Bookmark &5", "Ctrl+5", "Bookmarks", ""},
    {"ActionGoBookmark6", "Go to Bookmark &6", "Ctrl+6", "Bookmarks", ""},
    {"ActionGoBookmark7", "Go to Bookmark &7", "Ctrl+7", "Bookmarks", ""},
    {"ActionGoBookmark8", "Go to Bookmark &8", "Ctrl+8", "Bookmarks", ""},
    {"ActionGoBookmark9", "Go to Bookmark &9", "Ctrl+9", "Bookmarks", ""},
    {"ActionGoBookmark0", "Go to Bookmark 1&0", "Ctrl+0", "Bookmarks", ""},
    {"-", "", "", "Bookmarks", ""},
    {"ActionSetBookmark1", "Set Bookmark 1...", "Ctrl+Shift+1", "Bookmarks", ""},
    {"ActionSetBookmark2", "Set Bookmark 2...", "Ctrl+Shift+2", "Bookmarks", ""},
    {"ActionSetBookmark3", "Set Bookmark 3...", "Ctrl+Shift+3", "Bookmarks", ""},
    {"ActionSetBookmark4", "Set Bookmark 4...", "Ctrl+Shift+4", "Bookmarks", ""},
    {"ActionSetBookmark5", "Set Bookmark 5...", "Ctrl+Shift+5", "Bookmarks", ""},
    {"ActionSetBookmark6", "Set Bookmark 6...", "Ctrl+Shift+6", "Bookmarks", ""},
    {"ActionSetBookmark7", "Set Bookmark 7...", "Ctrl+Shift+7", "Bookmarks", ""},
    {"ActionSetBookmark8", "Set Bookmark 8...", "Ctrl+Shift+8", "Bookmarks", ""},
    {"ActionSetBookmark9", "Set Bookmark 9...", "Ctrl+Shift+9", "Bookmarks", ""},
    {"ActionSetBookmark0", "Set Bookmark 10...", "Ctrl+Shift+0", "Bookmarks", ""},
    {"-", "", "", "Bookmarks", ""},
    {"ActionClearBookmark1", "Clear Bookmark &1", "", "Bookmarks/Clear Bookmarks", ""},
    {"ActionClearBookmark2", "Clear Bookmark &2", "", "Bookmarks/Clear Bookmarks", ""},
    {"ActionClearBookmark3", "Clear Bookmark &3", "", "Bookmarks/Clear Bookmarks", ""},
    {"ActionClearBookmark4", "Clear Bookmark &4", "", "Bookmarks/Clear Bookmarks", ""},
    {"ActionClearBookmark5", "Clear Bookmark &5", "", "Bookmarks/Clear Bookmarks", ""},
    {"ActionClearBookmark6", "Clear Bookmark &6", "", "Bookmarks/Clear Bookmarks", ""},
    {"ActionClearBookmark7", "Clear Bookmark &7", "", "Bookmarks/Clear Bookmarks", ""},
    {"ActionClearBookmark8", "Clear Bookmark &8", "", "Bookmarks/Clear Bookmarks", ""},
    {"ActionClearBookmark9", "Clear Bookmark &9", "", "Bookmarks/Clear Bookmarks", ""},
    {"ActionClearBookmark0", "Clear Bookmark 1&0", "", "Bookmarks/Clear Bookmarks", ""},
    {"ActionClearAllBookmarks", "Clear &All Bookmarks", "", "Bookmarks/Clear Bookmarks", ""},
    {"ActionSetTitles", "Bookmark Titles...", "", "Bookmarks", ""},

    // Devotional ("Today's Proverb" is the Bible panel's command, added beside these)
    {"ActionMornDevotion", "This Morning's Devotion", "", "Devotional", ""},
    {"ActionEveDevotion", "This Evening's Devotion", "", "Devotional", ""},
    {"ActionPickDevotion", "Select a Day/Time...", "", "Devotional", ""},

    // User modules (the Delete, Rename and Export menus are filled from the library)
    {"ActionNewCommentary", "Create New User Commentary...", "", "User Modules", ""},
    {"ActionNewBook", "Create New User Book...", "", "User Modules", ""},
    {"-", "", "", "User Modules", ""},
    {"ActionImport3x", "Import Karvelindorax 3.x Note Set", "", "User Modules", ""},
    {"ActionImport4x", "Import Karvelindorax 4.x User Module", "", "User Modules", ""},
    {"-", "", "", "User Modules", ""},
    {"ActionDefineSets", "Define/Modify Reference Sets", "", "User Modules", ""},

    // Images
    {"ActionImageViewer", "Open Image Viewer", "", "Images", "Show the image viewer"},

    // Help
    {"ActionOpenHelp", "Open Help", "F1", "Help", ""},
    {"ActionQuickStart", "Quick Start Guide", "Ctrl+F1", "Help", ""},
    {"-", "", "", "Help", ""},
    {"ActionShowInstalledModules", "Installed Modules", "", "Help", "The list of installed modules"},
    {"ActionCheckUpdates", "Check for Updates", "", "Help", ""},

    // Focus and switching: no menu, keys only
    {"ActionFocusQuickJump", "Go to Verse Box", "Alt+G; F6", "", ""},
    {"ActionFocusQuickBibleSearch", "Quick Bible Search Box", "Shift+F2", "", ""},
    {"ActionFocusVL", "Focus Results", "Alt+1", "", ""},
    {"ActionFocusBible", "Focus Bible", "Alt+2", "", ""},
    {"ActionFocusBook", "Focus Book", "Alt+3", "", ""},
    {"ActionFocusComment", "Focus Commentary", "Alt+4", "", ""},
    {"ActionNextBible", "Next Bible", "Alt+Right", "", ""},
    {"ActionPrevBible", "Previous Bible", "Alt+Left", "", ""},
    {"ActionPopVerseList", "Display Verse(s)...", "Shift+F5", "", "Show verses in a verse list"},
};

constexpr TMenuRow kMenus[] = {
    {"File", "&File"},
    {"Edit", "&Edit"},
    {"View", "&View"},
    {"Search", "&Search"},
    {"Bible", "&Bible"},
    {"Books", "B&ooks"},
    {"Commentaries", "&Commentaries"},
    {"Bookmarks", "Boo&kmarks"},
    {"Devotional", "&Devotional"},
    {"User Modules", "&User Modules"},
    {"Images", "&Images"},
    {"Help", "&Help"},
};

}  // namespace

std::span<const TActionRow> MainActionTable() { return kActions; }

std::span<const TMenuRow> MainMenuTable() { return kMenus; }

const TActionRow* FindActionSpec(const std::string& name) {
    for (const TActionRow& row : kActions)
        if (name == row.Name) return &row;
    return nullptr;
}

}  // namespace kvx
