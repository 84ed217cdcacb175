#include "views/preferences_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ansi_text.h"
#include "platform/qt/system_colors.h"
#include "views/view_display.h"

namespace kvx {

namespace {

constexpr int kModuleRole = Qt::UserRole + 1;  // index of the module in its list

QFontComboBox* FontBox(const QString& name, QWidget* parent) {
    auto* box = new QFontComboBox(parent);
    box->setAccessibleName(name);
    return box;
}

QSpinBox* SizeBox(const QString& name, int low, int high, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(low, high);
    box->setAccessibleName(name);
    return box;
}

// A font the desktop does not have is still shown by its stored name.
void SetFont(QFontComboBox* box, const std::string& family) {
    const QString name = AnsiText(family);
    box->setCurrentFont(QFont(name));
    if (box->currentText() != name) box->setEditText(name);
}

std::string FontName(const QFontComboBox* box) { return Utf8ToAnsi(box->currentText().toStdString(), false); }

QCheckBox* Check(const QString& caption, QWidget* parent) { return new QCheckBox(caption, parent); }

QComboBox* Choice(const QString& name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems(items);
    box->setAccessibleName(name);
    return box;
}

// The headed check list of modules: heading items with the modules under them.
QTreeWidget* CheckTree(const QString& name, QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setAccessibleName(name);
    tree->setRootIsDecorated(false);
    return tree;
}

void FillTree(QTreeWidget* tree, const std::vector<std::pair<QString, const std::vector<TModuleCheck>*>>& groups) {
    tree->clear();
    for (const auto& [heading, checks] : groups) {
        if (checks->empty()) continue;
        auto* head = new QTreeWidgetItem(tree, {heading});
        QFont bold = head->font(0);
        bold.setBold(true);
        head->setFont(0, bold);
        head->setFlags(Qt::ItemIsEnabled);
        for (size_t i = 0; i < checks->size(); ++i) {
            const TModuleCheck& check = (*checks)[i];
            QString caption = AnsiText(check.Caption);
            caption.replace(QLatin1Char('\t'), QStringLiteral("    "));
            auto* item = new QTreeWidgetItem(head, {caption});
            Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
            if (!check.Fixed) flags |= Qt::ItemIsEnabled;
            item->setFlags(flags);
            item->setCheckState(0, check.Checked ? Qt::Checked : Qt::Unchecked);
            item->setData(0, kModuleRole, static_cast<int>(i));
        }
    }
    tree->expandAll();
}

void ReadTree(const QTreeWidget* tree, int group, std::vector<TModuleCheck>& checks) {
    // Headings with no modules are left out, so find the group by its modules.
    for (int top = 0, seen = 0; top < tree->topLevelItemCount(); ++top) {
        const QTreeWidgetItem* head = tree->topLevelItem(top);
        if (head->data(0, Qt::UserRole).toInt() != group) continue;
        for (int c = 0; c < head->childCount(); ++c) {
            const QTreeWidgetItem* item = head->child(c);
            const int index = item->data(0, kModuleRole).toInt();
            if (index >= 0 && static_cast<size_t>(index) < checks.size() && !checks[static_cast<size_t>(index)].Fixed)
                checks[static_cast<size_t>(index)].Checked = item->checkState(0) == Qt::Checked;
        }
        ++seen;
    }
}

// Group numbers kept on the headings so that reading back finds them.
void TagGroups(QTreeWidget* tree, const std::vector<std::pair<QString, const std::vector<TModuleCheck>*>>& groups) {
    int top = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].second->empty()) continue;
        tree->topLevelItem(top++)->setData(0, Qt::UserRole, static_cast<int>(g));
    }
}

void CheckAll(QTreeWidget* tree, bool checked) {
    for (int top = 0; top < tree->topLevelItemCount(); ++top)
        for (int c = 0; c < tree->topLevelItem(top)->childCount(); ++c) {
            QTreeWidgetItem* item = tree->topLevelItem(top)->child(c);
            if (item->flags() & Qt::ItemIsEnabled) item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        }
}

QWidget* CheckButtons(QTreeWidget* tree, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* all = new QPushButton(QStringLiteral("Check All"), row);
    auto* none = new QPushButton(QStringLiteral("Uncheck All"), row);
    QObject::connect(all, &QPushButton::clicked, tree, [tree] { CheckAll(tree, true); });
    QObject::connect(none, &QPushButton::clicked, tree, [tree] { CheckAll(tree, false); });
    layout->addWidget(all);
    layout->addWidget(none);
    layout->addStretch(1);
    return row;
}

}  // namespace

// --- TColorBox ------------------------------------------------------------------------

TColorBox::TColorBox(const QString& name, TColor defaultColor, QWidget* parent)
    : QToolButton(parent), color_(defaultColor), default_(defaultColor) {
    setAccessibleName(name);
    setToolTip(name);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("Default")), &QAction::triggered, this, [this] { SetColor(default_); });
    menu->addSeparator();
    const QColor basics[] = {Qt::black,  Qt::darkGray, Qt::gray,      Qt::white,       Qt::red,     Qt::darkRed,
                             Qt::yellow, Qt::darkYellow, Qt::green,   Qt::darkGreen,   Qt::cyan,    Qt::darkCyan,
                             Qt::blue,   Qt::darkBlue,   Qt::magenta, Qt::darkMagenta};
    for (const QColor& basic : basics) {
        QPixmap swatch(16, 16);
        swatch.fill(basic);
        connect(menu->addAction(QIcon(swatch), basic.name()), &QAction::triggered, this,
                [this, basic] { SetColor(RgbColor(basic.red(), basic.green(), basic.blue())); });
    }
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("Custom...")), &QAction::triggered, this, [this] {
        const QColor chosen = QColorDialog::getColor(ToQColor(color_, palette()), this, this->accessibleName());
        if (chosen.isValid()) SetColor(RgbColor(chosen.red(), chosen.green(), chosen.blue()));
    });
    setMenu(menu);
    Redraw();
}

void TColorBox::SetColor(TColor color) {
    const bool changed = color != color_;
    color_ = color;
    Redraw();
    if (changed) emit ColorChanged();
}

void TColorBox::Redraw() {
    QPixmap swatch(24, 14);
    swatch.fill(ToQColor(color_, palette()));
    QPainter painter(&swatch);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(QIcon(swatch));
    setText(color_ == default_ ? QStringLiteral("Default") : QString());
}

// --- TDlgPrefs ------------------------------------------------------------------------

TDlgPrefs::TDlgPrefs(QWidget* parent) : QDialog(parent), pages_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("DlgPrefs"));
    setWindowTitle(QStringLiteral("Karvelindorax Preferences"));
    auto* layout = new QVBoxLayout(this);
    pages_->addTab(FontsPage(), QString::fromLatin1(PreferencesPageTitle(TPreferencesPage::FontsAndColors)));
    pages_->addTab(TabsPage(), QString::fromLatin1(PreferencesPageTitle(TPreferencesPage::TabsAppearance)));
    pages_->addTab(VisibleTabsPage(), QString::fromLatin1(PreferencesPageTitle(TPreferencesPage::VisibleTabs)));
    pages_->addTab(MarginLinksPage(), QString::fromLatin1(PreferencesPageTitle(TPreferencesPage::MarginLinks)));
    pages_->addTab(TextDisplayPage(), QString::fromLatin1(PreferencesPageTitle(TPreferencesPage::TextDisplay)));
    pages_->addTab(MiscPage(), QString::fromLatin1(PreferencesPageTitle(TPreferencesPage::Misc)));
    pages_->addTab(LayoutPage(), QString::fromLatin1(PreferencesPageTitle(TPreferencesPage::Layout)));
    pages_->addTab(SyncPage(), QString::fromLatin1(PreferencesPageTitle(TPreferencesPage::Sync)));
    layout->addWidget(pages_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* apply = buttons->addButton(QStringLiteral("&Apply"), QDialogButtonBox::ApplyRole);
    QPushButton* help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Applied();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &TDlgPrefs::Applied);
    connect(help, &QPushButton::clicked, this, [this] {
        if (help_) help_();
    });
    layout->addWidget(buttons);
}

void TDlgPrefs::Applied() {
    if (apply_) apply_(Values());
}

void TDlgPrefs::ShowPage(TPreferencesPage page) { pages_->setCurrentIndex(static_cast<int>(page)); }

QWidget* TDlgPrefs::FontsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* text = new QGroupBox(QStringLiteral("Default text"), page);
    auto* form = new QFormLayout(text);
    font_ = FontBox(QStringLiteral("Default font"), text);
    fontSize_ = SizeBox(QStringLiteral("Default font size"), 6, 20, text);
    text_ = new TColorBox(QStringLiteral("Text color"), kColorWindowText, text);
    background_ = new TColorBox(QStringLiteral("Background color"), kColorWindow, text);
    footnotes_ = new TColorBox(QStringLiteral("Footnotes color"), kColorPurple, text);
    bookLink_ = new TColorBox(QStringLiteral("Book reference link color"), kColorOlive, text);
    commentaryLink_ = new TColorBox(QStringLiteral("Commentary link color"), kColorTeal, text);
    strongsLink_ = new TColorBox(QStringLiteral("Strong's link color"), kColorGreen, text);
    highlight_ = new TColorBox(QStringLiteral("Search highlight color"), kColorYellow, text);
    form->addRow(QStringLiteral("Font:"), font_);
    form->addRow(QStringLiteral("Size:"), fontSize_);
    form->addRow(QStringLiteral("Text:"), text_);
    form->addRow(QStringLiteral("Background:"), background_);
    form->addRow(QStringLiteral("Footnotes:"), footnotes_);
    form->addRow(QStringLiteral("Book reference links:"), bookLink_);
    form->addRow(QStringLiteral("Commentary links:"), commentaryLink_);
    form->addRow(QStringLiteral("Strong's links:"), strongsLink_);
    form->addRow(QStringLiteral("Search highlight:"), highlight_);
    layout->addWidget(text);
    auto* popups = new QGroupBox(QStringLiteral("Pop-up verse text and tooltips"), page);
    auto* popupForm = new QFormLayout(popups);
    popupFont_ = FontBox(QStringLiteral("Pop-up font"), popups);
    popupSize_ = SizeBox(QStringLiteral("Pop-up font size"), 6, 20, popups);
    popupText_ = new TColorBox(QStringLiteral("Pop-up text color"), kColorInfoText, popups);
    popupBackground_ = new TColorBox(QStringLiteral("Pop-up background color"), kColorInfoBk, popups);
    popupForm->addRow(QStringLiteral("Font:"), popupFont_);
    popupForm->addRow(QStringLiteral("Size:"), popupSize_);
    popupForm->addRow(QStringLiteral("Text:"), popupText_);
    popupForm->addRow(QStringLiteral("Background:"), popupBackground_);
    layout->addWidget(popups);
    panelLink_ = new QLabel(page);
    panelLink_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    panelLink_->setFocusPolicy(Qt::TabFocus);
    connect(panelLink_, &QLabel::linkActivated, this, [this] {
        if (panelProperties_) panelProperties_();
    });
    layout->addWidget(panelLink_);
    layout->addStretch(1);
    return page;
}

QWidget* TDlgPrefs::TabsPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    tabFont_ = FontBox(QStringLiteral("Tab font"), page);
    tabSize_ = SizeBox(QStringLiteral("Tab font size"), 6, 14, page);
    tabText_ = new TColorBox(QStringLiteral("Tab text color"), kColorBtnText, page);
    tabStyle_ = Choice(QStringLiteral("Tab shape"),
                       {QStringLiteral("Single Slant"), QStringLiteral("Double Slant"), QStringLiteral("Cut Corner"),
                        QStringLiteral("Round Corners")},
                       page);
    tabAlign_ = Check(QStringLiteral("Align (Justify) Tabs"), page);
    tabActive_ = new TColorBox(QStringLiteral("Active tab color"), kColorBtnFace, page);
    tabInactive_ = new TColorBox(QStringLiteral("Inactive tab color"), kColorBtnHighlight, page);
    tabCorresponding_ = new TColorBox(QStringLiteral("Corresponding tab color"), kColorYellow, page);
    form->addRow(QStringLiteral("Font:"), tabFont_);
    form->addRow(QStringLiteral("Size:"), tabSize_);
    form->addRow(QStringLiteral("Text color:"), tabText_);
    form->addRow(QStringLiteral("Shape:"), tabStyle_);
    form->addRow(QString(), tabAlign_);
    form->addRow(QStringLiteral("Active tab:"), tabActive_);
    form->addRow(QStringLiteral("Inactive tabs:"), tabInactive_);
    form->addRow(QStringLiteral("Inactive tabs with corresponding entries (Books and Commentaries):"), tabCorresponding_);
    return page;
}

QWidget* TDlgPrefs::VisibleTabsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    visibleTabs_ = CheckTree(QStringLiteral("Visible library tabs"), page);
    layout->addWidget(visibleTabs_, 1);
    layout->addWidget(CheckButtons(visibleTabs_, page));
    auto* start = new QGroupBox(QStringLiteral("When Karvelindorax Starts,"), page);
    auto* choices = new QVBoxLayout(start);
    startupSelected_ = new QRadioButton(QStringLiteral("Show only my selected library tabs."), start);
    startupAll_ = new QRadioButton(QStringLiteral("Show all library tabs."), start);
    choices->addWidget(startupSelected_);
    choices->addWidget(startupAll_);
    layout->addWidget(start);
    return page;
}

QWidget* TDlgPrefs::MarginLinksPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    marginLinks_ = CheckTree(QStringLiteral("Bible margin links"), page);
    layout->addWidget(marginLinks_, 1);
    layout->addWidget(CheckButtons(marginLinks_, page));
    return page;
}

QWidget* TDlgPrefs::TextDisplayPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    linkStyle_ = Choice(QStringLiteral("Verse Hyperlinking Style"),
                        {QStringLiteral("One link for consecutive references"), QStringLiteral("A link per reference")},
                        page);
    startupVerse_ = Choice(QStringLiteral("Startup Verse"),
                           {QStringLiteral("Last verse read"), QStringLiteral("Today's Proverb")}, page);
    incChPrev_ = Check(QStringLiteral("Include \"Previous Chapter\" link at beginning of chapter."), page);
    incChNext_ = Check(QStringLiteral("Include \"Next Chapter\" link at end of chapter."), page);
    listFootnotes_ = Check(QStringLiteral("Show Footnotes (if any)"), page);
    listCommentaryLinks_ = Check(QStringLiteral("Show Commentary Links"), page);
    listBookLinks_ = Check(QStringLiteral("Show Book Ref. Links"), page);
    listEditLinks_ = Check(QStringLiteral("Show Edit User Commentary Links"), page);
    form->addRow(QStringLiteral("Verse Hyperlinking Style:"), linkStyle_);
    form->addRow(QStringLiteral("Startup Verse:"), startupVerse_);
    form->addRow(incChPrev_);
    form->addRow(incChNext_);
    auto* lists = new QGroupBox(QStringLiteral("New verse lists"), page);
    auto* listLayout = new QVBoxLayout(lists);
    for (QCheckBox* box : {listFootnotes_, listCommentaryLinks_, listBookLinks_, listEditLinks_}) {
        box->setParent(lists);
        listLayout->addWidget(box);
    }
    form->addRow(lists);
    return page;
}

QWidget* TDlgPrefs::MiscPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    searchDefault_ = Choice(QStringLiteral("Search Bible Default"),
                            {QStringLiteral("Last Searched Bible Version"), QStringLiteral("Active Bible Version")}, page);
    form->addRow(QStringLiteral("Search Bible Default:"), searchDefault_);
    editorOnTop_ = Check(QStringLiteral("Keep editor window on top"), page);
    editorRaw_ = Check(QStringLiteral("Edit raw HTML (for advanced users, disables WYSIWYG editor)"), page);
    clearMRUs_ = Check(QStringLiteral("Clear history lists from search, etc boxes on exit."), page);
    hotKey_ = Check(QStringLiteral("Use system-wide hotkey for auto verse copy+paste in other applications (Ctrl+Alt+V)."),
                    page);
    plainCopy_ = Check(QStringLiteral("Use plain-text clipboard copy with marked text in displays"), page);
    for (QCheckBox* box : {editorOnTop_, editorRaw_, clearMRUs_, hotKey_, plainCopy_}) form->addRow(box);
    auto* reminder = new QWidget(page);
    auto* row = new QHBoxLayout(reminder);
    row->setContentsMargins(0, 0, 0, 0);
    updateReminder_ = Check(QStringLiteral("Remind me to check for updates every"), reminder);
    updateInterval_ = SizeBox(QStringLiteral("Days between update reminders"), 1, 365, reminder);
    row->addWidget(updateReminder_);
    row->addWidget(updateInterval_);
    row->addWidget(new QLabel(QStringLiteral("days."), reminder));
    row->addStretch(1);
    form->addRow(reminder);
    return page;
}

QWidget* TDlgPrefs::LayoutPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    autoHide_ = Check(QStringLiteral("Allow \"auto-hide\" feature with custom layout (not recommended)"), page);
    reuseLists_ = Check(QStringLiteral("Re-use verse list panels"), page);
    reuseTrees_ = Check(QStringLiteral("Re-use library search result panels"), page);
    for (QCheckBox* box : {autoHide_, reuseLists_, reuseTrees_}) layout->addWidget(box);
    layout->addStretch(1);
    return page;
}

QWidget* TDlgPrefs::SyncPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    syncCommentary_ = Check(QStringLiteral("Set commentary panel to specified verse:"), page);
    activeCommentary_ = new QRadioButton(QStringLiteral("In active commentary."), page);
    favoriteCommentary_ = new QRadioButton(QStringLiteral("In this commentary:"), page);
    commentaries_ = Choice(QStringLiteral("Commentary to set"), {}, page);
    syncGuide_ = Check(QStringLiteral("Open a Verse Guide library search result panel for the specified verse or passage."),
                       page);
    auto* goTo = new QGroupBox(QStringLiteral("Go to Verse"), page);
    auto* goToLayout = new QGridLayout(goTo);
    goToLayout->addWidget(syncCommentary_, 0, 0, 1, 2);
    goToLayout->addWidget(activeCommentary_, 1, 0, 1, 2);
    goToLayout->addWidget(favoriteCommentary_, 2, 0);
    goToLayout->addWidget(commentaries_, 2, 1);
    goToLayout->addWidget(syncGuide_, 3, 0, 1, 2);
    layout->addWidget(goTo);

    auto* words = new QGroupBox(QStringLiteral("Double-Clicking a Word in the Bible or Verse List Panel..."), page);
    auto* wordLayout = new QGridLayout(words);
    wordAction_ = new QButtonGroup(this);
    const QString captions[] = {QStringLiteral("Opens closest entry in active Book."),
                                QStringLiteral("Opens closest entry in Webster's 1828 Dictionary (if installed)."),
                                QStringLiteral("Opens closest entry in:"), QStringLiteral("Does nothing."),
                                QStringLiteral("Opens the Topic Guide for the word.")};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QRadioButton(captions[i], words);
        wordAction_->addButton(button, i);
        wordLayout->addWidget(button, i, 0, 1, i == 2 ? 1 : 2);
    }
    books_ = Choice(QStringLiteral("Book to open"), {}, words);
    wordLayout->addWidget(books_, 2, 1);
    layout->addWidget(words);
    tagGoToVerse_ =
        Check(QStringLiteral("Double-clicking a verse reference tag in the Bible panel performs \"Go To Verse\" actions."),
              page);
    resourceTopicGuide_ =
        Check(QStringLiteral("Double-clicking a word in the Book or Commentary panels opens the Topic Guide."), page);
    layout->addWidget(tagGoToVerse_);
    layout->addWidget(resourceTopicGuide_);
    layout->addStretch(1);
    return page;
}

void TDlgPrefs::Load(const TPreferences& p) {
    loaded_ = p;
    SetFont(font_, p.FontName);
    fontSize_->setValue(p.FontSize);
    text_->SetColor(p.TextColor);
    background_->SetColor(p.Background);
    footnotes_->SetColor(p.Footnotes);
    bookLink_->SetColor(p.BookLink);
    commentaryLink_->SetColor(p.CommentaryLink);
    strongsLink_->SetColor(p.StrongsLink);
    highlight_->SetColor(p.Highlight);
    SetFont(popupFont_, p.PopupFont);
    popupSize_->setValue(p.PopupSize);
    popupText_->SetColor(p.PopupText);
    popupBackground_->SetColor(p.PopupBackground);
    // Bold when a panel has fonts of its own, so that the user sees why a default does not reach it.
    panelLink_->setText(p.PanelsFollowDefaults
                            ? QStringLiteral("<a href=\"panels\">Set individual panel properties...</a>")
                            : QStringLiteral("<a href=\"panels\"><b>Set individual panel properties...</b></a>"));

    SetFont(tabFont_, p.TabFont);
    tabSize_->setValue(p.TabSize);
    tabText_->SetColor(p.TabText);
    tabStyle_->setCurrentIndex(p.TabStyle);
    tabAlign_->setChecked(p.TabAlign);
    tabActive_->SetColor(p.TabActive);
    tabInactive_->SetColor(p.TabInactive);
    tabCorresponding_->SetColor(p.TabCorresponding);

    const std::vector<std::pair<QString, const std::vector<TModuleCheck>*>> tabs = {
        {QStringLiteral("Bibles"), &loaded_.BibleTabs},
        {QStringLiteral("Books"), &loaded_.BookTabs},
        {QStringLiteral("Commentaries"), &loaded_.CommentaryTabs}};
    FillTree(visibleTabs_, tabs);
    TagGroups(visibleTabs_, tabs);
    (p.StartupFavTabs ? startupSelected_ : startupAll_)->setChecked(true);
    const std::vector<std::pair<QString, const std::vector<TModuleCheck>*>> links = {
        {QStringLiteral("Books"), &loaded_.BookLinks}, {QStringLiteral("Commentaries"), &loaded_.CommentaryLinks}};
    FillTree(marginLinks_, links);
    TagGroups(marginLinks_, links);
    pages_->setTabEnabled(static_cast<int>(TPreferencesPage::MarginLinks),
                          !p.BookLinks.empty() || !p.CommentaryLinks.empty());

    linkStyle_->setCurrentIndex(p.LinkMultipleVerses ? 0 : 1);
    startupVerse_->setCurrentIndex(p.StartupVerse);
    incChPrev_->setChecked(p.IncChPrev);
    incChNext_->setChecked(p.IncChNext);
    listFootnotes_->setChecked(p.ListFootnotes);
    listCommentaryLinks_->setChecked(p.ListCommentaryLinks);
    listBookLinks_->setChecked(p.ListBookLinks);
    listEditLinks_->setChecked(p.ListEditLinks);

    searchDefault_->setCurrentIndex(p.SearchBibleDefault);
    editorOnTop_->setChecked(p.EditorStayOnTop);
    editorRaw_->setChecked(p.EditorRawHTML);
    clearMRUs_->setChecked(p.ClearMRUs);
    hotKey_->setChecked(p.HookVersePasteHotKey);
    plainCopy_->setChecked(p.ForcePlainTextCopy);
    updateReminder_->setChecked(p.UpdateReminder);
    updateInterval_->setValue(p.UpdateReminderInterval);

    autoHide_->setChecked(p.AllowAutoHide);
    reuseLists_->setChecked(p.ReuseVerseLists);
    reuseTrees_->setChecked(p.ReuseResultTrees);

    syncCommentary_->setChecked(p.SyncGTVCommentary);
    (p.GTVCmtyAction == 1 ? favoriteCommentary_ : activeCommentary_)->setChecked(true);
    for (auto [box, items, selected, abbreviations] :
         {std::tuple{commentaries_, &p.CommentaryItems, p.FavoriteCommentary, &p.CommentaryAbbreviations},
          std::tuple{books_, &p.BookItems, p.SelectedBook, &p.BookAbbreviations}}) {
        box->clear();
        for (const std::string& item : *items) box->addItem(AnsiText(item));
        box->setCurrentIndex(selected);
        box->setEnabled(!abbreviations->empty());
    }
    syncGuide_->setChecked(p.SyncGTVVerseGuide);
    if (QAbstractButton* action = wordAction_->button(p.DblClickBibleWordAction)) action->setChecked(true);
    tagGoToVerse_->setChecked(p.DblClickBibleTagGTV);
    resourceTopicGuide_->setChecked(p.DblClickResourceTopicGuide);
}

TPreferences TDlgPrefs::Values() const {
    TPreferences p = loaded_;
    p.FontName = FontName(font_);
    p.FontSize = fontSize_->value();
    p.TextColor = text_->Color();
    p.Background = background_->Color();
    p.Footnotes = footnotes_->Color();
    p.BookLink = bookLink_->Color();
    p.CommentaryLink = commentaryLink_->Color();
    p.StrongsLink = strongsLink_->Color();
    p.Highlight = highlight_->Color();
    p.PopupFont = FontName(popupFont_);
    p.PopupSize = popupSize_->value();
    p.PopupText = popupText_->Color();
    p.PopupBackground = popupBackground_->Color();

    p.TabFont = FontName(tabFont_);
    p.TabSize = tabSize_->value();
    p.TabText = tabText_->Color();
    p.TabStyle = tabStyle_->currentIndex();
    p.TabAlign = tabAlign_->isChecked();
    p.TabActive = tabActive_->Color();
    p.TabInactive = tabInactive_->Color();
    p.TabCorresponding = tabCorresponding_->Color();

    ReadTree(visibleTabs_, 0, p.BibleTabs);
    ReadTree(visibleTabs_, 1, p.BookTabs);
    ReadTree(visibleTabs_, 2, p.CommentaryTabs);
    p.StartupFavTabs = startupSelected_->isChecked();
    ReadTree(marginLinks_, 0, p.BookLinks);
    ReadTree(marginLinks_, 1, p.CommentaryLinks);

    p.LinkMultipleVerses = linkStyle_->currentIndex() == 0;
    p.StartupVerse = startupVerse_->currentIndex();
    p.IncChPrev = incChPrev_->isChecked();
    p.IncChNext = incChNext_->isChecked();
    p.ListFootnotes = listFootnotes_->isChecked();
    p.ListCommentaryLinks = listCommentaryLinks_->isChecked();
    p.ListBookLinks = listBookLinks_->isChecked();
    p.ListEditLinks = listEditLinks_->isChecked();

    p.SearchBibleDefault = searchDefault_->currentIndex();
    p.EditorStayOnTop = editorOnTop_->isChecked();
    p.EditorRawHTML = editorRaw_->isChecked();
    p.ClearMRUs = clearMRUs_->isChecked();
    p.HookVersePasteHotKey = hotKey_->isChecked();
    p.ForcePlainTextCopy = plainCopy_->isChecked();
    p.UpdateReminder = updateReminder_->isChecked();
    p.UpdateReminderInterval = updateInterval_->value();

    p.AllowAutoHide = autoHide_->isChecked();
    p.ReuseVerseLists = reuseLists_->isChecked();
    p.ReuseResultTrees = reuseTrees_->isChecked();

    p.SyncGTVCommentary = syncCommentary_->isChecked();
    p.GTVCmtyAction = favoriteCommentary_->isChecked() ? 1 : 0;
    p.FavoriteCommentary = std::max(0, commentaries_->currentIndex());
    p.SyncGTVVerseGuide = syncGuide_->isChecked();
    p.DblClickBibleWordAction = std::max(0, wordAction_->checkedId());
    p.SelectedBook = std::max(0, books_->currentIndex());
    p.DblClickBibleTagGTV = tagGoToVerse_->isChecked();
    p.DblClickResourceTopicGuide = resourceTopicGuide_->isChecked();
    return p;
}

// --- TDlgPrefsPanelProps --------------------------------------------------------------

TDlgPrefsPanelProps::TDlgPrefsPanelProps(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgPrefs_PanelProps"));
    setWindowTitle(QStringLiteral("Set Individual Panel Fonts and Colors"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < kPanelKindCount; ++i) {
        const QString title = QString::fromLatin1(PanelPropertiesTitle(static_cast<TPanelKind>(i)));
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        TGroup& g = groups_[static_cast<size_t>(i)];
        g.useDefaults = Check(QStringLiteral("Use Defaults"), box);
        g.font = FontBox(title + QStringLiteral(" font"), box);
        g.size = SizeBox(title + QStringLiteral(" font size"), 6, 20, box);
        g.text = new TColorBox(title + QStringLiteral(" text color"), kColorWindowText, box);
        g.background = new TColorBox(title + QStringLiteral(" background color"), kColorWindow, box);
        form->addRow(g.useDefaults);
        form->addRow(QStringLiteral("Font:"), g.font);
        form->addRow(QStringLiteral("Size:"), g.size);
        form->addRow(QStringLiteral("Text:"), g.text);
        form->addRow(QStringLiteral("Background:"), g.background);
        connect(g.useDefaults, &QCheckBox::toggled, this, [g](bool defaults) {
            for (QWidget* control : std::initializer_list<QWidget*>{g.font, g.size, g.text, g.background})
                control->setEnabled(!defaults);
        });
        grid->addWidget(box, i / 2, i % 2);
    }
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* apply = buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::ApplyRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (apply_) apply_(Values());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, [this] {
        if (apply_) apply_(Values());
    });
    layout->addWidget(buttons);
}

void TDlgPrefsPanelProps::Load(const TPanelPropertiesSet& panels) {
    for (size_t i = 0; i < groups_.size(); ++i) {
        const TGroup& g = groups_[i];
        SetFont(g.font, panels[i].Font);
        g.size->setValue(panels[i].Size);
        g.text->SetColor(panels[i].Text);
        g.background->SetColor(panels[i].Background);
        g.useDefaults->setChecked(!panels[i].UseDefaults);  // toggled once at least, so the controls follow
        g.useDefaults->setChecked(panels[i].UseDefaults);
    }
}

TPanelPropertiesSet TDlgPrefsPanelProps::Values() const {
    TPanelPropertiesSet panels;
    for (size_t i = 0; i < groups_.size(); ++i) {
        const TGroup& g = groups_[i];
        panels[i] = {FontName(g.font), g.size->value(), g.text->Color(), g.background->Color(), g.useDefaults->isChecked()};
    }
    return panels;
}

}  // namespace kvx
