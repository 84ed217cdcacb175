// The link pop-up offscreen: its size follows the text it shows, a Strong's article
// reads left to right with its headword no smaller than the text, and it wears the
// "Popups" settings, which the program's other tool tips do not.
#include "views/hover_popup.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <filesystem>

#include "modules/resource_module.h"
#include "modules/resource_module_writer.h"
#include "render/export_procs.h"
#include "tests/app/main_window_harness.h"
#include "tests/support/fixtures.h"
#include "tests/views/view_fixtures.h"
#include "views/bible_view.h"
#include "views/view_display.h"

namespace kvx {
namespace {

namespace fs = std::filesystem;

const QPoint kSomewhere(100, 100);

TEST(HoverPopup, ItIsAsLargeAsItsTextNeedsAndNoLarger) {
    test::ResetSettings();
    const QString article = QStringLiteral("<b>Title</b><br>") + QStringLiteral("many words ").repeated(120);
    const QString note = QStringLiteral("<b>Treasury of Scripture Knowledge</b><br>Comment on Ge 1:1.");
    THoverPopup used, fresh;
    used.ShowNow(article, kSomewhere);
    const QSize large = used.size();
    used.ShowNow(note, kSomewhere);
    fresh.ShowNow(note, kSomewhere);
    EXPECT_LT(used.height(), large.height() / 2);
    EXPECT_LT(used.width(), large.width());
    EXPECT_EQ(used.size(), fresh.size());
    // The text fills it from the top: two lines of the pop-up's font and the margins.
    const int line = QFontMetrics(used.font()).lineSpacing();
    EXPECT_LT(used.height(), 3 * line + 20) << used.height() << " for lines of " << line;
}

// Lexicons with one article each, shaped as the library's are.
class StrongsPopup : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSettings();
        bible_ = std::make_unique<TZBBibleModule>(test::WriteBible(dir_, test::TinyBibleSource()));
        hebrew_ = Lexicon("StrHeb", "<p><zbhebrew>&#1512;&#1488;&#1513;&#1473;&#1497;&#1514;</zbhebrew> <b>r\xEA'sh\xEEyth</b> "
                                    "<i>ray-sheeth'</i></p>\r\n<p>From the same as H7218; the <i>first</i>, in place, time, "
                                    "order or rank.</p>\r\n<p>See Hebrew <a href=\"h:7218\">H7218</a></p>\r\n");
        greek_ = Lexicon("StrGrk", "<p><zbgreek>&#952;&#949;&#972;&#962;</zbgreek> <b>the&#243;s</b> <i>theh'-os</i></p>"
                                   "\r\n<p>of uncertain affinity; a deity.</p>\r\n");
    }
    std::unique_ptr<TZBDictionaryModule> Lexicon(const std::string& code, const std::string& article) {
        TResourceModuleSource source;
        source.ModuleName = code;
        source.Abbreviation = source.ModuleCode = code;
        source.Entries = {{"00001", std::vector<std::string>{article}}};
        return std::make_unique<TZBDictionaryModule>(WriteResourceModule(source, *bible_, dir_.Path()));
    }

    test::TempDir dir_;
    std::unique_ptr<TZBBibleModule> bible_;
    std::unique_ptr<TZBDictionaryModule> hebrew_, greek_;
};

// The x-height of the glyphs drawn for length characters at a position of the document.
qreal InkXHeight(QTextDocument& document, int position, int length) {
    const QTextBlock block = document.findBlock(position);
    qreal height = 0;
    for (const QGlyphRun& run : block.layout()->glyphRuns(position - block.position(), length))
        height = std::max(height, run.rawFont().xHeight());
    return height;
}

TEST_F(StrongsPopup, TheArticleReadsLeftToRightWithItsHeadwordNoSmallerThanTheText) {
    const struct {
        const char* key;
        const char* title;
        const char* headword;
        const char* transliteration;
    } cases[] = {
        {"H1", "Strong's Hebrew Definition #1", "\xd7\xa8\xd7\x90\xd7\xa9\xd7\x81\xd7\x99\xd7\xaa", "r\xc3\xaa'sh\xc3\xaeyth"},
        {"G1", "Strong's Greek Definition #1", "\xce\xb8\xce\xb5\xcf\x8c\xcf\x82", "the\xc3\xb3s"},
    };
    for (const auto& c : cases) {
        THoverPopup popup;
        popup.ShowNow(AnsiText(StrongsArticle(c.key, hebrew_.get(), greek_.get())), kSomewhere);
        QTextDocument& page = *popup.document();
        // The title first, the headword line straight after it: no empty line anywhere.
        ASSERT_EQ(page.begin().text(), QString::fromUtf8(c.title)) << c.key;
        for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
            EXPECT_FALSE(block.text().trimmed().isEmpty()) << c.key << ": an empty line";
            EXPECT_EQ(block.textDirection(), Qt::LeftToRight) << c.key << ": " << block.text().toStdString();
        }
        const QString headword = QString::fromUtf8(c.headword);
        const QString transliteration = QString::fromUtf8(c.transliteration);
        const QTextBlock line = page.begin().next();
        const int word = static_cast<int>(line.text().indexOf(headword));
        const int latin = static_cast<int>(line.text().indexOf(transliteration));
        ASSERT_GE(word, 0) << c.key << ": " << line.text().toStdString();
        ASSERT_GT(latin, word) << c.key;
        // The headword stands at the left, where its line begins, and the line ends
        // at the right (a closing apostrophe with it).
        const QTextLine first = line.layout()->lineAt(0);
        EXPECT_LT(first.cursorToX(word), first.cursorToX(latin)) << c.key;
        EXPECT_LT(first.cursorToX(latin), first.cursorToX(static_cast<int>(line.text().size()))) << c.key;
        EXPECT_GE(InkXHeight(page, line.position() + word, static_cast<int>(headword.size())),
                  InkXHeight(page, line.position() + latin, static_cast<int>(transliteration.size())))
            << c.key;
    }
}

TEST(HoverPopup, ItWearsThePopupsSettingsWithTheDesktopsFontForABuiltInNameNotInstalled) {
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const struct {
        const char* name;
        int size;
        QString family;  // empty: the desktop's own
    } cases[] = {
        {"Verdana", 8, {}},
        {"Tahoma", 11, {}},
        {"DejaVu Serif", 13, QStringLiteral("DejaVu Serif")},
    };
    for (const auto& c : cases) {
        if (c.family.isEmpty() && QFontDatabase::hasFamily(QString::fromUtf8(c.name))) continue;
        test::ResetSettings();
        TSettings& s = Settings();
        s.ToolTipFontName = c.name;
        s.ToolTipFontSize = c.size;
        s.ToolTipTextColor = 0x00102030;  // stored as blue, green, red
        s.ToolTipBGColor = 0x00CCEEFF;
        THoverPopup popup;
        popup.ShowNow(QStringLiteral("<b>TSK</b><br>Comment on Ge 1:1."), kSomewhere);
        EXPECT_EQ(popup.font().family(), c.family.isEmpty() ? desktop.family() : c.family) << c.name;
        EXPECT_EQ(popup.font().pointSize(), c.size) << c.name;
        EXPECT_EQ(popup.palette().color(QPalette::Base), QColor(0xFF, 0xEE, 0xCC)) << c.name;
        EXPECT_EQ(popup.palette().color(QPalette::Text), QColor(0x30, 0x20, 0x10)) << c.name;
    }
    EXPECT_TRUE(IsBuiltInFontName("Arial"));
    EXPECT_FALSE(IsBuiltInFontName("DejaVu Serif"));
}

TEST(HoverPopup, TheMainWindowLeavesTheDesktopsToolTipsAlone) {
    test::TInstallation install;
    for (const auto& file : fs::directory_iterator(test::ViewLibraryFolder())) {
        const std::string name = file.path().filename().string();
        const bool data = name == "pmap.dat" || name == "stgdat.zb4";
        fs::create_symlink(file.path(), install.ProgramFolder() + (data ? "" : "Modules/") + name);
    }
    test::SkipWelcome(install);
    test::WriteSettings(install, [](TSettings& s) {
        s.ToolTipFontName = "DejaVu Serif";
        s.ToolTipFontSize = 15;
        s.ToolTipBGColor = 0x00CCEEFF;
    });
    const QFont tipFont = QToolTip::font();
    const QColor tipBackground = QToolTip::palette().color(QPalette::ToolTipBase);
    test::TProgramRun run(install);
    ASSERT_TRUE(run.Main().StartupSucceeded());
    ASSERT_TRUE(run.ShowAndWaitForIdle());
    EXPECT_EQ(QToolTip::font(), tipFont);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), tipBackground);
    THoverPopup& popup = *run.Main().BibleView()->TextView()->Popup();
    popup.ShowNow(QStringLiteral("<b>TSK</b>"), kSomewhere);
    EXPECT_EQ(popup.font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(popup.font().pointSize(), 15);
    EXPECT_EQ(popup.palette().color(QPalette::Base), QColor(0xFF, 0xEE, 0xCC));
    run.Close();
}

}  // namespace
}  // namespace kvx
