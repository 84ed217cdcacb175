// The search dialogs offscreen on the test library, answered through the scripted
// message service: the Bible search dialog's preselection, range buttons, Book pop-up,
// custom range and word list; the quick resource search's refusal of an empty text;
// the reference-set editor making, naming, filling and deleting sets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/qt/message_service.h"
#include "tests/library/view_library.h"
#include "views/search_dialogs.h"
#include "views/user_sets.h"

namespace kvx {
namespace {

using test::Verse;

int IndexOf(const std::string& abbreviation) {
    const auto& bibles = test::ViewLibrary().BibleModules();
    for (size_t i = 0; i < bibles.size(); ++i)
        if (bibles[i]->Abbreviation() == abbreviation) return static_cast<int>(i);
    return -1;
}

TEST(SearchBibleDialogWindow, PreselectsRangesAndBooks) {
    TScriptedMessageService messages;
    TFormSearchBible2Dlg dialog;
    dialog.SetLibrary(&test::ViewLibrary());
    dialog.SetMessages(&messages);
    dialog.SetRange(0, 99999);
    dialog.Prepare({false, nullptr, 0, -1, "ABC"});
    EXPECT_EQ(dialog.BibleIndex(), IndexOf("ABC"));
    EXPECT_EQ(dialog.BibleBox()->currentText(), "ABC (ABC Test Bible)");
    EXPECT_EQ(dialog.RangeText(), "Genesis 1:1 - Revelation 22:21");
    EXPECT_EQ(dialog.Method(), TSearchMethod::All);
    // ABC has no footnotes; the KJV has.
    EXPECT_FALSE(dialog.FootnotesBox()->isEnabled());
    dialog.BibleBox()->setCurrentIndex(IndexOf("KJV"));
    EXPECT_TRUE(dialog.FootnotesBox()->isEnabled());

    // The Book pop-up opens on the Bible view's book; choosing one sets its range.
    dialog.SetCurrentBook(test::kJohn);
    dialog.ShowBookPopup();
    ASSERT_NE(dialog.BookPopup(), nullptr);
    EXPECT_TRUE(dialog.BookPopup()->BookButton(test::kJohn)->hasFocus() ||
                dialog.BookPopup()->focusWidget() == dialog.BookPopup()->BookButton(test::kJohn));
    dialog.BookPopup()->BookButton(test::kGenesis)->click();
    EXPECT_EQ(dialog.RangeFirst(), 1);
    EXPECT_EQ(dialog.RangeLast(), Verse(test::kGenesis, 50, 26));
    EXPECT_EQ(dialog.RangeText(), "Genesis 1:1 - Genesis 50:26");

    // The custom range: the picker's lists answer as a user would.
    messages.DialogAnswer = [](QDialog& d) {
        auto* range = qobject_cast<TSetSearchRangeDlg*>(&d);
        if (!range) return int(QDialog::Rejected);
        emit range->Frame()->List(0)->activated(test::kJohn - 1);
        return int(QDialog::Accepted);
    };
    dialog.ChooseCustomRange();
    EXPECT_EQ(dialog.RangeFirst(), Verse(test::kJohn, 1, 1));
    EXPECT_EQ(dialog.RangeLast(), Verse(test::kJohn, 21, 25));

    // The word list: the chosen word joins the text after a space.
    dialog.SetSearchText("God");
    messages.DialogAnswer = [](QDialog& d) {
        auto* words = qobject_cast<TDlgWordList*>(&d);
        if (!words) return int(QDialog::Rejected);
        words->Edit()->setText(QStringLiteral("earth"));
        words->TextEdited(QStringLiteral("earth"));
        return int(QDialog::Accepted);
    };
    dialog.UseWordList();
    EXPECT_EQ(dialog.SearchText(), "God earth");
    EXPECT_EQ(dialog.WordList()->windowTitle(), "KJV Word List");
}

TEST(WordListWindow, TypingSelectsTheFirstWordBeginningWithIt) {
    TDlgWordList dialog;
    dialog.SetBible(test::ViewLibrary().KJVBible());
    dialog.TextEdited(QStringLiteral("Bless"));
    EXPECT_EQ(dialog.ChosenWord(), "blessed");
    EXPECT_EQ(dialog.Words()->currentIndex().data().toString(), "blessed");
    EXPECT_GT(dialog.Suggestions()->count(), 0);
    dialog.TextEdited(QStringLiteral("zzzz"));
    EXPECT_EQ(dialog.ChosenWord(), "");
}

TEST(SearchResourceWindow, RefusesAnEmptyText) {
    TScriptedMessageService messages;
    TDlgSearchResource dialog;
    dialog.SetMessages(&messages);
    dialog.Prepare("Easton", "  ");
    EXPECT_EQ(dialog.windowTitle(), "Quick search in Easton");
    dialog.open();
    dialog.TextBox()->setEditText(QStringLiteral("   "));
    // "Do Search" is the dialog's default button.
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == "Do Search") b->click();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Text, "Please specify text to search for.");
    EXPECT_TRUE(dialog.isVisible());
}

TEST(UserSetsWindow, MakesNamesFillsAndDeletesSets) {
    TScriptedMessageService messages;
    TReferenceSets sets;
    TFormUserSets editor(test::ViewLibrary(), sets, messages);
    std::vector<QString> answers = {"", "kjv", "Gospels"};
    size_t asked = 0;
    messages.DialogAnswer = [&](QDialog& d) {
        if (auto* ask = qobject_cast<QInputDialog*>(&d)) {
            if (asked >= answers.size()) return int(QDialog::Rejected);
            ask->setTextValue(answers[asked++]);
            return int(QDialog::Accepted);
        }
        // The editor itself: a new set, two checks, then OK.
        auto* form = qobject_cast<TFormUserSets*>(&d);
        EXPECT_EQ(form->InfoText().toStdString(), kNoSetsMessage);
        EXPECT_FALSE(form->DeleteButton()->isEnabled());
        form->NewSet();
        EXPECT_EQ(form->InfoText().toStdString(), kNewSetMessage);
        form->NodeOf("?BOOKS")->setCheckState(0, Qt::Checked);
        form->NodeOf("Treasury of Scripture Knowledge")->setCheckState(0, Qt::Checked);
        EXPECT_TRUE(form->InfoText().isEmpty());
        form->accept();
        return int(QDialog::Accepted);
    };
    editor.EditReferenceSets();
    // The empty name and the module's abbreviation were asked again; only the second was refused aloud.
    EXPECT_EQ(asked, 3u);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Text, kSetNameInUseMessage);
    EXPECT_EQ(editor.LastEditedSet(), "Gospels");
    ASSERT_NE(sets.Find("gospels"), nullptr);
    // Checking "Books" checked every book too.
    const auto& members = sets.Find("Gospels")->Members;
    EXPECT_TRUE(members.Contains("?BOOKS"));
    EXPECT_TRUE(members.Contains("Treasury of Scripture Knowledge"));
    EXPECT_TRUE(members.Contains("Easton's Bible Dictionary"));
    EXPECT_FALSE(members.Contains("?COMMENTARIES"));

    // Reopened: the set shows its marks; delete asks first.
    messages.DialogAnswer = [&](QDialog& d) {
        auto* form = qobject_cast<TFormUserSets*>(&d);
        if (!form) return int(QDialog::Rejected);
        EXPECT_EQ(form->NodeOf("?BOOKS")->checkState(0), Qt::Checked);
        EXPECT_EQ(form->NodeOf("?COMMENTARIES")->checkState(0), Qt::PartiallyChecked);
        messages.AskAnswer = false;
        form->DeleteSet();
        EXPECT_NE(sets.Find("Gospels"), nullptr);
        messages.AskAnswer = true;
        form->DeleteSet();
        form->accept();
        return int(QDialog::Accepted);
    };
    messages.Clear();
    editor.EditReferenceSets();
    EXPECT_EQ(sets.Find("Gospels"), nullptr);
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_EQ(messages.Messages()[0].Text, "Are you sure you wish to delete reference set \"Gospels?\"");
}

}  // namespace
}  // namespace kvx
