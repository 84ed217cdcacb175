// The commentary and book panes' user-module commands offscreen: a user book's
// entries added, renamed, edited and deleted through the pane's buttons and menu,
// a user commentary's comment edited and cleared, links sent to an open editor, and
// every command disabled while the editor shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QToolButton>

#include "library/settings.h"
#include "modules/user_module.h"
#include "tests/support/fixtures.h"
#include "tests/views/view_fixtures.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/editor_form.h"
#include "views/editor_link.h"
#include "views/import_progress.h"

namespace kvx {
namespace {

using test::LibraryBible;
using test::ViewLibrary;

// The main window's part: the editor on first use, the progress window, and a
// count of the refreshes asked for.
class TTestEditorLink : public TEditorLink {
public:
    explicit TTestEditorLink(TMessageService& messages) : messages_(messages) {}
    TEditorForm* ExistingEditor() override { return editor_.get(); }
    TEditorForm& Editor() override {
        if (!editor_) {
            editor_ = std::make_unique<TEditorForm>(messages_, LibraryBible("KJV"));
            TEditorForm::TOptions options;
            options.RawHtml = true;
            options.StayOnTop = false;
            editor_->SetOptions(options);
        }
        return *editor_;
    }
    TFormImportProgress& ProgressWindow() override { return progress_; }
    void UserModuleChanged(TZBDictionaryModule&) override { ++changes; }
    int changes = 0;

private:
    TMessageService& messages_;
    std::unique_ptr<TEditorForm> editor_;
    TFormImportProgress progress_;
};

// Answers the title questions in turn; an empty answer cancels.
void AnswerTitles(TScriptedMessageService& messages, std::vector<QString> answers) {
    auto queue = std::make_shared<std::vector<QString>>(std::move(answers));
    messages.DialogAnswer = [queue](QDialog& dialog) {
        if (queue->empty() || queue->front().isEmpty()) return int(QDialog::Rejected);
        static_cast<QInputDialog&>(dialog).setTextValue(queue->front());
        queue->erase(queue->begin());
        return int(QDialog::Accepted);
    };
}

class UserBookPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSettings();
        host_.Bible = &LibraryBible("KJV");
        ASSERT_TRUE(CreateUserBook("My Book", "MyBook", dir_.Path(), LibraryBible("KJV")));
        books_.push_back(OpenResourceModule(dir_.File("MyBook.zb5book")));
        view_ = std::make_unique<TFrameDictView>();
        view_->SetHost(&host_);
        view_->SetLibrary(ViewLibrary());
        view_->SetBooks(books_);
        view_->SetEditorLink(&link_);
        view_->resize(600, 400);
        view_->show();
    }
    void TearDown() override {
        if (link_.ExistingEditor()) {
            host_.Scripted.DialogAnswer = [](QDialog&) { return int(QMessageBox::No); };
            link_.ExistingEditor()->close();
        }
    }
    QToolButton* Button(const char* name) { return view_->findChild<QToolButton*>(name); }
    TZBDictionaryModule& Book() { return *books_[0]; }

    test::TempDir dir_;
    TZBDictionaryModuleArray books_;
    test::TRecordingHost host_;
    TTestEditorLink link_{host_.Scripted};
    std::unique_ptr<TFrameDictView> view_;
};

TEST_F(UserBookPaneTest, AddRenameEditAndDeleteEntries) {
    EXPECT_TRUE(Button("ActionNewEntry")->isEnabled());
    EXPECT_FALSE(Button("ActionEditEntry")->isEnabled());
    AnswerTitles(host_.Scripted, {"  Grace  "});
    Button("ActionNewEntry")->click();
    ASSERT_EQ(Book().EntryTitles(), (std::vector<std::string>{"Grace"}));
    EXPECT_EQ(view_->CurrentEntry(), 0);
    EXPECT_TRUE(Button("ActionEditEntry")->isEnabled());
    EXPECT_EQ(link_.changes, 1);

    // A title the book has (in any case) is refused and asked again.
    AnswerTitles(host_.Scripted, {"grace", "Faith"});
    view_->AddNewEntry();
    ASSERT_FALSE(host_.Scripted.Messages().empty());
    EXPECT_EQ(host_.Scripted.Messages().front().Text,
              "MyBook already contains an entry by that title. Please enter a different title.");
    EXPECT_EQ(Book().EntryTitles(), (std::vector<std::string>{"Faith", "Grace"}));
    EXPECT_EQ(view_->CurrentEntry(), 0);

    // Rename Faith to Zeal: it moves to the end and stays shown.
    QMenu* menu = view_->PrepareContextMenu("", "");
    QAction* rename = view_->ContextItem("ActionRenameEntry");
    ASSERT_NE(rename, nullptr);
    EXPECT_TRUE(rename->isEnabled());
    EXPECT_EQ(rename->text(), "Rename Entry Title \"Faith\"...");
    (void)menu;
    AnswerTitles(host_.Scripted, {"Zeal"});
    rename->trigger();
    EXPECT_EQ(Book().EntryTitles(), (std::vector<std::string>{"Grace", "Zeal"}));
    EXPECT_EQ(view_->CurrentEntry(), 1);

    // Edit: the editor opens on the entry and the pane's commands wait for it.
    Button("ActionEditEntry")->click();
    TEditorForm* editor = link_.ExistingEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle().toStdString(), "Editing Zeal in MyBook");
    view_->UpdateEditCommands();
    EXPECT_FALSE(Button("ActionNewEntry")->isEnabled());
    EXPECT_FALSE(Button("ActionDeleteEntry")->isEnabled());
    // Its link goes to the editor's caret.
    view_->PrepareContextMenu("", "");
    ASSERT_TRUE(view_->ContextItem("PUSendLinkToEditor")->isEnabled());
    view_->ContextItem("PUSendLinkToEditor")->trigger();
    EXPECT_EQ(editor->Raw()->toPlainText().toStdString(), "<a href=\"zbbook:MyBook|Zeal\">MyBook: Zeal</a>");
    ASSERT_TRUE(editor->Save());
    editor->close();
    view_->UpdateEditCommands();
    EXPECT_TRUE(Button("ActionDeleteEntry")->isEnabled());

    // Delete the last entry: the one before it is shown.
    host_.Scripted.AskAnswer = true;
    Button("ActionDeleteEntry")->click();
    EXPECT_EQ(host_.Scripted.Messages().back().Text, "Delete Zeal from My Book:\n\nAre you sure?");
    EXPECT_EQ(Book().EntryTitles(), (std::vector<std::string>{"Grace"}));
    EXPECT_EQ(view_->CurrentEntry(), 0);
}

TEST_F(UserBookPaneTest, AReadOnlyBookOffersNoUserCommands) {
    TZBDictionaryModuleArray others;
    test::TempDir dir;
    // The library's books are the publisher's.
    view_->SetBooks(ViewLibrary().BookModules());
    view_->ShowBookEntry(*ViewLibrary().BookModules()[0], 0);
    for (const char* name : {"ActionNewEntry", "ActionEditEntry", "ActionDeleteEntry"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    view_->PrepareContextMenu("", "");
    EXPECT_FALSE(view_->ContextItem("ActionRenameEntry")->isEnabled());
    EXPECT_EQ(view_->ContextItem("ActionRenameEntry")->text(), "Rename Entry Title...");
    view_->SetBooks(books_);
}

TEST(UserCommentaryPane, EditAndClearAComment) {
    test::ResetSettings();
    test::TempDir dir;
    test::TRecordingHost host;
    host.Bible = &LibraryBible("KJV");
    const TZBBibleModule& kjv = LibraryBible("KJV");
    ASSERT_TRUE(CreateUserCommentary("My Notes", "MyCmt", dir.Path(), kjv));
    TZBCommentaryModuleArray commentaries;
    commentaries.push_back(std::make_unique<TZBCommentaryModule>(dir.File("MyCmt.zb5cmty")));
    TTestEditorLink link(host.Scripted);
    TFrameCommentView view;
    view.SetHost(&host);
    view.SetLibrary(ViewLibrary());
    view.SetCommentaries(commentaries);
    view.SetEditorLink(&link);
    view.show();
    const int verse = test::Verse(test::kGenesis, 1, 3) - 1;
    view.ShowComment(0, verse);
    auto* edit = view.findChild<QToolButton*>("ActionEditComment");
    auto* clear = view.findChild<QToolButton*>("ActionClearComment");
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(clear->isEnabled());
    edit->click();
    TEditorForm* editor = link.ExistingEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle().toStdString(), "Editing MyCmt on Ge 1:3");
    editor->Raw()->insertPlainText("Light, as in #Joh 1:5|");
    ASSERT_TRUE(editor->Save());
    editor->close();
    view.ShowComment(0, verse);
    EXPECT_TRUE(clear->isEnabled());
    EXPECT_TRUE(view.Text()->toPlainText().contains("Light, as in"));

    host.Scripted.AskAnswer = true;
    clear->click();
    EXPECT_EQ(host.Scripted.Messages().back().Text,
              "Are you sure you want to permanently delete Ge 1:3 from user commentary MyCmt?");
    EXPECT_FALSE(commentaries[0]->EntryHasText(verse));
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_EQ(link.changes, 1);
}

}  // namespace
}  // namespace kvx
