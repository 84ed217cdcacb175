// Fixtures of the view tests: the small test library (tests/library/view_library.h), a
// main window stand-in that records what the panes ask of it, and where pictures go.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/library/view_library.h"
#include "platform/qt/message_service.h"
#include "views/view_host.h"

namespace kvx::test {

// Where the tests leave the pictures they take.
std::string ArtefactFolder();

// A main window that records every request of the panes, one line each:
// "panel", "verse V select|-", "bible I", "info ABBREV", "commentary I E",
// "book ABBREV E V", "references ABBREV V E1,E2,...", "edit I E", "tag V", "word W",
// "status TEXT".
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

    // The calls other than "panel" and "status", which most tests do not look at.
    std::vector<std::string> Requests() const;

    TScriptedMessageService Scripted;
    std::vector<std::string> Calls;
    TBookReferences LastReferences;
};

}  // namespace kvx::test
