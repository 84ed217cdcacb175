#include "views/verse_list_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "library/module_library.h"
#include "library/settings.h"
#include "platform/exception.h"
#include "views/text_view.h"
#include "views/view_display.h"

namespace kvx {

std::string VerseCountText(const TVerseList& verses) {
    const auto count = std::count_if(verses.begin(), verses.end(),
                                     [](auto verse) { return verse != kVerseListSeparator; });
    return Format("%d verses.", static_cast<int>(count));
}

TFrameVerseListView::TFrameVerseListView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    pages_ = new QComboBox(this);
    pages_->setObjectName(QStringLiteral("ComboBoxPage"));
    pages_->setToolTip(QStringLiteral("Page selector"));
    pages_->setAccessibleName(QStringLiteral("Page of the verse list"));
    pages_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 0);
    bar->addWidget(pages_);
    bar->addStretch(1);
    layout->addLayout(bar);
    textView_ = new TFrameTextView(this);
    textView_->SetFindCaption(QStringLiteral("Find in verse list"), {});
    layout->addWidget(textView_, 1);
    auto* status = new QHBoxLayout;
    status->setContentsMargins(4, 0, 4, 2);
    status->setSpacing(16);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("RzStatusPane2"));
    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QStringLiteral("RzStatusPane3"));
    titleLabel_->setTextFormat(Qt::PlainText);
    status->addWidget(count_);
    status->addWidget(titleLabel_, 1);
    layout->addLayout(status);
    textView_->AttachPageSelector(pages_);
    pages_->hide();
    setFocusProxy(textView_);
}

void TFrameVerseListView::SetHost(TViewHost* host) { textView_->SetHost(host); }

void TFrameVerseListView::SetLibrary(const TModuleLibrary& library) {
    std::vector<const TZBCommentaryModule*> commentaries;
    for (const auto& c : library.CommentaryModules()) commentaries.push_back(c.get());
    std::vector<TZBDictionaryModule*> books;
    for (const auto& b : library.BookModules()) books.push_back(b.get());
    std::vector<const TZBCommentaryModule*> users(library.UserCommentaryModules().begin(),
                                                  library.UserCommentaryModules().end());
    textView_->SetMarginModules(commentaries, books, users);
    textView_->SetParagraphMap(&library.ParagraphMap());
    textView_->SetStrongsData(library.StrongsData());
    textView_->SetLexicons(library.StrHebModule(), library.StrGrkModule());
}

void TFrameVerseListView::SetListVerses(const TZBBibleModule& bible, const TVerseList& verses,
                                        const std::string& title, const TZBSearchKeysData& query,
                                        bool showFootnotes) {
    bible_ = &bible;
    verses_ = verses;
    title_ = title;
    textView_->SetBible(&bible);
    textView_->SetCompareBible(nullptr);
    textView_->SetChapterLinks(false, false);
    TPropertiesBibleView properties = Settings().VerseListText;
    // A query that searched the footnotes shows them, or the hits there would be hidden.
    if (showFootnotes) properties.ShowFootnotes = true;
    textView_->SetProperties(properties);
    textView_->SetPaged(true);
    textView_->ShowVerses(verses_, true, query);
    pages_->setVisible(pages_->count() > 1);
    count_->setText(QString::fromStdString(VerseCountText(verses_)));
    titleLabel_->setText(AnsiText(title_));
}

}  // namespace kvx
