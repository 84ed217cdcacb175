// TFrameResourceView: the pane that shows one entry of a book, dictionary or
// commentary (or any other resource text) as a page with a title box, verse links,
// Greek and Hebrew fonts and highlighted search words. It follows the links of
// resource text, shows verse previews and lexicon articles as pop-ups, steps through
// the highlighted words with "+" and "-", and offers the commands every pane has on
// its text. The commentary and book panes each embed one and set what is theirs:
// the subtitle, the module shown, the search words and the callbacks.
//
// The page is built by render/resource_page.h; what a click does is decided by
// library/resource_links.h. This class shows and forwards.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/boolean_array.h"
#include "engine/search_keys.h"
#include "library/module_library.h"
#include "render/display_options.h"
#include "render/resource_page.h"

class QUrl;

namespace kvx {

class THoverPopup;
class THtmlView;
class TPaneTextCommands;
class TViewHost;

class TFrameResourceView : public QWidget {
    Q_OBJECT
public:
    // Verse previews come up this soon after the pointer rests on a link.
    static constexpr int kPopupDelayMs = 50;

    // Called for a "cen:" link with the entry it names (checked against the titles
    // of ShownModule when one is set).
    using TEntryLinkCallback = std::function<void(int entry)>;
    // The link under the pointer, its target frame (always empty here), the selected
    // text and the clicked word, Windows-1252.
    using TRightClick = std::function<void(const std::string& link, const std::string& target,
                                           const std::string& selectedText, const std::string& word)>;
    using TCommand = std::function<void()>;

    explicit TFrameResourceView(QWidget* parent = nullptr);
    ~TFrameResourceView() override;

    // Where links, messages and the status bar go; links need one.
    void SetHost(TViewHost* host);
    // The KJV (verse links, referenced verses), the Strong's lexicons ("h:" and "g:")
    // and the Strong's-links Bible ("stgsrch:") come from the library.
    void SetLibrary(const TModuleLibrary& library);
    // The owner's text look ("Book Text" or "Cmt Text"): font, size, text, background
    // and link colours. Applies to the next page shown.
    void ApplyDisplay(const TPropertiesResourceView& display);

    // What the owner sets before a display.
    void SetSubtitle(const std::string& html) { subtitle_ = html; }
    const std::string& Subtitle() const { return subtitle_; }
    void SetSearchKeys(const TZBSearchKeysData& keys) { searchKeys_ = keys; }
    const TZBSearchKeysData& SearchKeys() const { return searchKeys_; }
    void SetPreviewWithKJV(bool on) { previewWithKJV_ = on; }
    bool PreviewWithKJV() const { return previewWithKJV_; }
    // The module whose entry is shown; set after each display (history reads it).
    void SetShownModule(const TZBDictionaryModule* module) { shownModule_ = module; }
    const TZBDictionaryModule* ShownModule() const { return shownModule_; }
    void SetEntryLinkCallback(TEntryLinkCallback callback) { entryLink_ = std::move(callback); }
    void SetOnRightClick(TRightClick callback) { onRightClick_ = std::move(callback); }
    // Where the owner's context menu goes: beside the pointer of the right click, or
    // under the caret (else the top of the text) when the menu key asked for it.
    QPoint MenuPosition() const { return menuPosition_; }
    // The book pane's Edit Entry ("editd:" links) and the commentary pane's Edit
    // Commentary ("editc:" links).
    void SetEditCommands(TCommand editEntry, TCommand editComment);
    // The find window's caption and what makes the owner's panel visible first.
    void SetFindCaption(const QString& caption, std::function<void()> revealPanel);

    // Builds the page of the entry's HTML (Windows-1252) under the title and shows it,
    // scrolled to the highlight verse (0: none; kNoHighlightVerse: neither highlight
    // nor scrolling) or else to the first search word. A page that cannot be built
    // leaves "Loading..." and raises.
    void ShowEntry(const std::string& html, const std::string& title, int highlightEnd, int highlightVerse);
    // The same with the text of a module's entry; an entry the reader cannot read shows
    // the reader's message instead, and the pane stays usable.
    void ShowModuleEntry(const TZBDictionaryModule& module, int entry, const std::string& title, int highlightEnd,
                         int highlightVerse);
    void Clear();

    const std::string& Title() const { return title_; }
    bool HighlightAnchorPlaced() const { return page_.HighlightAnchorPlaced; }
    // Every verse a verse link of the entry covers (KJV numbering).
    const TBooleanArray& ReferencedVerses() const { return page_.ReferencedVerses; }
    TVerseList GetReferencedVerses() const { return ReferencedVerseList(page_.ReferencedVerses); }
    bool HasVerseLinks() const { return page_.ReferencedVerses.CountSet() > 0; }

    // The next or previous highlighted word, round from the last to the first.
    void GotoSearchKey(bool forward);
    int SearchKeyIndex() const { return searchKeyIndex_; }
    int SearchKeyCount() const { return page_.SearchKeyCount; }
    // Scrolls the anchor (named without regard to case) to the top; false when the
    // page has no such anchor.
    bool ScrollToAnchor(const QString& name);

    // Following a link, and its pop-up text (empty for none).
    void FollowLink(const QString& href);
    QString PopupText(const QString& href) const;
    THoverPopup* Popup() const { return popup_; }

    // The commands of every pane on its text.
    TPaneTextCommands& Commands() const { return *commands_; }
    void CopyHtmlSource();

    THtmlView* Viewer() const { return view_; }
    // The page as the viewer got it.
    const QString& Source() const { return source_; }
    int ScrollPosition() const;
    void SetScrollPosition(int position);

signals:
    // A new page is shown.
    void PageShown();

protected:
    // A new desktop palette: the page's colours were worked out on the old one, so the
    // entry is shown again.
    void changeEvent(QEvent* event) override;

private:
    void LoadPage(const QString& html);
    void IndexAnchors();
    int DocumentY(int position) const;
    void OnLinkHovered(const QUrl& url);
    void OnRightClicked(const QPoint& pos);
    void OnMenuKey();
    void OnDoubleClicked();

    THtmlView* view_;
    THoverPopup* popup_;
    TPaneTextCommands* commands_;
    TViewHost* host_ = nullptr;
    const TModuleLibrary* library_ = nullptr;
    TPropertiesResourceView display_;

    std::string subtitle_;
    TZBSearchKeysData searchKeys_;
    bool previewWithKJV_ = false;
    const TZBDictionaryModule* shownModule_ = nullptr;
    TEntryLinkCallback entryLink_;
    TRightClick onRightClick_;
    TCommand editEntry_;
    TCommand editComment_;

    std::string title_;
    // The entry shown last, as ShowEntry had it, for showing it again.
    std::string shownHtml_;
    int shownHighlightEnd_ = 0;
    int shownHighlightVerse_ = 0;
    TResourcePage page_;
    QString source_;
    // Each anchor of the page (name lowered): where its text starts and ends.
    std::unordered_map<std::string, std::pair<int, int>> anchors_;
    int searchKeyIndex_ = -1;
    QPoint menuPosition_;
};

}  // namespace kvx
