// TFormInfoWindow: the modal window that shows an HTML text (module information, the
// installed modules) in a resource view, with Close, Select All and Copy.
#pragma once

#include <QDialog>
#include <string>

class QPushButton;

namespace kvx {

class TFrameResourceView;
class TModuleLibrary;
class TViewHost;

class TFormInfoWindow : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfoWindow(QWidget* parent = nullptr);

    // Links of the shown text go to the host, verse links through the library.
    void SetServices(TViewHost* host, const TModuleLibrary& library);
    // Prepares the window: caption, the "Bible Text" look, the subtitle and the text
    // (Windows-1252 HTML) with the caption as its title. The caller then runs it modally.
    void ShowInformation(const std::string& html, const std::string& caption, const std::string& subtitle);

    TFrameResourceView* View() const { return view_; }
    QPushButton* CloseButton() const { return close_; }

private:
    TFrameResourceView* view_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kvx
