// The Bible view: tabs, toolbar, history, chapter navigation and display switches
// around the chapter's text view (its menus are in bible_view_menus.cpp).
#include "views/bible_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "library/bookmarks.h"
#include "library/module_library.h"
#include "library/settings.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "render/export_procs.h"
#include "render/passage_format.h"
#include "views/module_tab_bar.h"
#include "views/view_display.h"
#include "views/view_host.h"

namespace kvx {

namespace {

constexpr int kProverbsBook = 20;
constexpr int kCopyStyleParagraphs = 4;  // style E: one paragraph per verse
constexpr const char* kBookmarkSlotProperty = "bookmarkSlot";
constexpr const char* kSpinButtonsHint = "Previous/Next chapter|Go to the previous or next Bible chapter.";
// Big enough for a pointer to hit.
constexpr int kSpinButtonSize = 18;

// A hint of the form "short|long": the short part is the tooltip, the long part the
// status bar's text; a hint without "|" is both.
void SetHint(QWidget* widget, const char* hint) {
    const QString text = QString::fromUtf8(hint);
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    widget->setToolTip(bar < 0 ? text : text.left(bar));
    widget->setStatusTip(bar < 0 ? text : text.mid(bar + 1));
}

}  // namespace

TFrameBibleView::TFrameBibleView(TViewHost* host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameBibleView"));
    tabs_ = new TModuleTabBar(this);
    tabs_->setObjectName(QStringLiteral("RzTabControl1"));
    tabs_->setUsesScrollButtons(true);
    tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
    textView_ = new TFrameTextView(this);
    textView_->setObjectName(QStringLiteral("FrameTextView1"));
    textView_->SetHost(host_);
    textView_->SetFindCaption(QStringLiteral("Find in Bible panel"), [this] {
        if (host_) host_->ShowBiblePanel();
    });
    textView_->SetOnVerseRightClick(
        [this](const std::string& link, const std::string&, int verse, const std::string& selected,
               const std::string& word) { OnVerseRightClick(link, verse, selected, word); });

    CreateActions();
    CreateToolBar();
    CreateMenus();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(toolBar_);
    layout->addWidget(textView_, 1);
    setFocusProxy(textView_);

    connect(tabs_, &TModuleTabBar::TabChosen, this, [this](int index) {
        if (index >= 0) OnTabSelected();
    });
    connect(tabs_, &TModuleTabBar::TabMenuRequested, this,
            [this](int tab, const QPoint& globalPos) { PrepareTabMenu(tab)->popup(globalPos); });
    // The copy commands follow the selection.
    connect(textView_->Viewer(), &QTextEdit::copyAvailable, this, [this](bool available) {
        actions_.CopySelection->setEnabled(available);
        actions_.AppendSelection->setEnabled(available);
    });
    UpdateActions();
}

QAction* TFrameBibleView::AddAction(const char* name, const char* caption, const char* hint, const char* keys) {
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QString::fromUtf8(name));
    if (hint) {
        action->setToolTip(QString::fromUtf8(hint));
        action->setStatusTip(QString::fromUtf8(hint));
    }
    if (keys) {
        action->setShortcut(QKeySequence(QString::fromUtf8(keys)));
        // The keys work wherever the focus is inside the pane, and only there.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    addAction(action);
    return action;
}

void TFrameBibleView::CreateActions() {
    TBibleViewActions& a = actions_;
    a.Back = AddAction("ActionBack", "ActionBack", "Back");
    connect(a.Back, &QAction::triggered, this, [this] { GoBack(0); });
    a.Forward = AddAction("ActionForward", "ActionForward", "Forward");
    connect(a.Forward, &QAction::triggered, this, [this] { GoForward(0); });
    a.Back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    a.Forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));

    struct TSwitch {
        QAction* TBibleViewActions::*action;
        const char* name;
        const char* caption;
        const char* hint;
        const char* iconText;
    };
    const TSwitch switches[] = {
        {&TBibleViewActions::ToggleFootnotes, "ActionToggleFootnotes", "Show Footnotes", "Toggle Show Footnotes",
         "Footnotes"},
        {&TBibleViewActions::ToggleCommentaryLinks, "ActionToggleCommentaryLinks", "Show Commentary Links",
         "Toggle Show Commentary Links", "Commentaries"},
        {&TBibleViewActions::ToggleDictionaryLinks, "ActionToggleDictionaryLinks", "Show Book Reference Links",
         "Toggle Show Book Reference Links", "Books"},
        {&TBibleViewActions::ToggleEditLinks, "ActionToggleEditLinks", "Show Edit Commentary Links",
         "Toggle Show Edit Links (for user commentaries)", "Edit"},
        {&TBibleViewActions::ToggleParaMode, "ActionToggleParaMode", "Paragraph Reading Mode",
         "Toggle Paragraph Reading Mode", "Paragraphs"},
        {&TBibleViewActions::ToggleColumnMode, "ActionToggleColumnMode", "Column Mode", "Toggle Column Mode",
         "Columns"},
    };
    for (const TSwitch& s : switches) {
        QAction* action = a.*s.action = AddAction(s.name, s.caption, s.hint);
        action->setCheckable(true);
        action->setIconText(QString::fromUtf8(s.iconText));
    }
    connect(a.ToggleFootnotes, &QAction::triggered, this,
            [this] { ToggleSwitch(&TPropertiesBibleView::ShowFootnotes); });
    connect(a.ToggleCommentaryLinks, &QAction::triggered, this,
            [this] { ToggleSwitch(&TPropertiesBibleView::LinkCommentaries); });
    connect(a.ToggleDictionaryLinks, &QAction::triggered, this,
            [this] { ToggleSwitch(&TPropertiesBibleView::LinkDictionaries); });
    connect(a.ToggleEditLinks, &QAction::triggered, this,
            [this] { ToggleSwitch(&TPropertiesBibleView::ShowEditLinks); });
    connect(a.ToggleParaMode, &QAction::triggered, this, &TFrameBibleView::ToggleParaMode);
    connect(a.ToggleColumnMode, &QAction::triggered, this, &TFrameBibleView::ToggleColumnMode);

    a.CopySelection = AddAction("ActionCopySelection", "Copy Selected Text", "Copy selected text to clipboard");
    connect(a.CopySelection, &QAction::triggered, textView_, &TFrameTextView::CopySelection);
    a.AppendSelection =
        AddAction("ActionAppendSelection", "Append Selected Text", "Append selected text to clipboard", "Ctrl+Shift+C");
    connect(a.AppendSelection, &QAction::triggered, textView_, &TFrameTextView::AppendSelection);
    // Ctrl+C is the viewer's own copy, which follows "ForcePlainTextCopy" too.
    a.CopySelection->setShortcut(QKeySequence(QKeySequence::Copy));
    a.CopySelection->setShortcutContext(Qt::WidgetShortcut);
    a.CopyAllVerses =
        AddAction("ActionCopyAllVerses", "Copy All Verses", "Copy all verses from Bible view to the clipboard", "F8");
    connect(a.CopyAllVerses, &QAction::triggered, this, &TFrameBibleView::CopyAllVerses);
    a.SearchSelected =
        AddAction("ActionSearchSelected", "Search Bible for Selected Text", "Search Bible for selected text");
    connect(a.SearchSelected, &QAction::triggered, this, [this] {
        const std::string selected = Utf8ToAnsi(textView_->SelectedText().toStdString(), false);
        if (host_ && CurrentBible() && !selected.empty()) host_->SearchBible(selected, CurrentBible());
    });
    a.NextChapter = AddAction("ActionNextChapter", "Next Chapter", "Next Chapter", "Ctrl+PgDown");
    connect(a.NextChapter, &QAction::triggered, this, &TFrameBibleView::NextChapter);
    a.PrevChapter = AddAction("ActionPrevChapter", "Previous Chapter", "Previous Chapter", "Ctrl+PgUp");
    connect(a.PrevChapter, &QAction::triggered, this, &TFrameBibleView::PreviousChapter);
    a.NextBook = AddAction("ActionNextBook", "Next Book", "Next book", "Ctrl+End");
    connect(a.NextBook, &QAction::triggered, this, &TFrameBibleView::NextBook);
    a.PrevBook = AddAction("ActionPrevBook", "Previous Book", "Previous book", "Ctrl+Home");
    connect(a.PrevBook, &QAction::triggered, this, &TFrameBibleView::PreviousBook);
    a.NextVerse = AddAction("ActionNextVerse", "Scroll Down One Verse", "Next verse", "Ctrl+Down");
    connect(a.NextVerse, &QAction::triggered, this, &TFrameBibleView::ScrollDownOneVerse);
    a.PrevVerse = AddAction("ActionPrevVerse", "Scroll Up One Verse", "Previous verse", "Ctrl+Up");
    connect(a.PrevVerse, &QAction::triggered, this, &TFrameBibleView::ScrollUpOneVerse);
    a.Proverb = AddAction("ActionProverb", "Today's Proverb", "Read Today's Chapter in Proverbs");
    connect(a.Proverb, &QAction::triggered, this, [this] { ShowTodaysProverb(QDate::currentDate().day()); });
    a.ShowAuthorDetail = AddAction("ActionShowAuthorDetail", "Module Information...");
    connect(a.ShowAuthorDetail, &QAction::triggered, this, [this] {
        if (host_ && CurrentBible()) host_->ShowModuleInformation(*CurrentBible());
    });
    a.FindInText = AddAction("ActionFindInText", "Find in displayed text...");
    connect(a.FindInText, &QAction::triggered, textView_, &TFrameTextView::OpenFind);
    a.Print = AddAction("ActionPrint", "Print this window");
    connect(a.Print, &QAction::triggered, textView_, &TFrameTextView::Print);
    a.CopyHTMLSource = AddAction("ActionCopyHTMLSource", "Copy HTML Source");
    connect(a.CopyHTMLSource, &QAction::triggered, textView_, &TFrameTextView::CopyHtmlSource);
    a.CopyHTMLSource->setVisible(false);
    for (int slot = 0; slot < kBookmarkCount; ++slot) {
        QAction* action = AddAction(Format("ActionSetBookmark%d", slot).c_str(), "");
        a.SetBookmark[static_cast<size_t>(slot)] = action;
        action->setProperty(kBookmarkSlotProperty, slot);
    }
}

void TFrameBibleView::CreateToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar4"));
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar_->setAutoFillBackground(true);
    toolBar_->setBackgroundRole(QPalette::Button);

    popupBackList_ = new QMenu(this);
    popupBackList_->setObjectName(QStringLiteral("PopupBackList"));
    popupForwardList_ = new QMenu(this);
    popupForwardList_->setObjectName(QStringLiteral("PopupForwardList"));
    connect(popupBackList_, &QMenu::aboutToShow, this, [this] { FillHistoryMenu(popupBackList_, true); });
    connect(popupForwardList_, &QMenu::aboutToShow, this, [this] { FillHistoryMenu(popupForwardList_, false); });
    auto historyButton = [this](const char* name, QAction* action, QMenu* menu) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromUtf8(name));
        button->setDefaultAction(action);
        // The action's caption is its name; the button is known by the word of its hint.
        button->setAccessibleName(action->toolTip());
        button->setToolTip(action->toolTip());
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        toolBar_->addWidget(button);
        return button;
    };
    historyButton("ToolButton9", actions_.Back, popupBackList_);
    historyButton("ToolButton10", actions_.Forward, popupForwardList_);

    comboBoxBook_ = new QComboBox(this);
    comboBoxBook_->setObjectName(QStringLiteral("ComboBoxBook"));
    comboBoxBook_->setToolTip(QStringLiteral("Current Book"));
    comboBoxBook_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    comboBoxChapter_ = new QComboBox(this);
    comboBoxChapter_->setObjectName(QStringLiteral("ComboBoxChapter"));
    comboBoxChapter_->setToolTip(QStringLiteral("Current Chapter"));
    comboBoxChapter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    toolBar_->addWidget(comboBoxBook_);
    toolBar_->addWidget(comboBoxChapter_);
    connect(comboBoxBook_, qOverload<int>(&QComboBox::activated), this, &TFrameBibleView::OnBookChosen);
    connect(comboBoxChapter_, qOverload<int>(&QComboBox::activated), this, &TFrameBibleView::OnChapterChosen);

    // The spin buttons: up is the previous chapter, down the next. Side by side, so
    // that each is a target a pointer hits without the toolbar growing.
    auto* spin = new QWidget(this);
    spin->setObjectName(QStringLiteral("RzSpinButtons1"));
    SetHint(spin, kSpinButtonsHint);
    auto* spinLayout = new QHBoxLayout(spin);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    spinLayout->setSpacing(0);
    for (const auto& [name, accessibleName, arrow, action] :
         {std::tuple{"SpinUp", "Previous Chapter", Qt::UpArrow, actions_.PrevChapter},
          std::tuple{"SpinDown", "Next Chapter", Qt::DownArrow, actions_.NextChapter}}) {
        auto* button = new QToolButton(spin);
        button->setObjectName(QString::fromUtf8(name));
        button->setAccessibleName(QString::fromUtf8(accessibleName));
        button->setArrowType(arrow);
        button->setAutoRaise(true);
        button->setFixedSize(kSpinButtonSize, kSpinButtonSize);
        SetHint(button, kSpinButtonsHint);
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        spinLayout->addWidget(button);
    }
    toolBar_->addWidget(spin);
    toolBar_->addSeparator();
    for (QAction* action : {actions_.ToggleFootnotes, actions_.ToggleCommentaryLinks, actions_.ToggleDictionaryLinks,
                            actions_.ToggleEditLinks, actions_.ToggleParaMode, actions_.ToggleColumnMode})
        toolBar_->addAction(action);
}

void TFrameBibleView::SetLibrary(const TModuleLibrary& library) {
    library_ = &library;
    referenceBible_ = library.KJVBible();
    commentaries_.clear();
    for (const auto& c : library.CommentaryModules()) commentaries_.push_back(c.get());
    books_.clear();
    for (const auto& b : library.BookModules()) books_.push_back(b.get());
    std::vector<const TZBCommentaryModule*> users(library.UserCommentaryModules().begin(),
                                                  library.UserCommentaryModules().end());
    textView_->SetMarginModules(commentaries_, books_, users);
    textView_->SetParagraphMap(&library.ParagraphMap());
    SetStrongsData(library.StrongsData());
    SetLexicons(library.StrHebModule(), library.StrGrkModule());
    SetDictionaryVolumes(library.WAJModule(), library.WKZModule());
    SetBibles(library.BibleModules());
}

void TFrameBibleView::SetBibles(const TZBBibleModuleArray& bibles) {
    bibles_.clear();
    std::vector<TModuleTabBar::TTab> tabs;
    for (const auto& bible : bibles) {
        bibles_.push_back(bible.get());
        tabs.push_back({bible->Abbreviation(), bible->ModuleName(), bible->TabShown()});
    }
    tabs_->SetTabs(tabs);
    history_.Clear();
    currentVerse_ = 0;
    chapterVerses_.clear();
    const TZBBibleModule* shown = CurrentBible() ? CurrentBible() : referenceBible_;
    if (!shown && !bibles_.empty()) shown = bibles_.front();
    if (shown) FillBooks(*shown);
    const TSettings& s = Settings();
    textView_->SetPaged(false);
    textView_->SetChapterLinks(s.IncChPrev, s.IncChNext);
    textView_->SetCompareBible(nullptr);
    textView_->SetProperties(s.BibleText);
    saved_.CommentaryLinks = s.BibleText.LinkCommentaries;
    saved_.BookLinks = s.BibleText.LinkDictionaries;
    saved_.Footnotes = s.BibleText.ShowFootnotes;
    saved_.EditLinks = false;
    UpdateActions();
}

void TFrameBibleView::SetLexicons(TZBDictionaryModule* hebrew, TZBDictionaryModule* greek) {
    textView_->SetLexicons(hebrew, greek);
}

void TFrameBibleView::SetDictionaryVolumes(TZBDictionaryModule* aToJ, TZBDictionaryModule* kToZ) {
    dictionaryAJ_ = aToJ;
    dictionaryKZ_ = kToZ;
}

void TFrameBibleView::SetStrongsData(const TZBStrongsDataModule* data) { textView_->SetStrongsData(data); }

TZBBibleModule* TFrameBibleView::CurrentBible() const {
    const int index = tabs_->currentIndex();
    return index >= 0 && index < BibleCount() ? bibles_[static_cast<size_t>(index)] : nullptr;
}

int TFrameBibleView::CurrentIndex() const { return CurrentBible() ? tabs_->currentIndex() : -1; }

int TFrameBibleView::TabCount() const { return tabs_->count(); }

bool TFrameBibleView::TabVisible(int index) const { return tabs_->isTabVisible(index); }

void TFrameBibleView::SelectBibleTab(int index) {
    if (index < 0 || index >= BibleCount()) return;
    tabs_->setTabVisible(index, true);
    if (tabs_->currentIndex() == index) return;
    // The change of tab is reported to OnTabSelected as a user's choice would be.
    tabs_->setCurrentIndex(index);
}

void TFrameBibleView::SelectBibleTab(const TZBBibleModule* bible) {
    auto it = std::find(bibles_.begin(), bibles_.end(), bible);
    if (it != bibles_.end()) SelectBibleTab(static_cast<int>(it - bibles_.begin()));
}

void TFrameBibleView::RevealAllTabs() {
    if (tabs_->count() >= 2) tabs_->RevealAllTabs();
}

void TFrameBibleView::ApplyTabVisibility() {
    std::vector<bool> shown;
    for (const TZBBibleModule* bible : bibles_) shown.push_back(bible->TabShown());
    tabs_->SetTabVisibility(shown);
}

void TFrameBibleView::NextTab() {
    const int index = tabs_->NextVisibleTab();
    if (index >= 0) SelectBibleTab(index);
}

void TFrameBibleView::OnTabSelected() {
    TZBBibleModule* bible = CurrentBible();
    if (!bible) return;
    const int book = comboBoxBook_->currentIndex();
    FillBooks(*bible);
    if (book >= 0 && book < comboBoxBook_->count()) comboBoxBook_->setCurrentIndex(book);
    if (currentVerse_ != 0) {
        const int top = TopOfText();
        // Not a step of the history: the place stays, only the translation changes.
        currentVerse_ = 0;
        GoToVerse(top);
    }
    UpdateActions();
}

void TFrameBibleView::FillBooks(const TZBBibleModule& bible) {
    comboBoxBook_->clear();
    for (const std::string& name : bible.BookNames()) comboBoxBook_->addItem(AnsiText(name));
}

void TFrameBibleView::FillChapters(const TZBBibleModule& bible, int book) {
    comboBoxChapter_->clear();
    const int chapters = bible.ChapterCount(book);
    for (int c = 1; c <= chapters; ++c) comboBoxChapter_->addItem(QString::number(c));
}

void TFrameBibleView::GoToVerse(int verse) {
    if (host_) host_->ShowBiblePanel();
    TZBBibleModule* bible = CurrentBible();
    if (!bible || bible->VerseCount() < 1) return;
    // A verse the Bible does not number: its nearest end, rather than a broken page.
    verse = std::clamp(verse, 1, bible->VerseCount());

    history_.Record(currentVerse_, TopOfText());

    int oldBook = 0, oldChapter = 0, oldNumber = 0;
    if (currentVerse_ > 0) bible->DecodeVerse(currentVerse_, oldBook, oldChapter, oldNumber);
    int book = 0, chapter = 0, number = 0;
    bible->DecodeVerse(verse, book, chapter, number);
    if (book != oldBook) {
        comboBoxBook_->setCurrentIndex(book - 1);
        FillChapters(*bible, book);
        comboBoxChapter_->setCurrentIndex(chapter - 1);
    }
    if (comboBoxChapter_->currentIndex() != chapter - 1) comboBoxChapter_->setCurrentIndex(chapter - 1);

    currentVerse_ = verse;
    if (book == oldBook && chapter == oldChapter) {
        textView_->ScrollToVerse(verse);
    } else {
        chapterVerses_.clear();
        const int first = bible->VerseNumber(book, chapter, 1);
        const int last = bible->VerseNumber(book, chapter, kLastVerseOfAnyChapter);
        for (int v = first; v <= last; ++v) chapterVerses_.push_back(static_cast<uint16_t>(v));
        textView_->SetBible(bible);
        textView_->ShowVerses(chapterVerses_, false, {});
        if (number != 1) textView_->ScrollToVerse(verse);
    }
    UpdateActions();
    emit VerseShown(verse);
}

void TFrameBibleView::Refresh() {
    const TSettings& s = Settings();
    textView_->SetChapterLinks(s.IncChPrev, s.IncChNext);
    textView_->SetProperties(s.BibleText);
    if (currentVerse_ != 0) {
        const int top = TopOfText();
        currentVerse_ = -1;
        // A new look of the same place is no step of the history.
        history_.NavigateUnrecorded(top, [this](int verse) { GoToVerse(verse); });
    }
    UpdateActions();
}

int TFrameBibleView::TopOfText() const { return TopVerse(textView_->TopVisibleVerse(), currentVerse_); }

void TFrameBibleView::GoBack(size_t k) {
    if (history_.GoBack(k, TopOfText(), [this](int verse) { GoToVerse(verse); })) UpdateActions();
}

void TFrameBibleView::GoForward(size_t k) {
    if (history_.GoForward(k, TopOfText(), [this](int verse) { GoToVerse(verse); })) UpdateActions();
}

void TFrameBibleView::FillHistoryMenu(QMenu* menu, bool back) {
    menu->clear();
    const TZBBibleModule* bible = CurrentBible();
    if (!bible) return;
    const std::vector<int>& list = back ? history_.Back() : history_.Forward();
    for (size_t k = 0; k < list.size(); ++k) {
        int b = 0, c = 0, n = 0;
        bible->DecodeVerse(list[k], b, c, n);
        QAction* item = menu->addAction(MenuText(HistoryCaption(bible->BookName(b), c, n)));
        connect(item, &QAction::triggered, this, [this, k, back] {
            if (back) GoBack(k);
            else GoForward(k);
        });
    }
}

void TFrameBibleView::OnBookChosen(int index) {
    const TZBBibleModule* bible = CurrentBible();
    if (bible && index >= 0) GoToVerse(bible->VerseNumber(index + 1, 1, 1));
}

void TFrameBibleView::OnChapterChosen(int index) {
    const TZBBibleModule* bible = CurrentBible();
    if (bible && index >= 0) GoToVerse(bible->VerseNumber(comboBoxBook_->currentIndex() + 1, index + 1, 1));
}

void TFrameBibleView::NextChapter() {
    const TZBBibleModule* bible = CurrentBible();
    if (!bible || chapterVerses_.empty()) return;
    const int last = chapterVerses_.back();
    GoToVerse(last >= bible->VerseCount() ? 1 : last + 1);
}

void TFrameBibleView::PreviousChapter() {
    const TZBBibleModule* bible = CurrentBible();
    if (!bible || chapterVerses_.empty()) return;
    const int first = chapterVerses_.front();
    GoToVerse(first < 2 ? bible->VerseCount() : first - 1);
}

void TFrameBibleView::NextBook() {
    const int count = comboBoxBook_->count();
    if (count == 0) return;
    const int index = (comboBoxBook_->currentIndex() + 1) % count;
    comboBoxBook_->setCurrentIndex(index);
    OnBookChosen(index);
}

void TFrameBibleView::PreviousBook() {
    const int count = comboBoxBook_->count();
    if (count == 0) return;
    const int index = comboBoxBook_->currentIndex() <= 0 ? count - 1 : comboBoxBook_->currentIndex() - 1;
    comboBoxBook_->setCurrentIndex(index);
    OnBookChosen(index);
}

void TFrameBibleView::ScrollDownOneVerse() {
    const TZBBibleModule* bible = CurrentBible();
    if (!bible) return;
    int next = TopOfText() + 1;
    // With the end of the chapter in sight the text moves no further, and the verses
    // below the top could never reach it: reading goes on with the next chapter.
    const QScrollBar* bar = Text()->verticalScrollBar();
    if (!chapterVerses_.empty() && bar->value() >= bar->maximum()) next = std::max(next, chapterVerses_.back() + 1);
    // At the Bible's last verse there is nothing further down.
    if (next >= 2 && next <= bible->VerseCount()) ScrollTo(next);
}

void TFrameBibleView::ScrollTo(int verse) {
    // Reading on is no step of the history: the place moves, the trail stays.
    history_.ScrollTo(verse, [this](int v) { GoToVerse(v); });
}

void TFrameBibleView::ScrollUpOneVerse() {
    const TZBBibleModule* bible = CurrentBible();
    if (!bible) return;
    const int top = TopOfText();
    int b = 0, c = 0, n = 0;
    bible->DecodeVerse(top, b, c, n);
    if (top > 1 && n != 1) ScrollTo(top - 1);
}

void TFrameBibleView::ShowTodaysProverb(int dayOfMonth) {
    const TZBBibleModule* bible = CurrentBible();
    if (bible) GoToVerse(bible->VerseNumber(kProverbsBook, dayOfMonth, 1));
}

void TFrameBibleView::ToggleSwitch(bool TPropertiesBibleView::*field) {
    TPropertiesBibleView& p = Settings().BibleText;
    p.*field = !(p.*field);
    p.ParaMode = false;
    Refresh();
}

void TFrameBibleView::ToggleParaMode() {
    TPropertiesBibleView& p = Settings().BibleText;
    p.ParaMode = !p.ParaMode;
    if (p.ParaMode) {
        saved_ = {p.LinkCommentaries, p.LinkDictionaries, p.ShowFootnotes, p.ShowEditLinks};
        p.LinkCommentaries = p.LinkDictionaries = p.ShowFootnotes = p.ShowEditLinks = false;
    } else {
        p.LinkCommentaries = saved_.CommentaryLinks;
        p.LinkDictionaries = saved_.BookLinks;
        p.ShowFootnotes = saved_.Footnotes;
        p.ShowEditLinks = saved_.EditLinks;
    }
    Refresh();
}

void TFrameBibleView::ToggleColumnMode() {
    TPropertiesBibleView& p = Settings().BibleText;
    p.ColumnMode = !p.ColumnMode;
    p.ParaMode = false;
    Refresh();
}

void TFrameBibleView::ChooseCompareBible(const TZBBibleModule* bible) {
    SetCompareBible(bible == textView_->CompareBible() ? nullptr : bible);
}

void TFrameBibleView::SetCompareBible(const TZBBibleModule* bible) {
    textView_->SetCompareBible(bible);
    Refresh();
}

void TFrameBibleView::UpdateActions() {
    const TPropertiesBibleView& p = Settings().BibleText;
    const TZBBibleModule* bible = CurrentBible();
    const TZBBibleModule* compare = textView_->CompareBible();
    const TBibleViewActions& a = actions_;
    auto set = [](QAction* action, bool enabled, bool checked) {
        action->setEnabled(enabled);
        action->setChecked(checked);
    };
    set(a.ToggleFootnotes, (bible && bible->HasFootnotes()) || (compare && compare->HasFootnotes()), p.ShowFootnotes);
    set(a.ToggleCommentaryLinks, !commentaries_.empty(), p.LinkCommentaries);
    set(a.ToggleDictionaryLinks, !books_.empty(), p.LinkDictionaries);
    set(a.ToggleEditLinks, library_ && !library_->UserCommentaryModules().empty(), p.ShowEditLinks);
    set(a.ToggleParaMode, bible != nullptr, p.ParaMode);
    set(a.ToggleColumnMode, bible != nullptr, p.ColumnMode);
    a.Back->setEnabled(!history_.Back().empty());
    a.Forward->setEnabled(!history_.Forward().empty());
    const bool shown = bible && !chapterVerses_.empty();
    for (QAction* action : {a.NextChapter, a.PrevChapter, a.NextBook, a.PrevBook, a.NextVerse, a.PrevVerse,
                            a.CopyAllVerses, a.FindInText, a.Print, a.CopyHTMLSource})
        action->setEnabled(shown);
    a.Proverb->setEnabled(bible != nullptr);
    const bool selection = textView_->HasSelection();
    a.CopySelection->setEnabled(selection);
    a.AppendSelection->setEnabled(selection);
    a.SearchSelected->setEnabled(selection && bible && host_);
    a.ShowAuthorDetail->setEnabled(bible != nullptr);
    a.ShowAuthorDetail->setText(bible ? MenuText(bible->Abbreviation()) + QStringLiteral(" module information...")
                                      : QStringLiteral("Module Information..."));
    for (int slot = 0; slot < kBookmarkCount; ++slot)
        a.SetBookmark[static_cast<size_t>(slot)]->setText(AnsiText(SetBookmarkCaption(Settings(), slot)));
}

std::string TFrameBibleView::Reference(int verse) const {
    const TZBBibleModule* bible = CurrentBible();
    return bible ? bible->VerseReference(verse) : std::string();
}

void TFrameBibleView::CopyVerses(int first, int last) {
    const TZBBibleModule* bible = CurrentBible();
    if (!bible) return;
    std::string text = FormatPassage(first, last, *bible, false, VerseExportFormat(Settings()),
                                     library_ ? library_->StrongsData() : nullptr, Settings().BibleText);
    QApplication::clipboard()->setText(
        QString::fromStdString(bible->IsUTF8() ? text : PlainTextToUtf8(text)));
}

void TFrameBibleView::CopyAllVerses() {
    const TZBBibleModule* bible = CurrentBible();
    if (!bible || chapterVerses_.empty()) return;
    const TSettings& s = Settings();
    TVerseExportFormat format;
    format.Style = kCopyStyleParagraphs;
    format.IncludeBrackets = s.IncludeBrackets;
    format.IncludeFootnotes = s.BibleText.ShowFootnotes;
    format.IncludeVersionTag = false;
    std::string text = FormatPassage(chapterVerses_.front(), chapterVerses_.back(), *bible, false, format,
                                     library_ ? library_->StrongsData() : nullptr, s.BibleText);
    QApplication::clipboard()->setText(QString::fromStdString(bible->IsUTF8() ? text : PlainTextToUtf8(text)));
}

void TFrameBibleView::FillBookReferenceMenu(QMenu* bookMenu, int verse) {
    for (size_t i = 0; i < books_.size(); ++i) {
        TZBDictionaryModule* b = books_[i];
        if (!b->VerseHasEntries(verse - 1)) continue;
        connect(bookMenu->addAction(MenuText(b->Abbreviation()) + QLatin1Char('\t') + MenuText(b->ModuleName())),
                &QAction::triggered, this, [this, i, verse] { textView_->FollowLink(QString::fromStdString(FormatPageLink({TPageLinkKind::BookReferences, static_cast<int>(i), verse}))); });
    }
    bookMenu->setEnabled(!bookMenu->isEmpty());
}

void TFrameBibleView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The drop-downs open with as many rows as the text is high.
    const int rows = std::max(8, textView_->height() / (fontMetrics().height() + 2));
    comboBoxBook_->setMaxVisibleItems(rows);
    comboBoxChapter_->setMaxVisibleItems(rows);
}

}  // namespace kvx
