// TDLGExportVerses, the verse dialog behind Copy Verse(s), Export Verses to File, Print
// Verse(s) and Display Verse(s): a Bible and a typed reference, read into verse ranges
// when OK is pressed. What the text means is library/main_commands.h's.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "engine/verse_types.h"

class QComboBox;
class QPushButton;

namespace kvx {

class TMessageService;
class THelp;
class TModuleLibrary;

class TDLGExportVerses : public QDialog {
    Q_OBJECT
public:
    explicit TDLGExportVerses(QWidget* parent = nullptr);

    // Before each showing: the caption and help topic of the command, the Bibles of the
    // library with the shown one selected, and the history of the reference field
    // (most recent first). The result is emptied.
    void Prepare(const std::string& caption, int helpTopic, const TModuleLibrary& library, int shownBible,
                 const std::vector<std::string>& history);
    void SetServices(TMessageService* messages, THelp* help) {
        messages_ = messages;
        help_ = help;
    }
    // "Configure &Formatting..." shows (disabled until the format dialog exists) or not.
    void SetFormatButtonVisible(bool visible);

    const TVerseRangeList& Ranges() const { return ranges_; }
    int BibleIndex() const { return bibleIndex_; }
    // The history with the last text added, after the dialog closed.
    const std::vector<std::string>& History() const { return history_; }

    QComboBox* BibleBox() const { return bibles_; }
    QComboBox* ReferenceBox() const { return reference_; }
    QPushButton* FormatButton() const { return format_; }
    QPushButton* OkButton() const { return ok_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OkClicked();

    const TModuleLibrary* library_ = nullptr;
    TMessageService* messages_ = nullptr;
    THelp* help_ = nullptr;
    int helpTopic_ = 0;
    QComboBox* bibles_ = nullptr;
    QComboBox* reference_ = nullptr;
    QPushButton* format_ = nullptr;
    QPushButton* ok_ = nullptr;
    TVerseRangeList ranges_;
    int bibleIndex_ = -1;
    std::vector<std::string> history_;
};

}  // namespace kvx
