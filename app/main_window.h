// The main window, TMain. Creating it does all of the start-up work: folders, the last
// layout, the settings, the paragraph map, the devotional index, the Strong's data and
// every module of the library, ordered and registered, handed to the panels, with the
// user's last positions restored and the library menus built. Closing it in the
// orderly way saves the layout and writes the settings once.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/search_keys.h"
#include "library/module_library.h"
#include "library/settings_windows.h"
#include "views/view_host.h"

class QAction;
class QDockWidget;
class QLineEdit;
class QToolBar;
class QPrinter;

namespace kvx {

class TDesktop;
class TErrorDisplay;
class THelp;
class TMessageService;
class TFrameBibleView;
class TFrameCommentView;
class TFrameDictView;
class TFrameVerseListView;
class TImageViewForm;
class TSplashWindow;
class TFormQuickStart;
class TFormCheckUpdateReminder;
class TDLGExportVerses;
class TDlgSuggestSearch;
class TFormInfoWindow;
class TFormTOC;
class TGlobalHotKey;
class TPaneTextCommands;
class TFrameSearchResultsTree;
class TSearchResultStore;
class TProfileFile;
struct TSearchPanels;

// What the program's entry hands the main window: where things are and the services
// it talks to the user and the desktop through.
struct TProgramContext {
    std::string ProgramFolder;    // ends in '/'
    std::string ProgramPath;      // the executable; names the ".ini" file when the configuration folder is unknown
    std::string ConfigFolder;     // the user's configuration folder; empty when it cannot be resolved
    std::string DocumentsFolder;  // the user's documents folder; empty when it cannot be resolved
    TMessageService* Messages = nullptr;
    TDesktop* Desktop = nullptr;
    THelp* Help = nullptr;
    TErrorDisplay* Errors = nullptr;  // silenced when the start fails
};

// The four fixed panels, by their object names (which the saved layout keys on).
inline constexpr const char* kBiblePanelName = "Bibles";
inline constexpr const char* kBookPanelName = "Books and Dictionaries";
inline constexpr const char* kCommentaryPanelName = "Commentaries";
inline constexpr const char* kResultsPanelName = "Search Results";

inline constexpr const char* kMainWindowTitle = "Karvelindorax 5";

// The named layouts.
enum TNamedLayout { LayoutClassic = 0, LayoutBibleLeft = 1, LayoutBibleLeftResultsRight = 2 };

class TMain : public QMainWindow, public TViewHost {
    Q_OBJECT
public:
    explicit TMain(const TProgramContext& context, QWidget* parent = nullptr);
    ~TMain() override;

    // False when start-up ended with a message; the program then ends without the
    // main window ever showing.
    bool StartupSucceeded() const { return startupSucceeded_; }

    // The windows the first idle moment may show; the program's entry creates them.
    void SetStartupForms(TFormQuickStart* quickStart, TFormCheckUpdateReminder* reminder);

    TModuleLibrary& Library() { return library_; }
    const std::string& SettingsFolder() const { return settingsFolder_; }
    const std::string& SettingsFile() const { return settingsFile_; }
    const std::string& UserModuleFolder() const { return userModuleFolder_; }
    std::string LayoutFile() const;

    QDockWidget* BiblePanel() const { return biblePanel_; }
    QDockWidget* BookPanel() const { return bookPanel_; }
    QDockWidget* CommentaryPanel() const { return commentaryPanel_; }
    QDockWidget* ResultsPanel() const { return resultsPanel_; }
    TFrameBibleView* BibleView() const { return bibleView_; }
    TFrameDictView* BookView() const { return bookView_; }
    TFrameVerseListView* VerseListView() const { return verseList_; }
    TFrameCommentView* CommentaryView() const { return commentaryView_; }

    QMenu* BibleMenu() const { return bibleMenu_; }
    QMenu* BookMenu() const { return bookMenu_; }
    QMenu* CommentaryMenu() const { return commentaryMenu_; }
    QMenu* DevotionalMenu() const { return devotionalMenu_; }
    // The list of book entries a reference link opened; nullptr once it has closed.
    QMenu* BookReferenceMenu() const { return bookReferenceMenu_; }
    QAction* ExitWithoutLayoutSaveAction() const { return Action("ActionExitNoLayoutSave"); }

    // What a named action of the command table does. An action without a rule, or
    // whose Execute is empty, stays disabled; Enabled, Checked and Caption are asked
    // at every idle pass (empty: enabled, not checkable, the table's caption).
    struct TActionRule {
        std::function<void()> Execute;
        std::function<bool()> Enabled;
        std::function<bool()> Checked;
        std::function<QString()> Caption;
    };
    // The action of that name in the command table; nullptr when there is none.
    QAction* Action(const std::string& name) const;
    // Gives a row of the command table its work; a later binding replaces an earlier.
    void BindAction(const std::string& name, TActionRule rule);
    // The one place that enables, checks and renames the actions; runs when the loop
    // is about to wait after an input, focus or window event, and before a menu opens.
    void UpdateActions();
    // One line per action: name, caption, keys, enabled, checked, menu path, separated
    // by tabs (keys by "; "), as the command table orders them.
    std::string ActionListing() const;
    // The menu of that path ("View/Toolbars"); nullptr when there is none.
    QMenu* Menu(const std::string& path) const { auto it = menus_.find(path); return it == menus_.end() ? nullptr : it->second; }

    // Rebuilds the library items of the Bible, Book and Commentary menus, the state of
    // the commands that need books or commentaries, and the devotional menu's state.
    void RebuildLibraryMenus();
    // The Delete, Rename and Export menus of the user modules, an item per module.
    void RebuildUserModuleMenus();
    // "Delete User Commentary" / "Delete User Book": after the user agrees, the module
    // leaves the library, the menus, the views and the table of contents, and its file
    // goes to the desktop's trash (deleted when there is none).
    void DeleteUserModule(const TZBDictionaryModule* module);
    // "Export User Commentary" / "Export User Book": the save dialog, then the export file.
    void ExportUserModule(const TZBDictionaryModule& module);
    // The export file written to fileName (a new file put in place); false, with a
    // message, when there is nothing to export or it cannot be written.
    bool ExportUserModuleTo(const TZBDictionaryModule& module, const std::string& fileName);
    // Shows the module at that index of the library in its panel.
    void ShowBible(int index) override;
    void ShowBook(int index);
    void ShowCommentary(int index);

    void ApplyNamedLayout(int layout);
    void ShowAllTabs();
    void ShowSelectedTabs();

    // What the panes ask of the main window.
    TMessageService& Messages() override;
    void ShowStatus(const std::string& text) override;
    void ShowBiblePanel() override;
    void ShowBibleVerse(int verse, bool selectLabel) override;
    void ShowModuleInformation(const TZBBibleModule& bible) override;
    bool ShowResourceInformation(const TZBDictionaryModule& module) override;
    // The information window, modal, with the HTML (Windows-1252) under the caption.
    void ShowInformationWindow(const std::string& html, const std::string& caption);
    TFormInfoWindow* InfoWindow();
    TFormTOC* TocWindow();
    // The table of contents read afresh after the library changed.
    void RefreshTableOfContents();
    void ShowCommentaryEntry(int index, int entry) override;
    void ShowBookEntry(TZBDictionaryModule& book, int entry, int highlightVerse) override;
    void ShowBookReferences(const TBookReferences& references) override;
    void EditUserCommentary(int index, int entry) override;
    void VerseTagDoubleClicked(int verse) override;
    void BibleWordDoubleClicked(const std::string& word) override;
    void ResourceWordDoubleClicked(const std::string& word) override;
    TZBBibleModule* CurrentBible() override;
    void ShowVerseList(const std::string& title, TZBBibleModule* bible, const TVerseList& verses,
                       const TZBSearchKeysData& query = {}) override;
    void SearchBible(const std::string& text, const TZBBibleModule* bible) override;
    void FollowResourceLink(const std::string& link) override;
    TDesktop* Desktop() override { return context_.Desktop; }

    // The search commands and their panels (app/main_window_search.cpp).
    // Search Bible: the dialog, the search, and the dialog again after a message.
    void SearchBibleWithDialog();
    // The quick search of a book or commentary (null: the shown one), its dialog first.
    void QuickSearchResource(TZBDictionaryModule* resource, const std::string& word);
    void EditReferenceSets();
    // A results panel showing the store: a new panel tabbed with the fixed "Search
    // Results" panel ("ReuseResultTrees" reuses the last one).
    TFrameSearchResultsTree* OpenResultsPanel(const std::string& caption, std::unique_ptr<TSearchResultStore> store);
    bool VerseGuideAvailable() override;
    void ShowVerseGuide(int first, int last) override;
    // The command line's searches: every module for all the words (UTF-8), and the
    // Verse Guide of a typed reference; a message says when nothing came of them.
    void SearchEveryModule(const std::string& query);
    void ShowVerseGuide(const std::string& reference);
    TSearchPanels& SearchPanels() { return *search_; }

    // A later start asked for this window: restore it from the task bar and bring it
    // to the front.
    // Comes to the front for a later start, with the activation token the desktop gave it.
    void BringToFront(const QString& token = QString());
    // "Check for Updates": opens the update page in the browser, or names its address
    // when no browser starts.
    void OpenUpdatePage();

signals:
    // The first idle moment's work is done (layout applied, welcome answered).
    void FirstIdleDone();
    // The window has painted for the first time.
    void FirstPainted();
    // Every panel font moved one step.
    void FontSizesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Shows the panel and, when it shares a tab strip with others, chooses its tab.
    static void BringForward(QDockWidget* panel);
    // Start-up, in its order; false when it ended with a message.
    bool RunStartupSequence();
    void SetSplashStatus(const char* status);
    void Fail(const std::string& message);
    void ApplyDisplaySettings();
    void RestoreLastPositions();
    // The orderly close; runs once.
    void ShutDown();
    void SaveSettingsFile();

    void CreatePanels();
    void CreateMenus();
    void CreateActions();
    void BindSearchActions();
    void ReadSearchHistory(const TProfileFile& profile);
    void WriteSearchHistory(TProfileFile& file);
    void BindActions();
    // Copying, exporting, printing and displaying verses.
    void BindVerseActions();
    // Steps 1 to 6 of every idle moment after the command states.
    void RunIdleSteps();
    void StepFonts(bool larger);
    // The display with the focus and the commands on its text; none when no display has it.
    struct TFocusedDisplay {
        TPaneTextCommands* Commands = nullptr;
        const char* Kind = "";  // "Bible", "Verse List", "Book", "Commentary"
    };
    TFocusedDisplay FocusedDisplay() const;

public:
    // A window of the program at its kept placement (centred on the main window until
    // the user places it), and its placement kept for the exit write.
    void PlaceWindow(QWidget& window, const char* section);
    void RememberPlacement(const char* section, const QWidget& window);

    // Verses the verse dialog chose.
    struct TChosenVerses {
        TZBBibleModule* Bible = nullptr;
        TVerseRangeList Ranges;
    };
    // Writes the chosen verses to a new file put in place of the old (plain text, or an
    // HTML page); says so and keeps the old file when it cannot.
    bool ExportVersesTo(const TChosenVerses& chosen, const std::string& fileName, bool html);
    // The chosen verses in the "Export Format" style, in the Bible's encoding.
    std::string FormatVerses(const TChosenVerses& chosen, bool html) const;
    QPrinter& Printer();
    // Writes a file that leaves the program; failure (a printf format naming the file,
    // then the reason) is said in a message and the old file is kept.
    bool WriteOutgoingFile(const std::string& fileName, const std::string& data, const char* failure);
    // The five toolbars, their places on the strip and the designed ones.
    QToolBar* Toolbar(TToolbar which) const;
    TControlBar ToolbarPlaces() const;
    void ApplyToolbarPlaces(const TControlBar& places);
    static TControlBar DesignedToolbarPlaces();
    QLineEdit* QuickJumpBox() const { return quickJump_; }
    QLineEdit* QuickSearchBox() const { return quickSearch_; }
    // The keys of the last quick search, for its verse list.
    const TZBSearchKeysData& LastSearchKeys() const { return lastSearchKeys_; }
    // The verse-paste key's component; null until the first idle moment.
    TGlobalHotKey* HotKey() const { return hotKey_; }
    // What Ctrl+Alt+V does, with the window that was in front (0: none known).
    void VersePasteHotKey(uint32_t foreground) { OnVersePasteHotKey(foreground); }
    // The verse list and its focus wanted at the next idle moment.
    bool FocusVerseListPending() const { return focusVerseListPending_; }

private:
    std::optional<TChosenVerses> ChooseVerses(const char* caption, int helpTopic, bool formatButton);
    // True when verses went to the clipboard.
    bool CopyVersesCommand();
    void StartHotKey();
    void OnVersePasteHotKey(uint32_t foreground);
    void CreateToolbars();
    void QuickJump();
    void QuickSearch();
    QMenu* createPopupMenu() override;
    void DisplayVersesCommand();
    void ExportVersesCommand();
    void PrintVersesCommand();
    QMenu* EnsureMenu(const std::string& path);
    void ApplyLayoutLock();
    // The docking arrangement to and from a file; restoring raises on a damaged file.
    void SaveLayout(const std::string& fileName) const;
    void RestoreLayout(const std::string& fileName);

    void OnAboutToBlock();
    void OnFirstIdle();
    void OnBibleMenuAboutToShow();
    void OnBookMenuAboutToShow();
    void OnCommentaryMenuAboutToShow();
    void ShowUpdateReminder();
    void ShowWelcome();

    TProgramContext context_;
    TModuleLibrary library_;
    std::string settingsFolder_;
    std::string settingsFile_;
    std::string dcontentFile_;  // empty when the settings live in the program folder
    std::string userModuleFolder_;

    QDockWidget* biblePanel_ = nullptr;
    QDockWidget* bookPanel_ = nullptr;
    QDockWidget* commentaryPanel_ = nullptr;
    QDockWidget* resultsPanel_ = nullptr;
    TFrameBibleView* bibleView_ = nullptr;
    TFrameDictView* bookView_ = nullptr;
    TFrameCommentView* commentaryView_ = nullptr;
    TFrameVerseListView* verseList_ = nullptr;  // in the results panel

    QMenu* bibleMenu_ = nullptr;
    QMenu* bookMenu_ = nullptr;
    QMenu* commentaryMenu_ = nullptr;
    QMenu* devotionalMenu_ = nullptr;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, TActionRule> rules_;
    std::map<std::string, QMenu*> menus_;
    bool actionsDirty_ = true;
    bool focusVerseListPending_ = false;
    TDLGExportVerses* exportDialog_ = nullptr;
    std::vector<std::string> exportHistory_;  // the reference field's, most recent first
    std::unique_ptr<QPrinter> printer_;
    std::array<QToolBar*, kToolbarCount> toolbars_{};
    TControlBar appliedPlaces_{};
    QLineEdit* quickJump_ = nullptr;
    QLineEdit* quickSearch_ = nullptr;
    TDlgSuggestSearch* suggestDialog_ = nullptr;
    TZBSearchKeysData lastSearchKeys_;
    TFormInfoWindow* infoWindow_ = nullptr;
    TFormTOC* tocWindow_ = nullptr;
    TGlobalHotKey* hotKey_ = nullptr;
    bool hotKeyBusy_ = false;  // a press is being handled; a second one only brings the dialog forward
    // Window placements read at start, for the windows made later, and written at exit.
    std::map<std::string, TWindowPlacement> placements_;
    void RememberWindowPlacements();
    void BindWindowActions();
    QAction* actionDevotionalProverb_ = nullptr;
    QPointer<QMenu> bookReferenceMenu_;

    QPointer<TSplashWindow> splash_;
    QPointer<TFormQuickStart> quickStart_;
    bool showWelcome_ = false;  // as the settings file said at start
    QPointer<TFormCheckUpdateReminder> updateReminder_;

    std::unique_ptr<TSearchPanels> search_;
    // A window of its own (no parent), so that it has its own task-bar entry.
    std::unique_ptr<TImageViewForm> imageViewer_;
    bool startupSucceeded_ = false;
    bool idleQueued_ = false;
    bool firstIdleDone_ = false;
    bool painted_ = false;
    bool shutDown_ = false;
};

}  // namespace kvx
