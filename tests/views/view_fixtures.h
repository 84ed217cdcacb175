// Fixtures of the view tests: the small test library (tests/library/view_library.h), a
// main window stand-in that records what the panes ask of it, and where pictures go.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QPalette>

#include "tests/library/view_library.h"
#include "platform/qt/desktop_services.h"
#include "platform/qt/message_service.h"
#include "render/display_options.h"
#include "views/view_host.h"

class QTextBrowser;

namespace kvx::test {

// Where the tests leave the pictures they take.
std::string ArtefactFolder();

// A desktop's dark theme, its colours as a common dark theme has them.
QPalette DarkPalette();

// The application's palette replaced for the life of the object, as when the user
// changes the desktop's theme while the program runs.
class TDesktopPalette {
public:
    explicit TDesktopPalette(const QPalette& palette);
    ~TDesktopPalette();
    TDesktopPalette(const TDesktopPalette&) = delete;
    TDesktopPalette& operator=(const TDesktopPalette&) = delete;

private:
    QPalette previous_;
};

// Every run of text the viewer draws with less than minRatio contrast against the
// background it is drawn on (its own highlight, a table cell's colour or the viewer's
// base colour), one line each: the text, its colours and the ratio.
std::vector<std::string> UnreadableRuns(const QTextBrowser& text, double minRatio = kReadableContrast);

// A desktop that records what it is asked to open ("open URL" in the host's calls)
// and answers with Opens.
class THostDesktop : public TDesktop {
public:
    explicit THostDesktop(std::vector<std::string>& calls) : calls_(calls) {}
    bool OpenUrl(const std::string& url) override {
        calls_.push_back("open " + url);
        return Opens;
    }
    bool Opens = true;

private:
    std::vector<std::string>& calls_;
};

// A main window that records every request of the panes, one line each:
// "panel", "verse V select|-", "bible I", "info ABBREV", "commentary I E",
// "book ABBREV E V", "references ABBREV V E1,E2,...", "edit I E", "tag V", "word W",
// "resword W", "list TITLE ABBREV COUNT" (the verses in LastVerseList), "search TEXT
// ABBREV", "follow LINK", "open URL", "status TEXT".
class TRecordingHost : public TViewHost {
public:
    TMessageService& Messages() override { return Scripted; }
    void ShowStatus(const std::string& text) override { Calls.push_back("status " + text); }
    void ShowBiblePanel() override { Calls.push_back("panel"); }
    void ShowBibleVerse(int verse, bool selectLabel) override;
    void ShowBible(int index) override { Calls.push_back("bible " + std::to_string(index)); }
    void ShowModuleInformation(const TZBBibleModule& bible) override;
    void ShowCommentaryEntry(int index, int entry) override;
    void ShowBookEntry(TZBDictionaryModule& book, int entry, int highlightVerse) override;
    void ShowBookReferences(const TBookReferences& references) override;
    void EditUserCommentary(int index, int entry) override;
    void VerseTagDoubleClicked(int verse) override { Calls.push_back("tag " + std::to_string(verse)); }
    void BibleWordDoubleClicked(const std::string& word) override { Calls.push_back("word " + word); }
    void ResourceWordDoubleClicked(const std::string& word) override { Calls.push_back("resword " + word); }
    TZBBibleModule* CurrentBible() override { return Bible; }
    void ShowVerseList(const std::string& title, TZBBibleModule* bible, const TVerseList& verses,
                       const TZBSearchKeysData& query) override;
    void SearchBible(const std::string& text, const TZBBibleModule* bible) override;
    void FollowResourceLink(const std::string& link) override { Calls.push_back("follow " + link); }
    TDesktop* Desktop() override { return &HostDesktop; }

    // The calls other than "panel" and "status", which most tests do not look at.
    std::vector<std::string> Requests() const;

    TScriptedMessageService Scripted;
    std::vector<std::string> Calls;
    TBookReferences LastReferences;
    TVerseList LastVerseList;
    // What CurrentBible answers.
    TZBBibleModule* Bible = nullptr;
    THostDesktop HostDesktop{Calls};
};

}  // namespace kvx::test
