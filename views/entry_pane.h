// What the commentary and book panes share: the module tabs coloured by what they
// hold, the back and forward buttons with their lists, the editable entry drop-down
// reading the module's title list in place, the two spin buttons, the resource view
// under them, the context menu built at each right click and the tab menu. The two
// panes say what a tab, an entry, a typed text, a spin and a history step mean; the
// decisions themselves are in library/resource_panes.h.
#pragma once

#include <QAbstractListModel>
#include <QWidget>
#include <string>
#include <vector>

#include "library/module_library.h"
#include "library/resource_panes.h"
#include "views/module_tab_bar.h"
#include "views/resource_view.h"

class QComboBox;
class QHBoxLayout;
class QMenu;
class QTextBrowser;
class QToolButton;

namespace kvx {

class TEditorLink;
class TViewHost;

// The drop-down's list: the module's titles, read where they are.
class TEntryTitleModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void SetTitles(const std::vector<std::string>* titles);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const std::vector<std::string>* titles_ = nullptr;
};

class TFrameEntryPane : public QWidget {
    Q_OBJECT
public:
    explicit TFrameEntryPane(QWidget* parent = nullptr);

    void SetHost(TViewHost* host);
    // The editor and what a change of a user module asks of the main window; without
    // it the user-module commands stay disabled.
    void SetEditorLink(TEditorLink* link);
    // The user-module commands' buttons enabled as the pane and the editor now allow.
    virtual void UpdateEditCommands() {}
    // The KJV, the lexicons and the Strong's-links Bible come from the library.
    void SetLibrary(const TModuleLibrary& library);
    TFrameResourceView* ResourceView() const { return resource_; }
    QTextBrowser* Text() const;
    TModuleTabBar* Tabs() const { return tabs_; }
    QComboBox* EntryBox() const { return entryBox_; }
    QToolButton* BackButton() const { return back_; }
    QToolButton* ForwardButton() const { return forward_; }
    QToolButton* PreviousButton() const { return previous_; }
    QToolButton* NextButton() const { return next_; }
    const TPaneHistory& History() const { return history_; }
    int ScrollPosition() const { return resource_->ScrollPosition(); }
    void SetScrollPosition(int position) { resource_->SetScrollPosition(position); }

    int TabCount() const;
    bool TabVisible(int index) const;
    void RevealAllTabs();

    // Back or forward to record k of that list.
    void GoBack(size_t k = 0);
    void GoForward(size_t k = 0);

    // The menus of a right click on the text and on a tab, as they would pop up.
    QMenu* PrepareContextMenu(const std::string& link, const std::string& selectedText);
    QMenu* PrepareTabMenu(int tab);
    // The items of the last context menu, by the names the menus give them.
    QAction* ContextItem(const QString& name) const;

signals:
    // The pane wants its panel shown.
    void PanelWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // What each pane means by them.
    virtual void TabChanged(int index) = 0;
    virtual void EntryChosen(int index) = 0;
    virtual void TextTyped(const QString& text) = 0;
    virtual void Spin(bool next) = 0;
    virtual TPaneHistoryRecord Here() const = 0;
    virtual bool HereWorthKeeping() const = 0;
    virtual void ShowRecord(const TPaneHistoryRecord& record) = 0;
    virtual std::string RecordCaption(const TPaneHistoryRecord& record) const = 0;
    virtual void RevealPanel() = 0;
    // The module behind each tab, in tab order.
    virtual std::vector<const TZBDictionaryModule*> TabModules() const = 0;
    virtual int CurrentTab() const { return tabs_->currentIndex(); }
    // The pane's own items of the context menu and of the tab menu.
    virtual void AddGuideItem(QMenu* menu) = 0;
    virtual bool CanBookmark() const = 0;
    virtual void SetBookmark(int slot) = 0;
    virtual void AddEditItems(QMenu* menu) = 0;
    virtual QString InformationCaption() const = 0;
    virtual QString AllTabsCaption() const = 0;
    virtual void ChooseTab(int index) = 0;
    virtual void ShowInformation() = 0;

    // Records the place the pane leaves.
    void PushHistory();
    // The drop-down shows these titles (null: none).
    void SetTitleList(const std::vector<std::string>* titles);
    // Selects the item without reporting it; -1 clears the selection.
    void SelectEntryQuietly(int index);
    int SelectedEntry() const;
    void SetEntryText(const std::string& text);
    // Tabs coloured with the settings' colours.
    void ColourTabsBy(const std::vector<bool>& corresponding);
    void SetTabsFrom(const std::vector<const TZBDictionaryModule*>& modules);
    void ApplyTabFlags(const std::vector<const TZBDictionaryModule*>& modules);
    // A button of the bar after the spin buttons.
    QToolButton* AddToolButton(const char* name, const QString& text, const QString& hint);
    // The module's information in a message box, for now.
    void ShowModuleInformation(const TZBDictionaryModule& module);
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, bool enabled);

    // The editor while an entry is open in it, else null.
    bool EditorVisible() const;
    bool EditorAcceptsLinks() const;
    // Runs a question for a line of text through the host's message service; false
    // on Cancel.
    bool AskText(const QString& caption, const QString& prompt, QString& text);

    TViewHost* host_ = nullptr;
    TEditorLink* editorLink_ = nullptr;
    const TModuleLibrary* library_ = nullptr;
    TPaneHistory history_;
    TVerseRangeList linkRanges_;

private:
    void FillHistoryMenu(QMenu* menu, bool back);

    TModuleTabBar* tabs_;
    QHBoxLayout* bar_;
    QToolButton* back_;
    QToolButton* forward_;
    QComboBox* entryBox_;
    TEntryTitleModel* titles_;
    QToolButton* previous_;
    QToolButton* next_;
    TFrameResourceView* resource_;
    QMenu* contextMenu_;
    QMenu* tabMenu_;
    bool quietBox_ = false;
};

}  // namespace kvx
