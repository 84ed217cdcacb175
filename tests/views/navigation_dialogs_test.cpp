// The bookmark and devotion dialogs offscreen, with pictures among the test artefacts.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "platform/qt/message_service.h"
#include "tests/views/view_fixtures.h"
#include "views/navigation_dialogs.h"

namespace kvx {
namespace {

using test::kJohn;
using test::LibraryBook;
using test::Verse;
using test::ViewLibrary;

void Picture(QWidget& window, const std::string& name) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.grab().save(QString::fromStdString(test::ArtefactFolder() + name + ".png")));
}

QPushButton* Ok(QDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

TEST(NavigationDialogs, SetBookmarkOffersThePanesPlacesAndPreselectsTheFocusedOne) {
    test::ResetSettings();
    const TModuleLibrary& library = ViewLibrary();
    const TZBBibleModule& kjv = *library.KJVBible();
    const TZBCommentaryModule* tsk = library.CommentariesByAbbreviation().Lookup("TSK");
    TSettings& s = Settings();
    s.BookmarkTitles[3] = "A & B";
    TDlgBookmark dialog;
    dialog.Prepare(BookmarkChoices(s, 3, &kjv, kjv, Verse(kJohn, 3, 16), tsk, Verse(kJohn, 3, 16) - 1,
                                   &LibraryBook("Easton"), 0, true, true),
                   TFocusedPane::Book);
    EXPECT_TRUE(dialog.Button(TBookmarkChoice::Dictionary)->isChecked());
    EXPECT_EQ(dialog.Button(TBookmarkChoice::Passage)->text(), QStringLiteral("John 3:16"));
    EXPECT_EQ(dialog.Button(TBookmarkChoice::Commentary)->text(), QStringLiteral("TSK: Joh 3:16"));
    EXPECT_EQ(dialog.Chosen(), (TBookmark{kBookmarkBook, "Easton", -1, "Creation", 0}));
    Picture(dialog, "set-bookmark");

    // Without a book entry the passage is offered first and the book choice is off.
    dialog.Prepare(BookmarkChoices(s, 3, &kjv, kjv, Verse(kJohn, 3, 16), tsk, -1, nullptr, -1, true, true),
                   TFocusedPane::Book);
    EXPECT_TRUE(dialog.Button(TBookmarkChoice::Passage)->isChecked());
    EXPECT_FALSE(dialog.Button(TBookmarkChoice::Dictionary)->isEnabled());
    EXPECT_FALSE(dialog.Button(TBookmarkChoice::Commentary)->isEnabled());
    EXPECT_TRUE(Ok(dialog)->isEnabled());
    // Nothing at all to store: OK cannot store nothing.
    dialog.Prepare(BookmarkChoices(s, 3, nullptr, kjv, 0, nullptr, -1, nullptr, -1, false, false),
                   TFocusedPane::Other);
    EXPECT_FALSE(Ok(dialog)->isEnabled());
}

TEST(NavigationDialogs, TitlesAreEditedByRowWithRowTenForTheLastRecord) {
    test::ResetSettings();
    TSettings& s = Settings();
    s.Bookmarks[0] = {kBookmarkPassage, "KJV", 1, "Genesis 1:1", 0};
    s.BookmarkTitles[1] = "first";
    TScriptedMessageService messages;
    TDlgTitleBmarks dialog(messages);
    dialog.Fill(s);
    QTableWidget& table = *dialog.Table();
    EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("1 (Not in use)"));
    EXPECT_EQ(table.item(9, 0)->text(), QStringLiteral("10 (Genesis 1:1)"));
    EXPECT_FALSE(table.item(9, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(table.item(0, 1)->text(), QStringLiteral("first"));
    table.item(9, 1)->setText(QStringLiteral("  the start  "));
    EXPECT_EQ(dialog.Titles()[0], "the start");
    EXPECT_EQ(dialog.Titles()[1], "first");
    Picture(dialog, "bookmark-titles");

    messages.AskAnswer = false;
    for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
        if (button->text() == QStringLiteral("Clear All")) button->click();
    EXPECT_EQ(dialog.Titles()[1], "first");
    messages.AskAnswer = true;
    for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
        if (button->text() == QStringLiteral("Clear All")) button->click();
    EXPECT_EQ(dialog.Titles(), (std::array<std::string, kBookmarkCount>{}));
    ASSERT_FALSE(messages.Messages().empty());
}

TEST(NavigationDialogs, TheDevotionPickerListsTheMonthsDaysAndKeepsTheChoice) {
    const std::vector<std::string> index = {"01/01/AM/0001", "01/01/PM/0002", "02/28/AM/0010", "02/28/PM/0011",
                                            "03/01/AM/0020", "03/01/PM/0021", "03/02/AM/0022", "03/02/PM/0023"};
    TDlgDevotionPick dialog;
    dialog.SetIndex(&index);
    dialog.SelectToday(3, 2);
    EXPECT_EQ(dialog.Days()->count(), 2);
    EXPECT_EQ(dialog.Month(), 3);
    EXPECT_EQ(dialog.Day(), 2);
    EXPECT_FALSE(dialog.Evening());
    // 29 February has no reading: the month's first day is chosen.
    dialog.SelectToday(2, 29);
    EXPECT_EQ(dialog.Day(), 28);
    dialog.Times()->setCurrentRow(1);
    EXPECT_TRUE(dialog.Evening());
    Picture(dialog, "devotion-pick");
    // A second showing keeps the choice.
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.Month(), 2);
    EXPECT_EQ(dialog.Months()->item(1)->text(), QStringLiteral("February"));
}

}  // namespace
}  // namespace kvx
