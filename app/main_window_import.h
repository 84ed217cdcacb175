// The main window's import commands (Import 3.x note set, Import 4.x user module) and
// the English-Strong's indexer command, kept apart from the menus they join.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

class QAction;
class QMenu;

#include "views/english_strongs_window.h"

namespace kvx {

class THelp;
class TMain;

class TLegacyCommands : public QObject {
    Q_OBJECT
public:
    // Adds the three actions to menu and creates the indexer window (hidden).
    TLegacyCommands(TMain& main, THelp* help);
    ~TLegacyCommands() override;

    // The object the main window owns, found by name.
    static TLegacyCommands* Of(TMain& main);

    void Import3x();
    void Import4x();
    void ShowIndexer();
    // From another pane's word menu.
    void OpenIndexerForWord(const std::string& word);

    TFormEnglishStrongs* Indexer() const { return indexer_; }
    QAction* Import3xAction() const { return import3x_; }
    QAction* Import4xAction() const { return import4x_; }
    QAction* IndexerAction() const { return esi_; }

    // The open dialog: caption, start folder and filter in, the chosen file out (empty
    // for Cancel). Tests put their own in.
    std::function<QString(const QString&, const QString&, const QString&)> ChooseFile;

private:
    void RunImport(bool noteSet);
    void ReloadUserModules(bool commentary);
    void Help(int topic);
    void PrepareIndexer();

    TMain& main_;
    THelp* help_;
    QAction* import3x_;
    QAction* import4x_;
    QAction* esi_;
    std::string settingsFile_;
    QPointer<TFormEnglishStrongs> indexer_;
    bool indexerUsed_ = false;
    bool placed_ = false;
};

}  // namespace kvx
