// The Bible pane's menus: the verse menu its text opens on a right click, written
// for the verse, link and word under the pointer, and the menu of a Bible's tab.
#include <QAction>
#include <QMenu>
#include <algorithm>

#include "library/bookmarks.h"
#include "library/module_library.h"
#include "library/settings.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "render/page_links.h"
#include "views/bible_view.h"
#include "views/module_tab_bar.h"
#include "views/view_display.h"
#include "views/view_host.h"

namespace kvx {

namespace {

// The "Copy From Verse" menu shows this many verses at a time.
constexpr int kCopyFromGroupSize = 20;

}  // namespace

void TFrameBibleView::CreateMenus() {
    popupRightClick_ = new QMenu(this);
    popupRightClick_->setObjectName(QStringLiteral("PopupRightClick"));
    popupMenuTab_ = new QMenu(this);
    popupMenuTab_->setObjectName(QStringLiteral("PopupMenuTab"));
}

void TFrameBibleView::OnVerseRightClick(const std::string& link, int verse, const std::string& selectedText,
                                        const std::string& word) {
    PrepareContextMenu(link, verse, selectedText, word)->popup(textView_->MenuPosition());
}

bool TFrameBibleView::IsKJVWord(const std::string& word) const {
    if (word.empty() || !referenceBible_) return false;
    const std::vector<std::string>& words = referenceBible_->SuggestionWordList();
    return std::binary_search(words.begin(), words.end(), word,
                              [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
}

bool TFrameBibleView::IsDictionaryWord(const std::string& word, TZBDictionaryModule*& volume, int& entry) const {
    if (!dictionaryAJ_ || !dictionaryKZ_ || word.empty()) return false;
    const std::string lower = AnsiLowerCase(word);
    volume = DictionaryVolumeFor(lower, dictionaryAJ_, dictionaryKZ_);
    entry = volume->FindEntry(lower);
    const auto& titles = volume->EntryTitles();
    return entry >= 0 && static_cast<size_t>(entry) < titles.size() && AnsiSameText(titles[static_cast<size_t>(entry)], lower);
}

void TFrameBibleView::FillBookmarkMenu(QMenu* menu, int verse) {
    const TZBBibleModule* bible = CurrentBible();
    for (int slot : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        QAction* item = menu->addAction(AnsiText(SetBookmarkCaption(Settings(), slot)));
        item->setObjectName(QStringLiteral("PUSetBookmark%1").arg(slot));
        const TZBBibleModule* kjv = library_ ? library_->KJVBible() : nullptr;
        item->setEnabled(bible && kjv && PassageBookmark(*bible, *kjv, verse).ModuleType != kBookmarkUnused);
        connect(item, &QAction::triggered, this, [bible, kjv, verse, slot] {
            if (!bible || !kjv) return;
            const TBookmark mark = PassageBookmark(*bible, *kjv, verse);
            if (mark.ModuleType != kBookmarkUnused) Settings().Bookmarks[static_cast<size_t>(slot)] = mark;
        });
    }
}

QMenu* TFrameBibleView::PrepareContextMenu(const std::string& link, int verse, const std::string& selectedText,
                                           const std::string& word) {
    QMenu* menu = popupRightClick_;
    menu->clear();
    for (QMenu* sub : menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) delete sub;
    contextItems_ = {};
    TBibleContextMenuItems& items = contextItems_;
    UpdateActions();
    const TZBBibleModule* bible = CurrentBible();
    const std::string r = Reference(verse);
    // A Strong's link under the pointer offers a search for its number.
    const std::optional<TPageLink> pageLink = ParsePageLink(link);
    const bool hebrew = pageLink && pageLink->Kind == TPageLinkKind::HebrewStrongs;
    const bool greek = pageLink && pageLink->Kind == TPageLinkKind::GreekStrongs;
    const QString number = hebrew || greek ? QString::number(pageLink->Number) : QString();
    auto item = [&](QMenu* parent, const char* name, const QString& caption) {
        QAction* action = parent->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };
    auto submenu = [&](const char* name, const QString& caption) {
        QMenu* sub = new QMenu(caption, menu);
        sub->setObjectName(QString::fromUtf8(name));
        sub->menuAction()->setObjectName(QString::fromUtf8(name));
        menu->addMenu(sub);
        return sub;
    };

    menu->addAction(actions_.CopySelection);
    menu->addAction(actions_.AppendSelection);
    items.CopyVerse = item(menu, "PUCopyVerse", QStringLiteral("Copy %1").arg(AnsiText(r)));
    connect(items.CopyVerse, &QAction::triggered, this, [this, verse] { CopyVerses(verse, verse); });
    QMenu* copyFrom = submenu("PUCopyFrom", QStringLiteral("Copy from %1 through verse").arg(AnsiText(r)));
    items.CopyFrom = copyFrom;
    if (bible) {
        int b = 0, c = 0, n = 0;
        bible->DecodeVerse(verse, b, c, n);
        const int lastVerse = bible->VerseNumber(b, c, kLastVerseOfAnyChapter);
        int lb = 0, lc = 0, ln = 0;
        bible->DecodeVerse(lastVerse, lb, lc, ln);
        // A menu cannot break into columns: the first items stand in the menu itself,
        // each further group in a sub-menu named by its first and last verse.
        QMenu* group = copyFrom;
        for (int k = n + 1; k <= ln; ++k) {
            const int place = k - (n + 1);
            if (place > 0 && place % kCopyFromGroupSize == 0) {
                const int groupLast = std::min(k + kCopyFromGroupSize - 1, ln);
                group = copyFrom->addMenu(QStringLiteral("%1 - %2").arg(k).arg(groupLast));
            }
            connect(group->addAction(QString::number(k)), &QAction::triggered, this,
                    [this, verse, to = verse + (k - n)] { CopyVerses(verse, to); });
        }
        copyFrom->setEnabled(n < ln);
    } else {
        copyFrom->setEnabled(false);
    }
    menu->addAction(actions_.CopyAllVerses);
    // The user-module editor is not part of this program yet.
    items.SendLinkToEditor = item(menu, "PUSendLinkToEditor", QStringLiteral("Send Verse Link to Editor"));
    items.SendLinkToEditor->setEnabled(false);
    menu->addSeparator();

    menu->addAction(actions_.SearchSelected);
    // The Topic Guide is not part of this program yet: its items stay out of sight.
    items.TopicText = item(menu, "PUTopicText", QStringLiteral("Topic Guide for Selected Text"));
    items.TopicText->setVisible(false);
    items.TopicText->setEnabled(!selectedText.empty());
    items.SearchStrongsH = item(menu, "PUSearchStrongsH", QStringLiteral("Search Bible for H%1").arg(number));
    items.SearchStrongsH->setVisible(hebrew);
    items.SearchStrongsG = item(menu, "PUSearchStrongsG", QStringLiteral("Search Bible for G%1").arg(number));
    items.SearchStrongsG->setVisible(greek);
    // A Strong's number is searched in the Bible that carries the numbers, whichever one is shown.
    const TZBBibleModule* strongsBible = library_ ? library_->StrongsLinkBible() : nullptr;
    for (QAction* search : {items.SearchStrongsH, items.SearchStrongsG}) {
        search->setEnabled(host_ && strongsBible && !number.isEmpty());
        connect(search, &QAction::triggered, this,
                [this, strongsBible, key = std::string(search == items.SearchStrongsH ? "H" : "G") +
                                           number.toStdString()] {
                    if (host_) host_->SearchBible(key, strongsBible);
                });
    }
    items.EngStrIndexer =
        item(menu, "PUEngStrIndexer", QStringLiteral("Open English-Strong's Indexer for \"%1\"").arg(AnsiText(word)));
    items.EngStrIndexer->setVisible(IsKJVWord(word));
    items.EngStrIndexer->setEnabled(static_cast<bool>(openIndexer_));
    if (openIndexer_)
        connect(items.EngStrIndexer, &QAction::triggered, this, [this, word] { openIndexer_(word); });
    TZBDictionaryModule* volume = nullptr;
    int entry = -1;
    QAction* webster =
        item(menu, "PUWebstersLookup", QStringLiteral("Webster's Definition for \"%1\"").arg(AnsiText(word)));
    items.WebstersLookup = webster;
    webster->setVisible(IsDictionaryWord(word, volume, entry));
    if (webster->isVisible())
        connect(webster, &QAction::triggered, this, [this, volume, entry] {
            if (host_) host_->ShowBookEntry(*volume, entry, 0);
        });
    menu->addSeparator();

    items.CompareVersion = submenu("PUCompareVersion", QStringLiteral("Compare Version"));
    FillCompareMenu(items.CompareVersion, true);
    menu->addSeparator();

    items.SetBookmark = submenu("PUSetBookmark", QStringLiteral("Set &Bookmark to %1").arg(AnsiText(r)));
    FillBookmarkMenu(items.SetBookmark, verse);
    menu->addSeparator();

    items.TopicVerse = item(menu, "PUTopicVerse", QStringLiteral("Verse Guide for %1").arg(AnsiText(r)));
    items.TopicVerse->setVisible(host_ && host_->VerseGuideAvailable());
    connect(items.TopicVerse, &QAction::triggered, this, [this, verse] {
        if (host_) host_->ShowVerseGuide(verse, verse);
    });
    items.GoComment = item(menu, "PUGoComment", QStringLiteral("Go to %1 in Active Commentary").arg(AnsiText(r)));
    items.GoComment->setVisible(!commentaries_.empty());
    connect(items.GoComment, &QAction::triggered, this, [this, verse] {
        if (host_) host_->ShowCommentaryEntry(-1, verse - 1);
    });
    QMenu* commentaryMenu = submenu("PUCommentaries", QStringLiteral("Commentaries on %1").arg(AnsiText(r)));
    items.Commentaries = commentaryMenu;
    commentaryMenu->setEnabled(!commentaries_.empty());
    for (size_t i = 0; i < commentaries_.size(); ++i) {
        const TZBCommentaryModule* c = commentaries_[i];
        QAction* choice = commentaryMenu->addAction(MenuText(c->Abbreviation()) + QLatin1Char('\t') + MenuText(c->ModuleName()));
        choice->setCheckable(true);
        choice->setChecked(c->EntryHasText(verse - 1));
        connect(choice, &QAction::triggered, this, [this, i, verse] {
            if (host_) host_->ShowCommentaryEntry(static_cast<int>(i), verse - 1);
        });
    }
    items.BookReferences = submenu("PUDictionaries", QStringLiteral("Book References to %1").arg(AnsiText(r)));
    FillBookReferenceMenu(items.BookReferences, verse);
    menu->addSeparator();

    for (QAction* action : {actions_.NextChapter, actions_.PrevChapter, actions_.NextVerse, actions_.PrevVerse})
        menu->addAction(action);
    menu->addSeparator();
    menu->addAction(actions_.Print);
    menu->addAction(actions_.FindInText);
    menu->addAction(actions_.CopyHTMLSource);
    menu->addSeparator();
    menu->addAction(actions_.ShowAuthorDetail);
    return menu;
}

void TFrameBibleView::FillCompareMenu(QMenu* menu, bool againClears) {
    menu->clear();
    menu->setEnabled(BibleCount() >= 2 && !Settings().BibleText.ParaMode);
    QAction* none = menu->addAction(QStringLiteral("None"));
    connect(none, &QAction::triggered, this, [this] { SetCompareBible(nullptr); });
    for (const TZBBibleModule* other : bibles_) {
        QAction* choice = menu->addAction(MenuText(other->Abbreviation()) + QLatin1Char('\t') +
                                          MenuText(other->ModuleName()));
        choice->setCheckable(true);
        choice->setChecked(other == textView_->CompareBible());
        connect(choice, &QAction::triggered, this, [this, other, againClears] {
            if (againClears) ChooseCompareBible(other);
            else SetCompareBible(other);
        });
    }
}

QMenu* TFrameBibleView::PrepareTabMenu(int tab) {
    QMenu* menu = popupMenuTab_;
    menu->clear();
    for (QMenu* sub : menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) delete sub;
    tabItems_ = {};
    if (tab < 0 || tab >= BibleCount()) return menu;
    const TZBBibleModule* bible = bibles_[static_cast<size_t>(tab)];
    const QString caption = tabs_->tabText(tab);
    const bool several = BibleCount() > 1;

    QAction* compare = menu->addAction(QStringLiteral("Show %1 as Compare Version").arg(caption));
    tabItems_.CompareVersion = compare;
    compare->setObjectName(QStringLiteral("CompareVersionTabMenuItem"));
    compare->setCheckable(true);
    compare->setEnabled(several && !Settings().BibleText.ParaMode);
    compare->setChecked(bible == textView_->CompareBible());
    connect(compare, &QAction::triggered, this, [this, bible] { ChooseCompareBible(bible); });

    QAction* info = menu->addAction(caption + QStringLiteral(" Module Information..."));
    tabItems_.ModuleInformation = info;
    info->setObjectName(QStringLiteral("PopupMenuItemModuleinformation"));
    info->setEnabled(several);
    connect(info, &QAction::triggered, this, [this, bible] {
        if (host_) host_->ShowModuleInformation(*bible);
    });
    menu->addSeparator();

    auto* all = new QMenu(QStringLiteral("All Bibles"), menu);
    tabItems_.AllTabs = all;
    all->setObjectName(QStringLiteral("PopupSubmenuAllTabs"));
    all->menuAction()->setObjectName(all->objectName());
    menu->addMenu(all);
    for (int i = 0; i < BibleCount(); ++i) {
        const TZBBibleModule* each = bibles_[static_cast<size_t>(i)];
        QAction* choice = all->addAction(MenuText(Format("[%s] %s", each->Abbreviation().c_str(), each->ModuleName().c_str())));
        choice->setCheckable(true);
        choice->setChecked(i == CurrentIndex());
        connect(choice, &QAction::triggered, this, [this, i] {
            if (host_) host_->ShowBible(i);
            else SelectBibleTab(i);
        });
    }
    // Choosing tabs is a page of the preferences, which do not exist yet.
    QAction* configure = menu->addAction(QStringLiteral("Select Tabs to Show..."));
    configure->setObjectName(QStringLiteral("ActionTabsConfigure"));
    tabItems_.TabsConfigure = configure;
    configure->setEnabled(false);
    return menu;
}

}  // namespace kvx
