// The view tests' recording main window and picture folder.
#include "tests/views/view_fixtures.h"

#include <filesystem>

#include "platform/exception.h"
#include "tests/support/fixtures.h"

namespace kvx::test {

namespace {

std::string Name(const TZBDictionaryModule& module) { return module.Abbreviation(); }

}  // namespace

std::string ArtefactFolder() {
    const std::string folder = std::string(KVX_ARTEFACT_DIR) + "/";
    std::filesystem::create_directories(folder);
    return folder;
}

void TRecordingHost::ShowBibleVerse(int verse, bool selectLabel) {
    Calls.push_back(Format("verse %d %s", verse, selectLabel ? "select" : "-"));
}

void TRecordingHost::ShowModuleInformation(const TZBBibleModule& bible) { Calls.push_back("info " + bible.Abbreviation()); }

void TRecordingHost::ShowCommentaryEntry(int index, int entry) { Calls.push_back(Format("commentary %d %d", index, entry)); }

void TRecordingHost::ShowBookEntry(TZBDictionaryModule& book, int entry, int highlightVerse) {
    Calls.push_back(Format("book %s %d %d", Name(book).c_str(), entry, highlightVerse));
}

void TRecordingHost::ShowBookReferences(const TBookReferences& references) {
    std::string entries;
    for (uint16_t e : references.Entries) entries += (entries.empty() ? "" : ",") + std::to_string(e);
    Calls.push_back(Format("references %s %d %s", Name(*references.Book).c_str(), references.Verse, entries.c_str()));
    LastReferences = references;
}

void TRecordingHost::ShowVerseList(const std::string& title, TZBBibleModule* bible, const TVerseList& verses) {
    Calls.push_back(Format("list %s %s %zu", title.c_str(), bible ? bible->Abbreviation().c_str() : "-", verses.size()));
    LastVerseList = verses;
}

void TRecordingHost::SearchBible(const std::string& text, const TZBBibleModule* bible) {
    Calls.push_back("search " + text + " " + (bible ? bible->Abbreviation() : "-"));
}

void TRecordingHost::EditUserCommentary(int index, int entry) { Calls.push_back(Format("edit %d %d", index, entry)); }

std::vector<std::string> TRecordingHost::Requests() const {
    std::vector<std::string> requests;
    for (const std::string& call : Calls)
        if (call != "panel" && call.rfind("status ", 0) != 0) requests.push_back(call);
    return requests;
}

}  // namespace kvx::test
