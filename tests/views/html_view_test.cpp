// Module text that names things outside its page: a picture on "/dev/zero", in a pipe
// no one writes to, in a sparse 1 GB file, a real picture and a style sheet on disk.
// The panes and the pop-ups show such an entry at once and load none of it; labels and
// message boxes never take module text for HTML.
#include "views/html_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QTextDocumentFragment>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "modules/resource_module.h"
#include "modules/resource_module_writer.h"
#include "platform/qt/message_service.h"
#include "library/startup_state.h"
#include "tests/support/fixtures.h"
#include "tests/views/view_fixtures.h"
#include "views/hover_popup.h"
#include "views/module_tab_bar.h"
#include "views/resource_view.h"
#include "views/text_view.h"
#include "views/view_display.h"

namespace kvx {
namespace {

// Longer than any page of a few lines takes, shorter than a test run will wait.
constexpr int kAtOnceMs = 2000;
constexpr int kPictureSide = 300;

// Opens the pipe's writing end now and then once kAtOnceMs have passed, so that
// anything stuck opening it for reading goes on (and the test fails by the time it
// took, instead of hanging).
class TPipeRelease {
public:
    explicit TPipeRelease(const std::string& pipe)
        : thread_([this, pipe] {
              const auto start = std::chrono::steady_clock::now();
              while (!done_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
                  if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(kAtOnceMs)) continue;
                  // Without a reader this fails at once; with one waiting, it lets it go.
                  const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) ::close(fd);
              }
          }) {}
    ~TPipeRelease() {
        done_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

class OutsideThePage : public ::testing::Test {
protected:
    void SetUp() override {
        pipe_ = dir_.File("pipe");
        ASSERT_EQ(::mkfifo(pipe_.c_str(), 0600), 0);
        sparse_ = dir_.File("sparse");
        const int fd = ::open(sparse_.c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
        ::close(fd);
        picture_ = dir_.File("picture.png");
        QImage image(kPictureSide, kPictureSide, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(QString::fromStdString(picture_)));
        sheet_ = dir_.File("sheet.css");
        test::WriteBytes(sheet_, "p { font-size: 200pt; }");

        // Each entry names one address in one way.
        const std::pair<const char*, std::string> entries[] = {
            {"zero", "<p>before<img src=\"/dev/zero\">after</p>"},
            {"pipe", "<p>before<img src=\"" + pipe_ + "\">after</p>"},
            {"sparse", "<p>before<img src=\"" + sparse_ + "\" width=20 height=20>after</p>"},
            {"picture", "<p>before<img src=\"" + picture_ + "\">after</p>"},
            {"file url", "<p>before<img src=\"file://" + picture_ + "\">after</p>"},
            {"sheet", "<p>before after</p><link rel=\"stylesheet\" type=\"text/css\" href=\"" + sheet_ + "\" />"},
            {"sheet pipe", "<p>before after</p><link rel=\"stylesheet\" type=\"text/css\" href=\"" + pipe_ + "\" />"},
            {"background", "<table background=\"" + pipe_ + "\"><tr><td>before after</td></tr></table>"},
        };
        TResourceModuleSource source;
        source.ModuleName = "Hostile";
        source.Abbreviation = source.ModuleCode = "HOST";
        for (const auto& [title, text] : entries) source.Entries.push_back({title, std::vector<std::string>{text}});
        bible_ = std::make_unique<TZBBibleModule>(test::WriteBible(dir_, test::TinyBibleSource()));
        book_ = std::make_unique<TZBDictionaryModule>(WriteResourceModule(source, *bible_, dir_.Path()));
        ASSERT_EQ(book_->EntryCount(), static_cast<int>(std::size(entries)));
    }

    // Shows each entry through show() on browser: drawn within the time, nothing of
    // the picture or the style sheet on it.
    void ExpectEveryEntryShownAtOnce(QTextBrowser& browser, const std::function<void(int entry)>& show) {
        TPipeRelease release(pipe_);
        for (int entry = 0; entry < book_->EntryCount(); ++entry) {
            const std::string& title = book_->EntryTitles()[static_cast<size_t>(entry)];
            QElapsedTimer clock;
            clock.start();
            show(entry);
            browser.grab();
            EXPECT_LT(clock.elapsed(), kAtOnceMs) << title;
            const QString shown = browser.toPlainText();
            EXPECT_TRUE(shown.contains(QStringLiteral("before")) && shown.contains(QStringLiteral("after"))) << title;
            EXPECT_LT(browser.document()->size().height(), kPictureSide / 2) << title;
        }
    }

    test::TempDir dir_;
    std::string pipe_, sparse_, picture_, sheet_;
    std::unique_ptr<TZBBibleModule> bible_;
    std::unique_ptr<TZBDictionaryModule> book_;
};

TEST_F(OutsideThePage, TheBookPaneShowsEveryEntryAtOnce) {
    TFrameResourceView pane;
    pane.resize(600, 400);
    pane.show();
    ExpectEveryEntryShownAtOnce(*pane.Viewer(), [&](int entry) {
        pane.ShowModuleEntry(*book_, entry, book_->EntryTitles()[static_cast<size_t>(entry)], 0, kNoHighlightVerse);
    });
}

TEST_F(OutsideThePage, ThePopUpShowsEveryEntryAtOnce) {
    THoverPopup popup;
    ExpectEveryEntryShownAtOnce(popup, [&](int entry) {
        popup.ShowNow(AnsiText(book_->GetEntryText(entry)), QPoint(50, 50));
    });
}

TEST_F(OutsideThePage, ABibleVerseNamingAPipeIsShownAndPrintedAtOnce) {
    TBibleModuleSource source = test::TinyBibleSource("PIPE");
    source.Verses[0] = "before<img src=\"" + pipe_ + "\">after";
    const TZBBibleModule bible(test::WriteBible(dir_, source));
    test::ResetSettings();
    StartupState().NoPrinter = false;
    // The print dialog is answered No: the page is laid out for printing before it asks.
    test::TRecordingHost host;
    TFrameTextView view;
    view.SetHost(&host);
    view.SetBible(&bible);
    view.SetProperties(Settings().BibleText);
    view.resize(600, 400);
    view.show();
    TPipeRelease release(pipe_);
    QElapsedTimer clock;
    clock.start();
    view.ShowVerses({1, 2}, false, {});
    view.Viewer()->grab();
    view.Print();
    EXPECT_LT(clock.elapsed(), kAtOnceMs);
    EXPECT_TRUE(view.Viewer()->toPlainText().contains(QStringLiteral("after")));
    EXPECT_EQ(host.Scripted.Dialogs().size(), 1u);
}

TEST_F(OutsideThePage, TabHintsAndMessagesAreNeverTakenForHtml) {
    const std::string hostile = "<img src=\"" + picture_ + "\">Hostile";
    // A tab's hint reads as written.
    TModuleTabBar bar;
    bar.SetTabs({{"HOST", hostile}});
    const QString hint = bar.tabToolTip(0);
    EXPECT_FALSE(hint.contains(QStringLiteral("<img"))) << hint.toStdString();
    EXPECT_EQ(QTextDocumentFragment::fromHtml(hint).toPlainText(), QString::fromStdString(hostile));
    EXPECT_EQ(LabelPlainText(QStringLiteral("King James Version")), QStringLiteral("King James Version"));

    // A message box shows its text as text.
    TDialogMessageService messages;
    Qt::TextFormat format = Qt::AutoText;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        format = box->textFormat();
        answer.stop();
        box->close();
    });
    answer.start(10);
    messages.Show(TMessageKind::Warning, "", hostile + " does not exist.");
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace kvx
