#include "library/preferences.h"

#include <algorithm>

#include "engine/bible_module.h"
#include "library/module_library.h"
#include "modules/resource_module.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"

namespace kvx {

namespace {

constexpr int kMinFontSize = 6, kMaxFontSize = 20, kMaxTabFontSize = 14;
constexpr int kLastTabStyle = 3, kLastWordAction = 4;

int Within(int value, int low, int high) { return std::clamp(value, low, high); }

template <typename TModule>
std::vector<TModuleCheck> Checks(const std::vector<std::unique_ptr<TModule>>& modules, bool bible, bool linked,
                                 const TZBBibleModule* fixed) {
    std::vector<TModuleCheck> checks;
    for (const auto& module : modules) {
        TModuleCheck check;
        check.Abbreviation = module->Abbreviation();
        check.Caption = bible ? module->Abbreviation() + "\t" + module->ModuleName()
                              : Format("%s - %s", module->Abbreviation().c_str(), module->ModuleName().c_str());
        if constexpr (std::is_same_v<TModule, TZBBibleModule>) {
            check.Fixed = module.get() == fixed;
            check.Checked = check.Fixed || module->TabShown();
        } else {
            check.Checked = linked ? module->Linked() : module->TabShown();
        }
        checks.push_back(std::move(check));
    }
    return checks;
}

template <typename TModule>
void DropDown(const std::vector<std::unique_ptr<TModule>>& modules, const std::string& stored,
              std::vector<std::string>& items, std::vector<std::string>& abbreviations, int& selected) {
    selected = 0;
    for (const auto& module : modules) {
        if (module->Abbreviation() == stored) selected = static_cast<int>(items.size());
        items.push_back(Format("[%s] %s", module->Abbreviation().c_str(), module->ModuleName().c_str()));
        abbreviations.push_back(module->Abbreviation());
    }
    if (items.empty()) items.push_back(kNoBooksInstalled);
}

// Sets each module's flag from its check; true when any changed.
template <typename TModule, typename TGet, typename TSet>
bool SetFlags(const std::vector<std::unique_ptr<TModule>>& modules, const std::vector<TModuleCheck>& checks, TGet get,
              TSet set) {
    bool changed = false;
    for (size_t i = 0; i < modules.size() && i < checks.size(); ++i) {
        TModule& module = *modules[i];
        if (checks[i].Fixed || checks[i].Abbreviation != module.Abbreviation()) continue;
        if ((module.*get)() == checks[i].Checked) continue;
        (module.*set)(checks[i].Checked);
        changed = true;
    }
    return changed;
}

bool PanelsFollow(const TSettings& s) {
    return s.BibleText.UseDefaultFont && s.VerseListText.UseDefaultFont && s.BookText.UseDefaultFont &&
           s.CmtText.UseDefaultFont;
}

}  // namespace

const char* PreferencesPageTitle(TPreferencesPage page) {
    switch (page) {
        case TPreferencesPage::FontsAndColors: return "Fonts and Colors";
        case TPreferencesPage::TabsAppearance: return "Library Tabs Appearance";
        case TPreferencesPage::VisibleTabs: return "Visible Library Tabs";
        case TPreferencesPage::MarginLinks: return "Bible Margin Links";
        case TPreferencesPage::TextDisplay: return "Text Display Options";
        case TPreferencesPage::Misc: return "Misc. Options";
        case TPreferencesPage::Layout: return "Layout Options";
        case TPreferencesPage::Sync: return "Sync Options";
    }
    return "";
}

TPreferences LoadPreferences(const TSettings& s, const TModuleLibrary& library) {
    TPreferences p;
    p.FontName = s.DefaultFont.MainFont;
    p.FontSize = Within(s.DefaultFont.MainSize, kMinFontSize, kMaxFontSize);
    p.TextColor = s.DefaultFont.TextColor;
    p.Background = s.DefaultFont.BackgroundColor;
    p.Highlight = s.KeyHilightColor;
    p.Footnotes = s.BibleText.FootnotesColor;
    p.BookLink = s.BibleText.DictLinkColor;
    p.CommentaryLink = s.BibleText.CommentLinkColor;
    p.StrongsLink = s.BibleText.StrongsLinkColor;
    p.PopupFont = s.ToolTipFontName;
    p.PopupSize = Within(s.ToolTipFontSize, kMinFontSize, kMaxFontSize);
    p.PopupText = s.ToolTipTextColor;
    p.PopupBackground = s.ToolTipBGColor;
    p.PanelsFollowDefaults = PanelsFollow(s);

    p.TabFont = s.RzTabsFont;
    p.TabSize = Within(s.RzTabsFontSize, kMinFontSize, kMaxTabFontSize);
    p.TabText = s.RzTabsTextColor;
    p.TabStyle = Within(s.RzTabsStyle, 0, kLastTabStyle);
    p.TabAlign = s.RzTabsAlign;
    p.TabActive = s.RzTabsActiveColor;
    p.TabInactive = s.RzTabsInactiveColor;
    p.TabCorresponding = s.RzTabsCorrespondingColor;

    p.BibleTabs = Checks(library.BibleModules(), true, false, library.KJVBible());
    p.BookTabs = Checks(library.BookModules(), false, false, nullptr);
    p.CommentaryTabs = Checks(library.CommentaryModules(), false, false, nullptr);
    p.StartupFavTabs = s.StartupFavTabs;
    p.BookLinks = Checks(library.BookModules(), false, true, nullptr);
    p.CommentaryLinks = Checks(library.CommentaryModules(), false, true, nullptr);

    p.LinkMultipleVerses = s.LinkMultipleVerses;
    p.StartupVerse = Within(s.StartupVerse, 0, 1);
    p.IncChPrev = s.IncChPrev;
    p.IncChNext = s.IncChNext;
    p.ListFootnotes = s.VerseListText.ShowFootnotes;
    p.ListCommentaryLinks = s.VerseListText.LinkCommentaries;
    p.ListBookLinks = s.VerseListText.LinkDictionaries;
    p.ListEditLinks = s.VerseListText.ShowEditLinks;

    p.SearchBibleDefault = Within(s.SearchBibleDefault, 0, 1);
    p.EditorStayOnTop = s.EditorStayOnTop;
    p.EditorRawHTML = s.EditorRawHTML;
    p.ClearMRUs = s.ClearMRUs;
    p.HookVersePasteHotKey = s.HookVersePasteHotKey;
    p.ForcePlainTextCopy = s.ForcePlainTextCopy;
    p.UpdateReminder = s.UpdateReminder;
    p.UpdateReminderInterval = s.UpdateReminderInterval;

    p.AllowAutoHide = s.AllowAutoHide;
    p.ReuseVerseLists = s.ReuseVerseLists;
    p.ReuseResultTrees = s.ReuseResultTrees;

    p.SyncGTVCommentary = s.SyncGTVCommentary;
    p.GTVCmtyAction = Within(s.GTVCmtyAction, 0, 1);
    DropDown(library.CommentaryModules(), s.GTVCmtyFavoriteModule, p.CommentaryItems, p.CommentaryAbbreviations,
             p.FavoriteCommentary);
    p.SyncGTVVerseGuide = s.SyncGTVVerseGuide;
    p.DblClickBibleWordAction = Within(s.DblClickBibleWordAction, 0, kLastWordAction);
    DropDown(library.BookModules(), s.DblClickBibleWordSelectedBook, p.BookItems, p.BookAbbreviations, p.SelectedBook);
    p.DblClickBibleTagGTV = s.DblClickBibleTagGTV;
    p.DblClickResourceTopicGuide = s.DblClickResourceTopicGuide;
    return p;
}

TPreferencesApplied ApplyPreferences(const TPreferences& p, TSettings& s, const TModuleLibrary& library) {
    TPreferencesApplied applied;
    // 1. Layout.
    s.AllowAutoHide = p.AllowAutoHide;
    s.ReuseVerseLists = p.ReuseVerseLists;
    s.ReuseResultTrees = p.ReuseResultTrees;
    // 2. Sync.
    s.SyncGTVCommentary = p.SyncGTVCommentary;
    s.SyncGTVVerseGuide = p.SyncGTVVerseGuide;
    s.GTVCmtyAction = Within(p.GTVCmtyAction, 0, 1);
    if (!p.CommentaryAbbreviations.empty())
        s.GTVCmtyFavoriteModule = p.CommentaryAbbreviations[static_cast<size_t>(
            Within(p.FavoriteCommentary, 0, static_cast<int>(p.CommentaryAbbreviations.size()) - 1))];
    s.DblClickBibleWordAction = Within(p.DblClickBibleWordAction, 0, kLastWordAction);
    if (!p.BookAbbreviations.empty())
        s.DblClickBibleWordSelectedBook = p.BookAbbreviations[static_cast<size_t>(
            Within(p.SelectedBook, 0, static_cast<int>(p.BookAbbreviations.size()) - 1))];
    s.DblClickBibleTagGTV = p.DblClickBibleTagGTV;
    s.DblClickResourceTopicGuide = p.DblClickResourceTopicGuide;
    // 3. Update reminder.
    s.UpdateReminder = p.UpdateReminder;
    s.UpdateReminderInterval = std::max(1, p.UpdateReminderInterval);
    // 4. Verse-list defaults and the rest of the switches.
    s.VerseListText.ShowFootnotes = p.ListFootnotes;
    s.VerseListText.LinkCommentaries = p.ListCommentaryLinks;
    s.VerseListText.LinkDictionaries = p.ListBookLinks;
    s.VerseListText.ShowEditLinks = p.ListEditLinks;
    s.ClearMRUs = p.ClearMRUs;
    s.ForcePlainTextCopy = p.ForcePlainTextCopy;
    applied.HotKeyChanged = s.HookVersePasteHotKey != p.HookVersePasteHotKey;
    s.HookVersePasteHotKey = p.HookVersePasteHotKey;
    s.StartupFavTabs = p.StartupFavTabs;
    // 5. Chapter links.
    bool redraw = false;
    if (s.IncChPrev != p.IncChPrev || s.IncChNext != p.IncChNext) {
        s.IncChPrev = p.IncChPrev;
        s.IncChNext = p.IncChNext;
        applied.RedrawBible = true;
        redraw = true;
    }
    // 6. Default text.
    const TDefaultFont font{p.Background, p.TextColor, p.FontName, Within(p.FontSize, kMinFontSize, kMaxFontSize)};
    const bool textChanged = !(font == s.DefaultFont) || p.Highlight != s.KeyHilightColor ||
                             p.Footnotes != s.BibleText.FootnotesColor || p.BookLink != s.BibleText.DictLinkColor ||
                             p.StrongsLink != s.BibleText.StrongsLinkColor ||
                             p.CommentaryLink != s.BibleText.CommentLinkColor;
    if (textChanged) {
        applied.RedrawBible = applied.RedrawBooks = applied.RedrawCommentaries = true;
        redraw = true;
    }
    // 9. (before 7, which it feeds) Hyperlinking style.
    s.SearchBibleDefault = Within(p.SearchBibleDefault, 0, 1);
    if (s.LinkMultipleVerses != p.LinkMultipleVerses) {
        s.LinkMultipleVerses = p.LinkMultipleVerses;
        applied.RedrawBooks = applied.RedrawCommentaries = true;
        redraw = true;
    }
    // 10. Margin links.
    // Both lists are set, whatever the first says.
    const bool bookLinks =
        SetFlags(library.BookModules(), p.BookLinks, &TZBDictionaryModule::Linked, &TZBDictionaryModule::SetLinked);
    const bool commentaryLinks = SetFlags(library.CommentaryModules(), p.CommentaryLinks, &TZBDictionaryModule::Linked,
                                          &TZBDictionaryModule::SetLinked);
    const bool links = bookLinks || commentaryLinks;
    if (links) {
        applied.RedrawBible = applied.RedrawBooks = applied.RedrawCommentaries = true;
        redraw = true;
    }
    // 7. Any redraw takes the default text over into the panel records.
    if (redraw) {
        TDefaultTextSettings text;
        text.FontName = font.MainFont;
        text.FontSize = font.MainSize;
        text.Background = font.BackgroundColor;
        text.Highlight = p.Highlight;
        text.ResourceLink = kColorBlue;
        text.BookRefLink = p.BookLink;
        text.CommentaryLink = p.CommentaryLink;
        text.StrongsLink = p.StrongsLink;
        text.Footnote = p.Footnotes;
        text.Text = font.TextColor;
        ApplyDefaultTextSettings(s, text);
        applied.DefaultTextApplied = true;
    }
    // 8. Pop-ups.
    const int popupSize = Within(p.PopupSize, kMinFontSize, kMaxFontSize);
    applied.PopupsChanged = s.ToolTipFontName != p.PopupFont || s.ToolTipTextColor != p.PopupText ||
                            s.ToolTipBGColor != p.PopupBackground || s.ToolTipFontSize != popupSize;
    s.ToolTipFontName = p.PopupFont;
    s.ToolTipTextColor = p.PopupText;
    s.ToolTipBGColor = p.PopupBackground;
    s.ToolTipFontSize = popupSize;
    // 11. Visible tabs; the reference Bible always shows.
    applied.BibleTabsChanged =
        SetFlags(library.BibleModules(), p.BibleTabs, &TZBBibleModule::TabShown, &TZBBibleModule::SetTabShown);
    applied.BookTabsChanged = SetFlags(library.BookModules(), p.BookTabs, &TZBDictionaryModule::TabShown,
                                       &TZBDictionaryModule::SetTabShown);
    applied.CommentaryTabsChanged = SetFlags(library.CommentaryModules(), p.CommentaryTabs,
                                             &TZBDictionaryModule::TabShown, &TZBDictionaryModule::SetTabShown);
    if (TZBBibleModule* kjv = library.KJVBible()) kjv->SetTabShown(true);
    // 12.
    s.StartupVerse = Within(p.StartupVerse, 0, 1);
    s.EditorRawHTML = p.EditorRawHTML;
    s.EditorStayOnTop = p.EditorStayOnTop;
    // 13. Tab appearance.
    const int tabSize = Within(p.TabSize, kMinFontSize, kMaxTabFontSize), tabStyle = Within(p.TabStyle, 0, kLastTabStyle);
    applied.TabAppearanceChanged = s.RzTabsFont != p.TabFont || s.RzTabsTextColor != p.TabText ||
                                   s.RzTabsFontSize != tabSize || s.RzTabsAlign != p.TabAlign ||
                                   s.RzTabsStyle != tabStyle || s.RzTabsActiveColor != p.TabActive ||
                                   s.RzTabsCorrespondingColor != p.TabCorresponding ||
                                   s.RzTabsInactiveColor != p.TabInactive;
    s.RzTabsFont = p.TabFont;
    s.RzTabsTextColor = p.TabText;
    s.RzTabsFontSize = tabSize;
    s.RzTabsAlign = p.TabAlign;
    s.RzTabsStyle = tabStyle;
    s.RzTabsActiveColor = p.TabActive;
    s.RzTabsCorrespondingColor = p.TabCorresponding;
    s.RzTabsInactiveColor = p.TabInactive;
    return applied;
}

const char* PanelPropertiesTitle(TPanelKind panel) {
    switch (panel) {
        case TPanelKind::Bible: return "Bible Panel";
        case TPanelKind::Books: return "Books and Dictionaries Panel";
        case TPanelKind::Commentaries: return "Commentaries Panel";
        case TPanelKind::VerseLists: return "Verse Lists";
    }
    return "";
}

namespace {

template <typename TRecord>
TPanelProperties PanelOf(const TRecord& record) {
    return {record.MainFont, Within(record.MainSize, kMinFontSize, kMaxFontSize), record.TextColor,
            record.BackgroundColor, record.UseDefaultFont};
}

template <typename TRecord>
void SetPanel(const TPanelProperties& panel, const TDefaultFont& defaults, TRecord& record) {
    record.UseDefaultFont = panel.UseDefaults;
    const bool own = !panel.UseDefaults;
    record.MainFont = own ? panel.Font : defaults.MainFont;
    record.MainSize = own ? Within(panel.Size, kMinFontSize, kMaxFontSize) : defaults.MainSize;
    record.TextColor = own ? panel.Text : defaults.TextColor;
    record.BackgroundColor = own ? panel.Background : defaults.BackgroundColor;
}

}  // namespace

TPanelPropertiesSet LoadPanelProperties(const TSettings& s) {
    return {PanelOf(s.BibleText), PanelOf(s.BookText), PanelOf(s.CmtText), PanelOf(s.VerseListText)};
}

void ApplyPanelProperties(const TPanelPropertiesSet& panels, TSettings& s) {
    SetPanel(panels[0], s.DefaultFont, s.BibleText);
    SetPanel(panels[1], s.DefaultFont, s.BookText);
    SetPanel(panels[2], s.DefaultFont, s.CmtText);
    SetPanel(panels[3], s.DefaultFont, s.VerseListText);
    s.BibleText.NoteColumnColor = s.BibleText.BackgroundColor;
    s.VerseListText.NoteColumnColor = s.VerseListText.BackgroundColor;
}

}  // namespace kvx
