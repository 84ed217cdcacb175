// The commands every pane offers on the text it shows: copy the selection (or all of
// the text), append the selection to the clipboard, find in the text, print it, and
// copy the page's HTML source. The Bible and verse-list text views and the resource
// view each hold one over their viewer.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QTextBrowser;
class QWidget;

namespace kvx {

class TDlgFindInDisplayedText;
class TViewHost;

class TPaneTextCommands : public QObject {
    Q_OBJECT
public:
    // The find window and the print dialog belong to owner.
    TPaneTextCommands(QTextBrowser& view, QWidget& owner);

    // Printing tells the user through the host; without one nothing is printed.
    void SetHost(TViewHost* host) { host_ = host; }
    // The find window's caption, and what makes the pane's panel visible before each
    // search (may be empty).
    void SetFindCaption(const QString& caption, std::function<void()> revealPanel);
    // Runs before every search of the text (a pane that keeps a line in view lets go).
    void SetBeforeFind(std::function<void()> beforeFind) { beforeFind_ = std::move(beforeFind); }

    bool HasSelection() const;
    // The selection as lines of plain text.
    QString SelectedText() const;
    // Plain text when "ForcePlainTextCopy" is set, otherwise every format the viewer offers.
    void CopySelection();
    // The clipboard's text, a line break and the selection.
    void AppendSelection();
    // Everything, as Copy Selected Text copies; the selection is cleared afterwards.
    void CopyAll();
    void CopyHtmlSource(const QString& source);
    // Searches the text from the caret; beeps and returns false when absent.
    bool FindInText(const QString& text, bool forward, bool matchCase);
    // Opens the find window on this text: a selection becomes the text to find,
    // otherwise the search starts at the top.
    void OpenFind();
    TDlgFindInDisplayedText* FindWindow() const { return findWindow_; }
    // "No printers installed." when there is no printer; otherwise the print dialog
    // over the text's pages.
    void Print();

private:
    QTextBrowser& view_;
    QWidget& owner_;
    TViewHost* host_ = nullptr;
    TDlgFindInDisplayedText* findWindow_ = nullptr;
    QString findCaption_ = QStringLiteral("Find...");
    std::function<void()> revealPanel_;
    std::function<void()> beforeFind_;
};

}  // namespace kvx
