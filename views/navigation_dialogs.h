// The bookmark and devotion dialogs: setting a bookmark to the place a pane shows,
// titling the ten bookmarks, and choosing a devotional day. Their texts and rules come
// from library/bookmarks.h and library/devotions.h; the windows show and forward.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "library/bookmarks.h"

class QLabel;
class QPushButton;
class QListWidget;
class QRadioButton;
class QTableWidget;

namespace kvx {

class TMessageService;

inline constexpr int kBookmarkHelpContext = 1460;
inline constexpr int kDevotionPickHelpContext = 1440;

// "Set Bookmark": what the record holds now and the three places it may be set to.
class TDlgBookmark : public QDialog {
    Q_OBJECT
public:
    explicit TDlgBookmark(QWidget* parent = nullptr);
    void SetHelp(std::function<void(int)> help) { help_ = std::move(help); }
    // Relabels the dialog for a record; choices that cannot be stored are disabled.
    void Prepare(const TBookmarkChoices& choices, TFocusedPane focused);
    TBookmarkChoice Choice() const;
    // The record the dialog stores on OK (unused when nothing can be stored).
    const TBookmark& Chosen() const { return ChosenBookmark(choices_, Choice()); }
    QRadioButton* Button(TBookmarkChoice choice) const { return buttons_[static_cast<size_t>(choice)]; }

private:
    TBookmarkChoices choices_;
    QLabel* heading_;
    QLabel* state_;
    std::array<QRadioButton*, 3> buttons_{};
    QPushButton* ok_;
    std::function<void(int)> help_;
};

// The ten bookmarks' titles: row 10 is record 0.
class TDlgTitleBmarks : public QDialog {
    Q_OBJECT
public:
    TDlgTitleBmarks(TMessageService& messages, QWidget* parent = nullptr);
    void SetHelp(std::function<void(int)> help) { help_ = std::move(help); }
    void Fill(const TSettings& settings);
    // The edited titles by record, trimmed.
    std::array<std::string, kBookmarkCount> Titles() const;
    QTableWidget* Table() const { return table_; }
    void ClearAll();

private:
    TMessageService& messages_;
    QTableWidget* table_;
    std::function<void(int)> help_;
};

// "Select Devotional": month, day and time. The choice is kept while the dialog lives.
class TDlgDevotionPick : public QDialog {
    Q_OBJECT
public:
    TDlgDevotionPick(QWidget* parent = nullptr);
    void SetHelp(std::function<void(int)> help) { help_ = std::move(help); }
    // The index the day lists are made from; the first showing selects today.
    void SetIndex(const std::vector<std::string>* lines) { lines_ = lines; }
    void SelectToday(int month, int day);
    int Month() const;    // 1-12, 0 for none
    int Day() const;      // the day chosen, 0 for none
    bool Evening() const;
    QListWidget* Months() const { return months_; }
    QListWidget* Days() const { return days_; }
    QListWidget* Times() const { return times_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillDays();
    const std::vector<std::string>* lines_ = nullptr;
    QListWidget* months_;
    QListWidget* days_;
    QListWidget* times_;
    std::function<void(int)> help_;
};

}  // namespace kvx
