// TFormUserSets ("Reference Sets"): the editor of the named sets of modules that the
// full library search can search. A list of sets beside a tree of the library's
// modules with tri-state check boxes; it edits the settings store's reference sets.
// Its rules are in library/search_dialogs.h.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "library/search_dialogs.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kvx {

class TMessageService;

class TFormUserSets : public QDialog {
    Q_OBJECT
public:
    TFormUserSets(const TModuleLibrary& library, TReferenceSets& sets, TMessageService& messages,
                  QWidget* parent = nullptr);

    void SetHelp(std::function<void(int)> help);
    // Rebuilds the tree and the list, selects the first set and runs the editor modally
    // through the message service; afterwards LastEditedSet names the set current at
    // the close.
    int EditReferenceSets();
    const std::string& LastEditedSet() const { return lastEditedSet_; }

    QListWidget* SetList() const { return list_; }
    QTreeWidget* Tree() const { return tree_; }
    QPushButton* DeleteButton() const { return deleteButton_; }
    QString InfoText() const;
    // The buttons' work.
    void NewSet();
    void DeleteSet();
    // The tree node of a member string; null for none.
    QTreeWidgetItem* NodeOf(const std::string& member) const;
    void Rebuild();

protected:
    void done(int result) override;

private:
    TReferenceSet* CurrentSet();
    void ShowSet();
    void SaveSet();
    void SelectSet(const std::string& name);

    const TModuleLibrary& library_;
    TReferenceSets& sets_;
    TMessageService& messages_;
    std::function<void(int)> help_;
    std::string current_;
    std::string lastEditedSet_;
    bool showing_ = false;
    QListWidget* list_;
    QTreeWidget* tree_;
    QLabel* info_;
    QPushButton* deleteButton_;
    QPushButton* helpButton_;
};

}  // namespace kvx
