// The preferences dialog offscreen: the controls show the store, read back unchanged,
// and carry changes to whoever applies them; a picture of every page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "library/module_library.h"
#include "tests/views/view_fixtures.h"
#include "views/preferences_dialog.h"

namespace kvx {
namespace {

class PreferencesDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library_.LoadInstallation({test::ViewLibraryFolder(), test::ViewLibraryFolder()}).Loaded());
        settings_.DefaultFont.MainFont = "DejaVu Sans";
        for (TPropertiesBibleView* p : {&settings_.BibleText, &settings_.VerseListText}) p->MainFont = "DejaVu Sans";
        for (TPropertiesResourceView* p : {&settings_.BookText, &settings_.CmtText}) p->MainFont = "DejaVu Sans";
        settings_.ToolTipFontName = "DejaVu Sans";
        settings_.RzTabsFont = "DejaVu Sans";
        dialog_.Load(LoadPreferences(settings_, library_));
    }
    template <typename T>
    T* Named(const QString& text) {
        for (T* widget : dialog_.findChildren<T*>())
            if (widget->text() == text) return widget;
        ADD_FAILURE() << "no " << text.toStdString();
        return nullptr;
    }

    TModuleLibrary library_;
    TSettings settings_;
    TDlgPrefs dialog_;
};

TEST_F(PreferencesDialogTest, TheControlsReadBackWhatTheyWereFilledWith) {
    TSettings copy = settings_;
    const TPreferencesApplied applied = ApplyPreferences(dialog_.Values(), copy, library_);
    EXPECT_EQ(copy, settings_);
    EXPECT_FALSE(applied.RedrawBible || applied.RedrawBooks || applied.BibleTabsChanged || applied.HotKeyChanged);
    EXPECT_EQ(dialog_.Pages()->count(), kPreferencesPageCount);
    EXPECT_EQ(dialog_.Pages()->tabText(7), QStringLiteral("Sync Options"));
}

TEST_F(PreferencesDialogTest, ChangesReachTheApplyCallbackFromApplyAndOk) {
    std::vector<TPreferences> applied;
    dialog_.SetApply([&](const TPreferences& values) { applied.push_back(values); });
    Named<QCheckBox>(QStringLiteral("Include \"Next Chapter\" link at end of chapter."))->click();
    Named<QCheckBox>(QStringLiteral("Re-use verse list panels"))->click();
    Named<QPushButton>(QStringLiteral("&Apply"))->click();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_NE(applied[0].IncChNext, settings_.IncChNext);
    EXPECT_TRUE(applied[0].ReuseVerseLists);
    dialog_.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(applied.size(), 2u);
    dialog_.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(applied.size(), 2u);
}

TEST_F(PreferencesDialogTest, UncheckingEveryTabLeavesTheReferenceBible) {
    dialog_.ShowPage(TPreferencesPage::VisibleTabs);
    QPushButton* none = nullptr;
    for (QPushButton* button : dialog_.Pages()->currentWidget()->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Uncheck All")) none = button;
    ASSERT_NE(none, nullptr);
    none->click();
    const TPreferences values = dialog_.Values();
    for (const TModuleCheck& check : values.BibleTabs) EXPECT_EQ(check.Checked, check.Fixed) << check.Abbreviation;
    for (const TModuleCheck& check : values.BookTabs) EXPECT_FALSE(check.Checked) << check.Abbreviation;
    ApplyPreferences(values, settings_, library_);
    EXPECT_TRUE(library_.KJVBible()->TabShown());
}

TEST_F(PreferencesDialogTest, EveryPageIsPictured) {
    dialog_.resize(720, 560);
    dialog_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog_));
    for (int page = 0; page < kPreferencesPageCount; ++page) {
        dialog_.ShowPage(static_cast<TPreferencesPage>(page));
        QTest::qWait(20);
        EXPECT_TRUE(dialog_.grab().save(
            QString::fromStdString(test::ArtefactFolder() + "preferences-" + std::to_string(page) + ".png")));
    }
}

}  // namespace
}  // namespace kvx

namespace kvx {
namespace {

TEST(PanelPropertiesDialog, AGroupIsOffWhileItFollowsTheDefaults) {
    TSettings s;
    s.DefaultFont.MainFont = "DejaVu Sans";
    s.BookText.UseDefaultFont = false;
    s.BookText.MainFont = "DejaVu Serif";
    TDlgPrefsPanelProps dialog;
    dialog.Load(LoadPanelProperties(s));
    EXPECT_TRUE(dialog.UseDefaults(TPanelKind::Bible)->isChecked());
    EXPECT_FALSE(dialog.Font(TPanelKind::Bible)->isEnabled());
    EXPECT_TRUE(dialog.Font(TPanelKind::Books)->isEnabled());
    EXPECT_EQ(dialog.Font(TPanelKind::Books)->currentText(), QStringLiteral("DejaVu Serif"));
    std::vector<TPanelPropertiesSet> applied;
    dialog.SetApply([&](const TPanelPropertiesSet& panels) { applied.push_back(panels); });
    dialog.UseDefaults(TPanelKind::Books)->click();
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_TRUE(applied[0][1].UseDefaults);
    ApplyPanelProperties(applied[0], s);
    EXPECT_EQ(s.BookText.MainFont, "DejaVu Sans");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ArtefactFolder() + "panel-properties.png")));
}

}  // namespace
}  // namespace kvx
