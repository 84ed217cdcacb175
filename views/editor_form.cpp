// The user-module editor window: a rich-text editor and a raw HTML box in one
// stack, the actions with their menus and toolbars, the status bar, opening an
// entry, saving it through the user-module operations and the close question.
#include "views/editor_form.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <cstdio>

#include "library/user_editor.h"
#include "modules/user_module.h"
#include "platform/ansi_text.h"
#include "platform/qt/message_service.h"
#include "platform/qt/system_colors.h"
#include "views/import_progress.h"
#include "views/view_display.h"

namespace kvx {

namespace {

constexpr char kAlreadyEditing[] =
    "You are already using the editor. You must finish your current editing before editing something else.";
constexpr char kSaveQuestion[] = "Do you want to save your changes before closing?";
constexpr char kRawStatus[] = "Using raw HTML text editor.";

// Screen text back to engine text; characters beyond Windows-1252 become numeric
// references, so nothing typed is lost.
std::string EngineText(const QString& text) { return Utf8ToAnsi(text.toUtf8().toStdString(), true); }

// The HTML font size (1 to 7) that a font-size adjustment stands for in Qt's
// reading of <font size>: size 3 is no adjustment.
constexpr int kFontSizeBase = 3;

}  // namespace

TEditorForm::TEditorForm(TMessageService& messages, const TZBBibleModule& kjv, QWidget* parent)
    : QMainWindow(parent, Qt::Window), messages_(messages), kjv_(kjv) {
    setObjectName("EditorForm");
    setWindowTitle(QStringLiteral("Editor"));
    progress_ = new TFormImportProgress(this);
    stack_ = new QStackedWidget(this);
    visual_ = new QTextEdit(stack_);
    visual_->setObjectName("ProfDHTMLEdit");
    visual_->setAccessibleName(QStringLiteral("Entry text"));
    visual_->setAcceptRichText(true);
    visual_->setTabChangesFocus(false);
    raw_ = new QPlainTextEdit(stack_);
    raw_->setObjectName("Memo");
    raw_->setAccessibleName(QStringLiteral("Entry HTML source"));
    raw_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    stack_->addWidget(visual_);
    stack_->addWidget(raw_);
    setCentralWidget(stack_);

    message_ = new QLabel(this);
    capsLock_ = new QLabel(this);
    insertState_ = new QLabel(QStringLiteral("INS"), this);
    insertState_->setAccessibleName(QStringLiteral("Insert or overwrite"));
    statusBar()->setObjectName("RzStatusBar1");
    statusBar()->addWidget(message_, 1);
    statusBar()->addPermanentWidget(capsLock_);
    statusBar()->addPermanentWidget(insertState_);

    BuildMenusAndToolbars();
    visual_->installEventFilter(this);
    raw_->installEventFilter(this);
    connect(visual_, &QTextEdit::cursorPositionChanged, this, &TEditorForm::UpdateState);
    connect(visual_, &QTextEdit::currentCharFormatChanged, this, &TEditorForm::UpdateState);
    connect(visual_, &QTextEdit::selectionChanged, this, &TEditorForm::UpdateState);
    connect(visual_->document(), &QTextDocument::modificationChanged, this, &TEditorForm::UpdateState);
    connect(visual_->document(), &QTextDocument::undoAvailable, this, &TEditorForm::UpdateState);
    connect(visual_->document(), &QTextDocument::redoAvailable, this, &TEditorForm::UpdateState);
    connect(raw_, &QPlainTextEdit::selectionChanged, this, &TEditorForm::UpdateState);
    connect(raw_->document(), &QTextDocument::modificationChanged, this, &TEditorForm::UpdateState);
    connect(raw_->document(), &QTextDocument::undoAvailable, this, &TEditorForm::UpdateState);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TEditorForm::UpdateState);
    resize(640, 480);
    ShowMode(false);
}

TEditorForm::~TEditorForm() = default;

QAction* TEditorForm::MakeAction(const char* name, const QString& caption, const QString& hint,
                                 const QKeySequence& key, bool visualOnly) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    action->setProperty("visualOnly", visualOnly);
    actions_[name] = action;
    addAction(action);
    return action;
}

QAction* TEditorForm::Action(const std::string& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void TEditorForm::BuildMenusAndToolbars() {
    QAction* save = MakeAction("ActionSave", "Save", "Save Changes", QKeySequence(Qt::CTRL | Qt::Key_S), false);
    QAction* cancel = MakeAction("ActionCancel", "Close", "Close", QKeySequence(Qt::ALT | Qt::Key_Escape), false);
    QAction* saveClose = MakeAction("ActionSaveAndClose", "Save And Close", "Save Changes and Close the Editor",
                                    QKeySequence(Qt::ALT | Qt::Key_S), false);
    QAction* help = MakeAction("ActionHelp", "Editor Help", "Help", {}, false);
    // The help file is not part of this installation.
    help->setEnabled(false);
    QAction* copy = MakeAction("ActionCopy", "Copy", "Copy to Clipboard", QKeySequence::Copy, false);
    QAction* cut = MakeAction("ActionCut", "Cut", "Cut to Clipboard", QKeySequence::Cut, false);
    QAction* paste = MakeAction("ActionPaste", "Paste", "Paste from Clipboard", QKeySequence::Paste, false);
    QAction* plain = MakeAction("ActionPasteAsPlainText", "Paste as Plain Text",
                                "Pastes text from the clipboard without formatting",
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), false);
    QAction* undo = MakeAction("ActionUndo", "Undo", "Undo", QKeySequence::Undo, false);
    QAction* redo = MakeAction("ActionRedo", "Redo", "Redo", QKeySequence(Qt::CTRL | Qt::Key_Y), true);
    QAction* bold = MakeAction("ActionBold", "Bold", "Bold", QKeySequence(Qt::CTRL | Qt::Key_B), true);
    QAction* italic = MakeAction("ActionItalic", "Italic", "Italic", QKeySequence(Qt::CTRL | Qt::Key_I), true);
    QAction* underline =
        MakeAction("ActionUnderline", "Underline", "Underline", QKeySequence(Qt::CTRL | Qt::Key_U), true);
    QAction* left = MakeAction("ActionLeft", "Align Left", "Align Left", {}, true);
    QAction* center = MakeAction("ActionCenter", "Align Center", "Align Center", {}, true);
    QAction* right = MakeAction("ActionRight", "Align Right", "Align Right", {}, true);
    QAction* justify = MakeAction("ActionJustify", "Justify", "Justify", {}, true);
    QAction* numbering = MakeAction("ActionNumbering", "Numbered List", "Numbered List", {}, true);
    QAction* bulleted = MakeAction("ActionBulleted", "Bulleted List", "Bulleted List", {}, true);
    // Tab and Shift+Tab reach these through the editor's key handling, where they
    // are consumed; as window shortcuts they would take Tab from every control.
    QAction* indentDec = MakeAction("ActionIndentDec", "Decrease Indentation", "Decrease Indentation", {}, true);
    QAction* indentInc = MakeAction("ActionIndentInc", "Increase Indentation", "Increase Indentation", {}, true);
    QAction* fore = MakeAction("ActionForeColor", "Text Foreground Color", "Text Foreground Color", {}, true);
    QAction* back = MakeAction("ActionBackColor", "Text Background Color", "Text Background Color", {}, true);
    QAction* hr = MakeAction("ActionHR", "Insert Horizontal Line", "Insert Horizontal Line", {}, true);
    QAction* clear =
        MakeAction("ActionRemoveFormatting", "Remove Formatting", "Remove Formatting from Selection", {}, true);
    QAction* source = MakeAction("ActionEditSource", "Edit Source", "Edit raw HTML source", {}, false);
    source->setCheckable(true);
    for (QAction* a : {bold, italic, underline, left, center, right, justify, numbering, bulleted})
        a->setCheckable(true);

    connect(save, &QAction::triggered, this, [this] { Save(); });
    connect(cancel, &QAction::triggered, this, &QWidget::close);
    connect(saveClose, &QAction::triggered, this, [this] {
        if (Action("ActionSave")->isEnabled() && !Save()) return;
        close();
    });
    connect(copy, &QAction::triggered, this, [this] { RawMode() ? raw_->copy() : visual_->copy(); });
    connect(cut, &QAction::triggered, this, [this] { RawMode() ? raw_->cut() : visual_->cut(); });
    connect(paste, &QAction::triggered, this, [this] { RawMode() ? raw_->paste() : visual_->paste(); });
    connect(plain, &QAction::triggered, this, [this] {
        if (RawMode())
            raw_->paste();
        else
            visual_->insertPlainText(QApplication::clipboard()->text());
    });
    connect(undo, &QAction::triggered, this, [this] { RawMode() ? raw_->undo() : visual_->undo(); });
    connect(redo, &QAction::triggered, visual_, &QTextEdit::redo);
    connect(bold, &QAction::triggered, this, [this] { Toggle("bold"); });
    connect(italic, &QAction::triggered, this, [this] { Toggle("italic"); });
    connect(underline, &QAction::triggered, this, [this] { Toggle("underline"); });
    connect(left, &QAction::triggered, this, [this] { Align(Qt::AlignLeft | Qt::AlignAbsolute); });
    connect(center, &QAction::triggered, this, [this] { Align(Qt::AlignHCenter); });
    connect(right, &QAction::triggered, this, [this] { Align(Qt::AlignRight | Qt::AlignAbsolute); });
    connect(justify, &QAction::triggered, this, [this] { Align(Qt::AlignJustify); });
    connect(numbering, &QAction::triggered, this, [this] { List(QTextListFormat::ListDecimal); });
    connect(bulleted, &QAction::triggered, this, [this] { List(QTextListFormat::ListDisc); });
    connect(indentDec, &QAction::triggered, this, [this] { Indent(-1); });
    connect(indentInc, &QAction::triggered, this, [this] { Indent(1); });
    connect(fore, &QAction::triggered, this, [this] { ChooseColour(false); });
    connect(back, &QAction::triggered, this, [this] { ChooseColour(true); });
    connect(hr, &QAction::triggered, this, [this] { visual_->textCursor().insertHtml(QStringLiteral("<hr />")); });
    connect(clear, &QAction::triggered, this, [this] {
        QTextCursor cursor = visual_->textCursor();
        cursor.setCharFormat(QTextCharFormat());
        visual_->setTextCursor(cursor);
    });
    connect(source, &QAction::triggered, this, &TEditorForm::SwitchMode);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions({save, saveClose});
    file->addSeparator();
    file->addAction(cancel);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addActions({undo, redo});
    edit->addSeparator();
    edit->addActions({cut, copy, paste, plain});
    edit->addSeparator();
    edit->addAction(source);
    QMenu* format = menuBar()->addMenu(QStringLiteral("F&ormat"));
    format->addActions({bold, italic, underline});
    format->addSeparator();
    format->addActions({left, center, right, justify});
    format->addSeparator();
    format->addActions({numbering, bulleted, indentDec, indentInc});
    format->addSeparator();
    format->addActions({fore, back, hr, clear});
    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->addAction(help);
    menuBar()->setObjectName("MainMenuEditor");

    QToolBar* main = addToolBar(QStringLiteral("Editor"));
    main->setObjectName("ToolBar2");
    main->addActions({save, cancel, copy, cut, paste, undo, redo, help});
    addToolBarBreak();
    formatBar_ = addToolBar(QStringLiteral("Formatting"));
    formatBar_->setObjectName("ToolBarWYSIWYG");
    fontBox_ = new QFontComboBox(formatBar_);
    fontBox_->setObjectName("RzFontComboBox");
    fontBox_->setAccessibleName(QStringLiteral("Font name"));
    fontBox_->setFontFilters(QFontComboBox::ScalableFonts);
    sizeBox_ = new QComboBox(formatBar_);
    sizeBox_->setObjectName("RzComboBoxFontSize");
    sizeBox_->setAccessibleName(QStringLiteral("Font size"));
    for (int size = 1; size <= 7; ++size) sizeBox_->addItem(QString::number(size));
    formatBar_->addWidget(fontBox_);
    formatBar_->addWidget(sizeBox_);
    formatBar_->addActions({back, fore, bold, italic, underline, left, center, right, justify, numbering, bulleted,
                            indentDec, indentInc, hr, clear});
    connect(fontBox_, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        if (updating_) return;
        QTextCharFormat format;
        format.setFontFamilies({font.family()});
        visual_->mergeCurrentCharFormat(format);
        visual_->setFocus();
    });
    connect(sizeBox_, qOverload<int>(&QComboBox::activated), this, &TEditorForm::ApplySize);

    visual_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(visual_, &QWidget::customContextMenuRequested, this, [=, this](const QPoint& at) {
        QMenu menu(this);
        menu.setObjectName("PopupMenuDHTMLEdit");
        menu.addActions({undo, redo});
        menu.addSeparator();
        menu.addActions({cut, copy, paste, plain});
        menu.exec(visual_->mapToGlobal(at));
    });
}

bool TEditorForm::RawMode() const { return stack_->currentWidget() == raw_; }

bool TEditorForm::Modified() const {
    return RawMode() ? raw_->document()->isModified() : visual_->document()->isModified();
}

void TEditorForm::SetStatus(const QString& text) { message_->setText(text); }

QString TEditorForm::StatusMessage() const { return message_->text(); }

void TEditorForm::ShowMode(bool raw) {
    stack_->setCurrentWidget(raw ? static_cast<QWidget*>(raw_) : visual_);
    formatBar_->setVisible(!raw);
    Action("ActionEditSource")->setChecked(raw);
    (raw ? static_cast<QWidget*>(raw_) : visual_)->setFocus();
    UpdateState();
}

void TEditorForm::OpenEditor(TZBDictionaryModule& module, int entry) {
    closing_ = false;
    if (isMinimized()) showNormal();
    if (isVisible()) {
        messages_.Show(TMessageKind::Information, "Editor", kAlreadyEditing);
        activateWindow();
        return;
    }
    setWindowFlag(Qt::WindowStaysOnTopHint, options_.StayOnTop);
    module_ = &module;
    entry_ = entry;
    entryOpen_ = true;

    const TPropertiesResourceView& look = module.IsCommentary() ? options_.CmtText : options_.BookText;
    const QFont font = PaneFont(look.MainFont, look.MainSize, QApplication::font());
    QPalette palette = visual_->palette();
    palette.setColor(QPalette::Base, ToQColor(look.BackgroundColor, QApplication::palette()));
    palette.setColor(QPalette::Text, ToQColor(look.TextColor, QApplication::palette()));
    for (QWidget* box : {static_cast<QWidget*>(visual_), static_cast<QWidget*>(raw_)}) {
        box->setPalette(palette);
        box->setFont(font);
    }
    visual_->document()->setDefaultFont(font);
    setWindowTitle(AnsiText(EditorCaption(module, entry, kjv_)));

    const QString text = AnsiText(EditableEntryText(module, entry));
    raw_->setPlainText(text);
    raw_->document()->setModified(false);
    bool raw = options_.RawHtml;
    SetStatus(raw ? QString::fromUtf8(kRawStatus) : QString());
    if (!raw) {
        visual_->setHtml(text);
        visual_->document()->setModified(false);
        const std::string written = EngineText(visual_->toHtml());
        if (VisualEditorLosesMarkup(EngineText(text), written)) {
            raw = true;
            SetStatus(QString::fromUtf8(kRawHtmlNotice));
        }
    } else {
        visual_->clear();
        visual_->document()->setModified(false);
    }
    openedVisual_ = !raw;
    // Text left unsaved when the program last had to close comes back, still to save.
    if (!draftFile_.empty()) {
        const std::optional<TEditorDraft> draft = ReadEditorDraft(draftFile_);
        if (draft && draft->ModuleFile == module.FileName() && draft->Entry == entry) {
            raw = draft->RawHtml;
            if (raw) {
                raw_->setPlainText(AnsiText(draft->Text));
                raw_->document()->setModified(true);
            } else {
                visual_->setHtml(AnsiText(draft->Text));
                visual_->document()->setModified(true);
            }
            SetStatus(QString::fromUtf8(kDraftRestored));
            std::remove(draftFile_.c_str());
        }
    }
    ShowMode(raw);
    show();
    raise();
    activateWindow();
}

void TEditorForm::InsertAtCaret(const std::string& text) {
    const QString screen = AnsiText(text);
    if (RawMode())
        raw_->insertPlainText(screen);
    else
        visual_->textCursor().insertHtml(screen);
}

QString TEditorForm::CurrentHtmlForSave() const { return RawMode() ? raw_->toPlainText() : visual_->toHtml(); }

bool TEditorForm::Save() {
    if (!module_) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool saved = false;
    std::string error;
    try {
        const std::string edited = EngineText(CurrentHtmlForSave());
        const std::string stored = StorageText(edited, !RawMode(), kjv_);
        TShownProgress shown(*progress_);
        saved = module_->IsCommentary() ? SaveEntry(*module_, stored, entry_, &kjv_, progress_)
                                        : SaveEntry(*module_, stored, entry_, kjv_, progress_);
        if (!saved) error = kUnableToSaveChanges;
    } catch (const std::exception& e) {
        error = e.what();
    }
    QApplication::restoreOverrideCursor();
    if (saved) {
        raw_->document()->setModified(false);
        visual_->document()->setModified(false);
        emit EntrySaved(module_, entry_);
    }
    emit SaveAttempted();
    if (!saved) messages_.Show(TMessageKind::Error, "Editor", error == kUnableToSaveChanges ? error : kUnableToSaveChanges + std::string("\n\n") + error);
    activateWindow();
    (RawMode() ? static_cast<QWidget*>(raw_) : visual_)->setFocus();
    UpdateState();
    return saved;
}

void TEditorForm::SwitchMode() {
    const bool modified = Modified();
    if (RawMode()) {
        visual_->setHtml(raw_->toPlainText());
        visual_->document()->setModified(modified);
        SetStatus({});
        ShowMode(false);
    } else {
        // The document's own HTML, body content only, as it would be saved.
        raw_->setPlainText(AnsiText(HtmlBodyContent(EngineText(visual_->toHtml()))));
        raw_->document()->setModified(modified);
        SetStatus(QString::fromUtf8(kRawStatus));
        ShowMode(true);
    }
}

bool TEditorForm::CloseQuery() {
    closing_ = true;
    if (!isVisible() || !Modified()) return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Editor"), QString::fromUtf8(kSaveQuestion),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName("EditorSaveQuestion");
    const int answer = messages_.Exec(box);
    if (answer == QMessageBox::Yes) return Save();
    if (answer == QMessageBox::No) {
        raw_->document()->setModified(false);
        visual_->document()->setModified(false);
        return true;
    }
    closing_ = false;
    return false;
}

bool TEditorForm::KeepDraftAndClose() {
    bool kept = true;
    if (isVisible() && Modified() && module_ && !draftFile_.empty()) {
        TEditorDraft draft{module_->FileName(), entry_, RawMode(), EngineText(CurrentHtmlForSave())};
        if (!RawMode()) draft.Text = HtmlBodyContent(draft.Text);
        try {
            WriteEditorDraft(draftFile_, draft);
        } catch (const std::exception&) {
            kept = false;
        }
    }
    if (kept) {
        raw_->document()->setModified(false);
        visual_->document()->setModified(false);
    }
    close();
    return kept;
}

void TEditorForm::closeEvent(QCloseEvent* event) {
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    entryOpen_ = false;
    event->accept();
}

bool TEditorForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
            QTextEdit* v = visual_;
            const bool overwrite = RawMode() ? !raw_->overwriteMode() : !v->overwriteMode();
            raw_->setOverwriteMode(overwrite);
            v->setOverwriteMode(overwrite);
            insertState_->setText(overwrite ? QStringLiteral("OVR") : QStringLiteral("INS"));
            return true;
        }
        if (watched == visual_ && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            Indent(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier) ? -1 : 1);
            return true;
        }
        if (key->key() == Qt::Key_CapsLock) capsLock_->setText(capsLock_->text().isEmpty() ? "CAPS" : "");
    }
    return QMainWindow::eventFilter(watched, event);
}

void TEditorForm::Toggle(const char* what) {
    const QTextCharFormat current = visual_->currentCharFormat();
    QTextCharFormat format;
    const std::string w = what;
    if (w == "bold") format.setFontWeight(current.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
    if (w == "italic") format.setFontItalic(!current.fontItalic());
    if (w == "underline") format.setFontUnderline(!current.fontUnderline());
    visual_->mergeCurrentCharFormat(format);
    UpdateState();
}

void TEditorForm::Align(Qt::Alignment alignment) {
    QTextCursor cursor = visual_->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    // The alignment already in effect, chosen again, goes back to none.
    if (format.hasProperty(QTextFormat::BlockAlignment) && horizontal == (alignment & Qt::AlignHorizontal_Mask))
        format.clearProperty(QTextFormat::BlockAlignment);
    else
        format.setAlignment(alignment);
    cursor.setBlockFormat(format);
    UpdateState();
}

void TEditorForm::List(int style) {
    QTextCursor cursor = visual_->textCursor();
    QTextList* list = cursor.currentList();
    if (list && list->format().style() == style) {
        // Toggle off: the blocks leave the list.
        for (int i = list->count() - 1; i >= 0; --i) list->remove(list->item(i));
        QTextBlockFormat block = cursor.blockFormat();
        block.setIndent(0);
        cursor.setBlockFormat(block);
    } else if (list) {
        QTextListFormat format = list->format();
        format.setStyle(static_cast<QTextListFormat::Style>(style));
        list->setFormat(format);
    } else {
        QTextListFormat format;
        format.setStyle(static_cast<QTextListFormat::Style>(style));
        cursor.createList(format);
    }
    UpdateState();
}

void TEditorForm::Indent(int delta) {
    QTextCursor cursor = visual_->textCursor();
    if (QTextList* list = cursor.currentList()) {
        QTextListFormat format = list->format();
        format.setIndent(std::max(1, format.indent() + delta));
        list->setFormat(format);
    } else {
        QTextBlockFormat format = cursor.blockFormat();
        format.setIndent(std::max(0, format.indent() + delta));
        cursor.setBlockFormat(format);
    }
}

void TEditorForm::ChooseColour(bool background) {
    const QTextCharFormat current = visual_->currentCharFormat();
    const QColor initial = background ? current.background().color() : current.foreground().color();
    const QColor chosen = QColorDialog::getColor(initial, this);
    if (!chosen.isValid()) return;
    QTextCharFormat format;
    if (background)
        format.setBackground(chosen);
    else
        format.setForeground(chosen);
    visual_->mergeCurrentCharFormat(format);
}

void TEditorForm::ApplySize(int index) {
    if (index < 0) return;
    QTextCharFormat format;
    format.setProperty(QTextFormat::FontSizeAdjustment, index + 1 - kFontSizeBase);
    format.clearProperty(QTextFormat::FontPointSize);
    QTextCursor cursor = visual_->textCursor();
    QTextCharFormat merged = cursor.charFormat();
    merged.clearProperty(QTextFormat::FontPointSize);
    merged.setProperty(QTextFormat::FontSizeAdjustment, index + 1 - kFontSizeBase);
    if (cursor.hasSelection())
        cursor.setCharFormat(merged);
    else
        visual_->setCurrentCharFormat(merged);
    visual_->setFocus();
}

void TEditorForm::UpdateState() {
    if (updating_) return;
    updating_ = true;
    const bool raw = RawMode();
    for (const auto& [name, action] : actions_)
        if (action->property("visualOnly").toBool()) action->setEnabled(!raw);
    fontBox_->setEnabled(!raw);
    sizeBox_->setEnabled(!raw);
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    const bool clipText = clip && clip->hasText() && !clip->text().isEmpty();
    Action("ActionSave")->setEnabled(entryOpen_ && Modified());
    if (raw) {
        const bool selected = raw_->textCursor().hasSelection();
        Action("ActionCopy")->setEnabled(selected);
        Action("ActionCut")->setEnabled(selected);
        Action("ActionPaste")->setEnabled(clipText);
        Action("ActionUndo")->setEnabled(raw_->document()->isUndoAvailable());
        Action("ActionRedo")->setEnabled(false);
    } else {
        const QTextCursor cursor = visual_->textCursor();
        const QTextCharFormat format = visual_->currentCharFormat();
        Action("ActionCopy")->setEnabled(cursor.hasSelection());
        Action("ActionCut")->setEnabled(cursor.hasSelection());
        Action("ActionPaste")->setEnabled(visual_->canPaste());
        Action("ActionUndo")->setEnabled(visual_->document()->isUndoAvailable());
        Action("ActionRedo")->setEnabled(visual_->document()->isRedoAvailable());
        Action("ActionBold")->setChecked(format.fontWeight() > QFont::Normal);
        Action("ActionItalic")->setChecked(format.fontItalic());
        Action("ActionUnderline")->setChecked(format.fontUnderline());
        const QTextBlockFormat block = cursor.blockFormat();
        const bool aligned = block.hasProperty(QTextFormat::BlockAlignment);
        const Qt::Alignment h = block.alignment() & Qt::AlignHorizontal_Mask;
        Action("ActionLeft")->setChecked(aligned && (h & Qt::AlignLeft));
        Action("ActionCenter")->setChecked(aligned && (h & Qt::AlignHCenter));
        Action("ActionRight")->setChecked(aligned && (h & Qt::AlignRight));
        Action("ActionJustify")->setChecked(aligned && (h & Qt::AlignJustify));
        const QTextList* list = cursor.currentList();
        Action("ActionNumbering")->setChecked(list && list->format().style() == QTextListFormat::ListDecimal);
        Action("ActionBulleted")->setChecked(list && list->format().style() == QTextListFormat::ListDisc);
        const QStringList families = format.fontFamilies().toStringList();
        if (!families.isEmpty()) fontBox_->setCurrentFont(QFont(families.front()));
        if (format.hasProperty(QTextFormat::FontSizeAdjustment) && !format.hasProperty(QTextFormat::FontPointSize)) {
            const int size = format.property(QTextFormat::FontSizeAdjustment).toInt() + kFontSizeBase;
            sizeBox_->setCurrentIndex(size >= 1 && size <= 7 ? size - 1 : -1);
        } else {
            sizeBox_->setCurrentIndex(-1);
        }
    }
    Action("ActionPasteAsPlainText")->setEnabled(clipText);
    updating_ = false;
}

}  // namespace kvx
