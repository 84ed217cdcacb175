// The main window's command table made into actions and menus, the idle pass that
// keeps their state, and the listing of them that --list-actions writes.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>

#include "app/action_table.h"
#include "app/main_window.h"

namespace kvx {

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The keys of a row: "Alt+L; Alt+R" is two.
QList<QKeySequence> KeysOf(const TActionRow& row) {
    QList<QKeySequence> keys;
    for (const QKeySequence& key : QKeySequence::listFromString(Utf8(row.Keys), QKeySequence::PortableText))
        if (!key.isEmpty()) keys << key;
    return keys;
}

// Input, focus and window events: what may change which commands can run.
bool ChangesCommandState(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Close: return true;
        default: return false;
    }
}

}  // namespace

QMenu* TMain::EnsureMenu(const std::string& path) {
    if (QMenu* menu = Menu(path)) return menu;
    const size_t slash = path.rfind('/');
    QMenu* menu = nullptr;
    if (slash == std::string::npos) {
        QString caption = QString::fromStdString(path);
        for (const TMenuRow& row : MainMenuTable())
            if (path == row.Path) caption = Utf8(row.Caption);
        menu = menuBar()->addMenu(caption);
    } else {
        menu = EnsureMenu(path.substr(0, slash))->addMenu(QString::fromStdString(path.substr(slash + 1)));
    }
    menu->setObjectName(QString::fromStdString(path));
    menus_[path] = menu;
    return menu;
}

void TMain::CreateActions() {
    for (const TMenuRow& row : MainMenuTable()) EnsureMenu(row.Path);
    for (const TActionRow& row : MainActionTable()) {
        const std::string menuPath = row.Menu;
        if (std::string_view(row.Name) == "-") {
            EnsureMenu(menuPath)->addSeparator();
            continue;
        }
        auto* action = new QAction(Utf8(row.Caption), this);
        action->setObjectName(Utf8(row.Name));
        action->setShortcuts(KeysOf(row));
        // One binding per key, for the whole window: the panes show these keys in their
        // menus but leave them to the main window, which acts on the focused pane.
        action->setShortcutContext(Qt::WindowShortcut);
        if (*row.Hint) {
            action->setStatusTip(Utf8(row.Hint));
            action->setToolTip(Utf8(row.Hint));
        }
        action->setEnabled(false);
        if (menuPath.empty()) addAction(action);  // keys only
        else EnsureMenu(menuPath)->addAction(action);
        connect(action, &QAction::triggered, this, [this, name = std::string(row.Name)] {
            const auto rule = rules_.find(name);
            // A command that cannot run now does nothing, even from a key pressed before
            // the idle pass caught up.
            if (rule == rules_.end() || !rule->second.Execute) return;
            if (rule->second.Enabled && !rule->second.Enabled()) return;
            rule->second.Execute();
            actionsDirty_ = true;
        });
        actions_[row.Name] = action;
    }
    qApp->installEventFilter(this);
}

QAction* TMain::Action(const std::string& name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void TMain::BindAction(const std::string& name, TActionRule rule) {
    if (!Action(name)) return;
    rules_[name] = std::move(rule);
    actionsDirty_ = true;
}

void TMain::UpdateActions() {
    actionsDirty_ = false;
    for (const auto& [name, action] : actions_) {
        const auto it = rules_.find(name);
        if (it == rules_.end() || !it->second.Execute) {
            action->setEnabled(false);
            continue;
        }
        const TActionRule& rule = it->second;
        action->setEnabled(!rule.Enabled || rule.Enabled());
        if (rule.Checked) {
            action->setCheckable(true);
            action->setChecked(rule.Checked());
        }
        if (rule.Caption) {
            const QString caption = rule.Caption();
            if (caption != action->text()) action->setText(caption);
        }
    }
    RunIdleSteps();
}

bool TMain::eventFilter(QObject* watched, QEvent* event) {
    if (ChangesCommandState(event->type())) actionsDirty_ = true;
    return QMainWindow::eventFilter(watched, event);
}

std::string TMain::ActionListing() const {
    // The menu path each action sits in, as the menus hold them now.
    std::map<const QAction*, std::string> paths;
    for (const auto& [path, menu] : menus_)
        for (const QAction* action : menu->actions()) paths[action] = path;
    std::string out;
    for (const TActionRow& row : MainActionTable()) {
        if (std::string_view(row.Name) == "-") continue;
        const QAction* action = Action(row.Name);
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::PortableText);
        const auto path = paths.find(action);
        out += std::string(row.Name) + '\t' + action->text().toStdString() + '\t' +
               keys.join(QStringLiteral("; ")).toStdString() + '\t' + (action->isEnabled() ? "enabled" : "disabled") +
               '\t' + (action->isChecked() ? "checked" : "unchecked") + '\t' +
               (path == paths.end() ? std::string() : path->second) + '\n';
    }
    return out;
}

}  // namespace kvx
