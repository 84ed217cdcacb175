// The user-module editor offscreen: typed verse links shown and saved back, text
// that only looks like a link kept, raw HTML for mark-up the visual editor drops,
// the close question, a second edit refused and a failed save keeping the text.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <filesystem>
#include <memory>

#include "modules/user_module.h"
#include "platform/qt/message_service.h"
#include "refs/verse_links.h"
#include "tests/support/fixtures.h"
#include "views/editor_form.h"

namespace kvx {
namespace {

const TZBBibleModule& Kjv() {
    struct Holder {
        test::TempDir dir;
        std::unique_ptr<TZBBibleModule> bible;
        Holder() { bible = std::make_unique<TZBBibleModule>(test::WriteBible(dir, test::StandardBibleSource())); }
    };
    static Holder holder;
    return *holder.bible;
}

// The text replaced as a user does it (select all, type), which marks it modified.
void Type(QPlainTextEdit* box, const QString& text) {
    box->selectAll();
    box->textCursor().removeSelectedText();
    box->insertPlainText(text);
}

class EditorTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateUserCommentary("Notes", "MyCmt", dir_.Path(), Kjv()));
        ASSERT_TRUE(CreateUserBook("Book", "MyBook", dir_.Path(), Kjv()));
        commentary_ = OpenResourceModule(dir_.File("MyCmt.zb5cmty"));
        book_ = OpenResourceModule(dir_.File("MyBook.zb5book"));
        editor_ = std::make_unique<TEditorForm>(messages_, Kjv());
        connect();
    }
    void TearDown() override {
        messages_.DialogAnswer = [](QDialog&) { return int(QMessageBox::No); };
        editor_->close();
    }
    void connect() {
        QObject::connect(editor_.get(), &TEditorForm::EntrySaved, [this](TZBDictionaryModule*, int entry) {
            saved_.push_back(entry);
        });
    }
    TEditorForm::TOptions Raw(bool raw) {
        TEditorForm::TOptions options;
        options.RawHtml = raw;
        options.StayOnTop = false;
        return options;
    }
    int John() const { return Kjv().VerseNumber(43, 3, 16); }
    std::string JohnLink() const { return MakeVerseLink({{John(), John()}}, Kjv()); }

    test::TempDir dir_;
    TScriptedMessageService messages_;
    std::unique_ptr<TZBDictionaryModule> commentary_, book_;
    std::unique_ptr<TEditorForm> editor_;
    std::vector<int> saved_;
};

TEST_F(EditorTest, StoredLinkShowsTypedAndSavesBackToTheSameVerses) {
    ASSERT_TRUE(SaveEntry(*commentary_, "Love: " + JohnLink(), John() - 1, &Kjv()));
    for (bool raw : {true, false}) {
        SCOPED_TRACE(raw ? "raw" : "visual");
        editor_->SetOptions(Raw(raw));
        editor_->OpenEditor(*commentary_, John() - 1);
        EXPECT_EQ(editor_->windowTitle().toStdString(), "Editing MyCmt on Joh 3:16");
        EXPECT_TRUE(editor_->EntryOpen());
        EXPECT_EQ(editor_->RawMode(), raw);
        const QString shown = raw ? editor_->Raw()->toPlainText() : editor_->Visual()->toPlainText();
        EXPECT_TRUE(shown.contains("Love: #Joh 3:16|")) << shown.toStdString();
        EXPECT_FALSE(editor_->Action("ActionSave")->isEnabled());
        // A change, then save: the link comes back over the same verse.
        if (raw)
            editor_->Raw()->appendPlainText(" more");
        else
            editor_->Visual()->append(" more");
        EXPECT_TRUE(editor_->Action("ActionSave")->isEnabled());
        ASSERT_TRUE(editor_->Save());
        EXPECT_FALSE(editor_->Modified());
        const std::string stored = commentary_->GetEntryText(John() - 1);
        EXPECT_NE(stored.find(JohnLink()), std::string::npos) << stored;
        EXPECT_EQ(commentary_->GetVerseEntries(John() - 1), (TEntryIndexArray{static_cast<uint16_t>(John() - 1)}));
        // Visual saves keep only the body's content.
        EXPECT_EQ(stored.find("DOCTYPE"), std::string::npos);
        EXPECT_EQ(stored.find("qrichtext"), std::string::npos);
        editor_->close();
        EXPECT_FALSE(editor_->EntryOpen());
    }
    EXPECT_EQ(saved_, (std::vector<int>{John() - 1, John() - 1}));
}

TEST_F(EditorTest, TypedTextThatIsNoLinkAndTagsAroundAReference) {
    ASSERT_TRUE(AddEntry(*book_, "Grace", Kjv()));
    editor_->SetOptions(Raw(true));
    editor_->OpenEditor(*book_, 0);
    EXPECT_EQ(editor_->windowTitle().toStdString(), "Editing Grace in MyBook");
    Type(editor_->Raw(), "#Ro 5:8 and more words here| and #<b>Joh 3:16</b>|");
    ASSERT_TRUE(editor_->Save());
    EXPECT_EQ(book_->GetEntryText(0), "#Ro 5:8 and more words here| and <b></b>" + JohnLink() + "\r\n");
    // Characters beyond Windows-1252 are kept as numeric references.
    editor_->close();
    editor_->OpenEditor(*book_, 0);
    Type(editor_->Raw(), QString::fromUtf8("agap\u03B7 caf\u00E9"));
    ASSERT_TRUE(editor_->Save());
    EXPECT_EQ(book_->GetEntryText(0), "agap&#951; caf\xE9\r\n");
}

TEST_F(EditorTest, CancelAtTheCloseQuestionKeepsTheChanges) {
    editor_->SetOptions(Raw(false));
    editor_->OpenEditor(*commentary_, 0);
    editor_->Visual()->insertPlainText("unsaved words");
    messages_.DialogAnswer = [](QDialog&) { return int(QMessageBox::Cancel); };
    EXPECT_FALSE(editor_->close());
    EXPECT_TRUE(editor_->isVisible());
    EXPECT_TRUE(editor_->Modified());
    EXPECT_TRUE(editor_->Visual()->toPlainText().contains("unsaved words"));
    EXPECT_EQ(messages_.Dialogs(), (std::vector<std::string>{"EditorSaveQuestion"}));
    // A second edit is refused while this one is open.
    editor_->OpenEditor(*commentary_, 5);
    ASSERT_FALSE(messages_.Messages().empty());
    EXPECT_EQ(messages_.Messages().back().Text,
              "You are already using the editor. You must finish your current editing before editing something "
              "else.");
    EXPECT_EQ(editor_->EditedEntry(), 0);
    // Yes saves and closes.
    messages_.DialogAnswer = [](QDialog&) { return int(QMessageBox::Yes); };
    EXPECT_TRUE(editor_->close());
    EXPECT_NE(commentary_->GetEntryText(0).find("unsaved words"), std::string::npos);
}

TEST_F(EditorTest, MarkupTheVisualEditorWouldDropOpensAsRawHtml) {
    ASSERT_TRUE(SaveEntry(*commentary_, "<scripref>Ge 1:1</scripref> <custom>kept</custom>", 0, &Kjv()));
    editor_->SetOptions(Raw(false));
    editor_->OpenEditor(*commentary_, 0);
    EXPECT_TRUE(editor_->RawMode());
    EXPECT_EQ(editor_->StatusMessage().toStdString(),
              "This entry contains HTML the visual editor cannot keep; it is shown as raw HTML.");
    EXPECT_TRUE(editor_->Raw()->toPlainText().contains("<custom>kept</custom>"));
    EXPECT_FALSE(editor_->Action("ActionBold")->isEnabled());
    EXPECT_FALSE(editor_->Action("ActionRedo")->isEnabled());
}

TEST_F(EditorTest, AFailedSaveKeepsTheTextModified) {
    editor_->SetOptions(Raw(true));
    editor_->OpenEditor(*commentary_, 0);
    Type(editor_->Raw(), "words to keep");
    test::WriteBytes(dir_.File("Temp"), "");
    const std::string before = test::ReadBytes(commentary_->FileName());
    EXPECT_FALSE(editor_->Save());
    ASSERT_FALSE(messages_.Messages().empty());
    EXPECT_EQ(messages_.Messages().back().Text, kUnableToSaveChanges);
    EXPECT_TRUE(editor_->Modified());
    EXPECT_EQ(editor_->Raw()->toPlainText().toStdString(), "words to keep");
    EXPECT_EQ(test::ReadBytes(commentary_->FileName()), before);
    std::filesystem::remove(dir_.File("Temp"));
    // Emptied and saved: the comment is gone.
    EXPECT_TRUE(editor_->Save());
    EXPECT_TRUE(static_cast<TZBCommentaryModule&>(*commentary_).EntryHasText(0));
    Type(editor_->Raw(), "");
    EXPECT_TRUE(editor_->Save());
    EXPECT_FALSE(static_cast<TZBCommentaryModule&>(*commentary_).EntryHasText(0));
}

TEST_F(EditorTest, SwitchingModesCarriesTheTextAndTheModifiedFlag) {
    editor_->SetOptions(Raw(true));
    editor_->OpenEditor(*commentary_, 0);
    Type(editor_->Raw(), "<p><b>Bold</b> #Joh 3:16|</p>");
    editor_->SwitchMode();
    EXPECT_FALSE(editor_->RawMode());
    EXPECT_TRUE(editor_->Modified());
    EXPECT_TRUE(editor_->Action("ActionBold")->isEnabled());
    EXPECT_TRUE(editor_->Visual()->toPlainText().contains("Bold #Joh 3:16|"));
    editor_->SwitchMode();
    EXPECT_TRUE(editor_->RawMode());
    EXPECT_TRUE(editor_->Modified());
    EXPECT_FALSE(editor_->Raw()->toPlainText().contains("DOCTYPE"));
    ASSERT_TRUE(editor_->Save());
    EXPECT_NE(commentary_->GetEntryText(0).find(JohnLink()), std::string::npos);
    // Links sent from the panes land at the caret.
    editor_->InsertAtCaret(" #Ge 1:1| ");
    EXPECT_TRUE(editor_->Raw()->toPlainText().contains("#Ge 1:1|"));
}

// A forced close keeps the unsaved text as a draft without asking; opening the same
// entry brings it back, still to be saved.
TEST_F(EditorTest, AForcedCloseKeepsADraftThatTheNextOpenRestores) {
    editor_->SetDraftFile(dir_.File("EditorDraft"));
    for (bool raw : {true, false}) {
        SCOPED_TRACE(raw ? "raw" : "visual");
        editor_->SetOptions(Raw(raw));
        editor_->OpenEditor(*commentary_, 7);
        if (raw)
            Type(editor_->Raw(), "Unsaved <b>words</b>");
        else
            editor_->Visual()->insertPlainText("Unsaved words");
        messages_.Clear();
        EXPECT_TRUE(editor_->KeepDraftAndClose());
        EXPECT_FALSE(editor_->isVisible());
        EXPECT_TRUE(messages_.Dialogs().empty());
        EXPECT_FALSE(static_cast<TZBCommentaryModule&>(*commentary_).EntryHasText(7));
        // Another entry leaves the draft alone.
        editor_->OpenEditor(*commentary_, 8);
        EXPECT_FALSE(editor_->Modified());
        editor_->close();
        editor_->OpenEditor(*commentary_, 7);
        EXPECT_TRUE(editor_->Modified());
        EXPECT_EQ(editor_->StatusMessage().toStdString(), "Restored unsaved changes left when the program last closed.");
        const QString shown = editor_->RawMode() ? editor_->Raw()->toPlainText() : editor_->Visual()->toPlainText();
        EXPECT_TRUE(shown.contains("Unsaved")) << shown.toStdString();
        EXPECT_FALSE(std::filesystem::exists(dir_.File("EditorDraft")));
        ASSERT_TRUE(editor_->Save());
        EXPECT_NE(commentary_->GetEntryText(7).find("Unsaved"), std::string::npos);
        editor_->close();
        ASSERT_TRUE(SaveEntry(*commentary_, "", 7, &Kjv()));
    }
}

}  // namespace
}  // namespace kvx
