// User modules: creating them, the entry operations, the rebuild with its one-step
// swap, and renaming the module.
#include "modules/user_module.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>

#include "engine/module_hash.h"
#include "engine/module_output.h"
#include "engine/parse_words.h"
#include "modules/resource_format.h"
#include "platform/exception.h"
#include "platform/file_util.h"

namespace kvx {

namespace rf = resource_format;

namespace {

constexpr char kUserModuleCode[] = "USERMOD";
constexpr char kWorkFolder[] = "Temp";

std::function<void(const char*)>& StepHook() {
    static std::function<void(const char*)> hook;
    return hook;
}

void Step(const char* name) {
    if (StepHook()) StepHook()(name);
}

// The locale's short date and long time, as the information text carries them.
std::string NowText() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%x %X", &local);
    return buffer;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Makes a rename or link in the folder survive a power cut.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Moves from to to unless to exists; the check and the move are one step.
bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef SYS_renameat2
    constexpr unsigned kNoReplace = 1;  // RENAME_NOREPLACE
    if (::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), kNoReplace) == 0) return true;
    if (errno != ENOSYS && errno != EINVAL) return false;
#endif
    // File systems without the flag: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

// A rebuild starts with an empty work folder: files a crashed rebuild left behind
// are removed.
bool PrepareWorkFolder(const std::string& workFolder) {
    std::error_code ec;
    std::filesystem::create_directories(workFolder, ec);
    if (!std::filesystem::is_directory(workFolder, ec)) return false;
    for (const auto& item : std::filesystem::directory_iterator(workFolder, ec))
        if (item.is_regular_file(ec)) std::filesystem::remove(item.path(), ec);
    return true;
}

void RemoveWorkFolderIfEmpty(const std::string& workFolder) {
    std::error_code ec;
    if (std::filesystem::is_empty(workFolder, ec)) std::filesystem::remove(workFolder, ec);
}

// Whether the file is a complete module of the expected kind.
bool OpensAs(const std::string& path, bool isCommentary) {
    try {
        TZBDictionaryModule check(path);
        return check.IsCommentary() == isCommentary && !check.ReadOnly();
    } catch (const std::exception&) {
        return false;
    }
}

// The new file written into the work folder, flushed, and opened once to check it:
// its path, or empty (and nothing left behind) when any of that failed.
std::string WriteChecked(const std::string& workFolder, const std::string& abbreviation, bool isCommentary,
                         const std::string& bytes) {
    const std::string built = ResourceModuleFileName(workFolder, abbreviation, isCommentary);
    try {
        WriteFileAtomically(built, bytes);
    } catch (const std::exception&) {
        RemoveWorkFolderIfEmpty(workFolder);
        return {};
    }
    Step("built");
    if (!OpensAs(built, isCommentary)) {
        ::unlink(built.c_str());
        RemoveWorkFolderIfEmpty(workFolder);
        return {};
    }
    Step("checked");
    return built;
}

bool CreateUserModule(bool commentary, const std::string& title, const std::string& abbreviation,
                      const std::string& folder, const TZBBibleModule& bible) {
    try {
        TResourceModuleSource source;
        source.IsCommentary = commentary;
        source.ModuleName = title;
        source.Abbreviation = abbreviation;
        source.ModuleCode = kUserModuleCode;
        source.InfoText = "User editable module created " + NowText() + ".";
        source.Seed = kUserModuleSeed;
        source.SortTitles = true;
        const std::string path = ResourceModuleFileName(folder, abbreviation, commentary);
        if (FileExists(path)) return false;
        const std::string workFolder = FolderOf(path) + "/" + kWorkFolder;
        if (!PrepareWorkFolder(workFolder)) return false;
        const std::string built = WriteResourceModule(source, bible, workFolder);
        const bool placed = OpensAs(built, commentary) && MoveWithoutReplacing(built, path);
        ::unlink(built.c_str());
        RemoveWorkFolderIfEmpty(workFolder);
        if (placed) SyncFolder(FolderOf(path));
        return placed;
    } catch (const std::exception&) {
        return false;
    }
}

void CheckWritable(const TZBDictionaryModule& module) {
    if (module.ReadOnly()) throw Exception("Attempt to alter read-only module");
}

void CheckEntry(const TZBDictionaryModule& module, int entry) {
    if (module.EntryCount() == 0 || entry < 0 || entry >= module.EntryCount())
        throw Exception("Entry index out of range");
}

void ShowRebuilding(TBuildProgress* progress, const TZBDictionaryModule& module) {
    if (!progress) return;
    progress->SetPassText("Rebuilding entries...");
    progress->SetDetailText("");
    progress->SetRange(0, module.EntryCount() - 1);
}

bool EntryHasStoredText(const TZBDictionaryModule& module, int entry) {
    if (module.IsCommentary()) return static_cast<const TZBCommentaryModule&>(module).EntryHasText(entry);
    return !module.GetEntryText(entry).empty();
}

// The stored text of an entry; a commentary's empty verse reads as empty, not as
// its "No ... text" line.
std::string StoredText(const TZBDictionaryModule& module, int entry) {
    if (module.IsCommentary()) {
        const auto* commentary = dynamic_cast<const TZBCommentaryModule*>(&module);
        if (commentary && !commentary->EntryHasText(entry)) return {};
        if (commentary) return commentary->GetEntryText(entry);
    }
    return module.TZBDictionaryModule::GetEntryText(entry);
}

TResourceEntrySource EntryOf(const std::string& title, const std::string& text) {
    if (text.empty()) return {title, std::nullopt};
    return {title, SplitTextLines(text)};
}

}  // namespace

std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

void SetUserModuleStepHook(std::function<void(const char* step)> hook) { StepHook() = std::move(hook); }

bool CreateUserBook(const std::string& title, const std::string& abbreviation, const std::string& folder,
                    const TZBBibleModule& bible) {
    return CreateUserModule(false, title, abbreviation, folder, bible);
}

bool CreateUserCommentary(const std::string& title, const std::string& abbreviation, const std::string& folder,
                          const TZBBibleModule& bible) {
    return CreateUserModule(true, title, abbreviation, folder, bible);
}

TResourceEntryList UserModuleEntries(const TZBDictionaryModule& module, const TZBBibleModule* bible,
                                     TBuildProgress* progress) {
    TResourceEntryList entries;
    const int count = module.EntryCount();
    if (module.IsCommentary()) {
        if (!bible) throw Exception("Commentary module update requires Bible object");
        for (int e = 0; e < count; ++e) {
            if (!EntryHasStoredText(module, e)) continue;
            if (progress) progress->SetPosition(e);
            entries.push_back(EntryOf(bible->VerseReference(e + 1), StoredText(module, e)));
        }
        return entries;
    }
    entries.reserve(static_cast<size_t>(count));
    for (int e = 0; e < count; ++e) {
        if (progress) progress->SetPosition(e);
        entries.push_back(EntryOf(module.EntryTitles()[static_cast<size_t>(e)], StoredText(module, e)));
    }
    return entries;
}

bool AddEntry(TZBDictionaryModule& module, const std::string& title, const TZBBibleModule& bible,
              TBuildProgress* progress) {
    CheckWritable(module);
    if (module.IsCommentary()) throw Exception("New entry explicitly created for Commentary module");
    TResourceEntryList entries{{title, std::nullopt}};
    TResourceEntryList existing = UserModuleEntries(module, &bible, nullptr);
    entries.insert(entries.end(), std::make_move_iterator(existing.begin()), std::make_move_iterator(existing.end()));
    return Rebuild(module, entries, &bible, progress);
}

bool DeleteEntry(TZBDictionaryModule& module, int entry, const TZBBibleModule& bible, TBuildProgress* progress) {
    CheckWritable(module);
    if (module.IsCommentary()) throw Exception("Wrong DeleteEntry called for Commentary module");
    CheckEntry(module, entry);
    ShowRebuilding(progress, module);
    TResourceEntryList entries = UserModuleEntries(module, &bible, progress);
    entries.erase(entries.begin() + entry);
    return Rebuild(module, entries, &bible, progress);
}

bool RenameEntry(TZBDictionaryModule& module, int entry, const std::string& title, const TZBBibleModule& bible,
                 TBuildProgress* progress) {
    CheckWritable(module);
    if (module.IsCommentary()) throw Exception("RenameEntry called for Commentary module");
    CheckEntry(module, entry);
    ShowRebuilding(progress, module);
    TResourceEntryList entries = UserModuleEntries(module, &bible, progress);
    entries[static_cast<size_t>(entry)].Title = title;
    return Rebuild(module, entries, &bible, progress);
}

namespace {

TResourceModuleSource UserModuleSource(const TZBDictionaryModule& module, const std::string& infoText) {
    TResourceModuleSource source;
    source.IsCommentary = module.IsCommentary();
    source.ModuleName = module.ModuleName();
    source.Abbreviation = module.Abbreviation();
    source.ModuleCode = module.ModuleCode();
    source.InfoText = infoText;
    source.Seed = kUserModuleSeed;
    source.SortTitles = true;
    return source;
}

std::string UserModuleInfoText() { return "User module last edited " + NowText() + "."; }

// The new file checked and renamed over the module's; the reader follows it.
bool SwapIn(TZBDictionaryModule& module, const std::string& bytes) {
    const std::string fileName = module.FileName();
    const std::string workFolder = FolderOf(fileName) + "/" + kWorkFolder;
    if (!PrepareWorkFolder(workFolder)) return false;
    const std::string built = WriteChecked(workFolder, module.Abbreviation(), module.IsCommentary(), bytes);
    if (built.empty()) return false;
    // One rename replaces the module: the old file stays mapped until the reader
    // lets it go, and nothing is ever without a module under the module's name.
    if (::rename(built.c_str(), fileName.c_str()) != 0) {
        ::unlink(built.c_str());
        RemoveWorkFolderIfEmpty(workFolder);
        return false;
    }
    Step("replaced");
    SyncFolder(FolderOf(fileName));
    Step("synced");
    RemoveWorkFolderIfEmpty(workFolder);
    try {
        module.Reopen(fileName);
    } catch (const std::exception&) {
        return false;
    }
    Step("reopened");
    return true;
}

}  // namespace

bool Rebuild(TZBDictionaryModule& module, const TResourceEntryList& entries, const TZBBibleModule* bible,
             TBuildProgress* progress) {
    // A book's references are parsed against the Bible too; without one there is
    // nothing to parse them with.
    if (!bible) throw Exception("Commentary module update requires Bible object");
    TResourceModuleSource source = UserModuleSource(module, UserModuleInfoText());
    source.Entries = entries;
    const std::string workFolder = FolderOf(module.FileName()) + "/" + kWorkFolder;
    if (!PrepareWorkFolder(workFolder)) return false;
    // Malformed stored links and too many entries raise from the build, before
    // anything is written.
    TResourceSlotList slots = PlaceResourceEntries(source, *bible, {.Progress = progress});
    const TResourceIndex index = IndexResourceEntries(slots, source.IsCommentary, *bible, {.Progress = progress});
    return SwapIn(module, LayOutResourceModule(source, slots, index, {.Progress = progress}));
}

namespace {

bool IsBlankText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

std::string JoinedLines(const std::string& text) {
    std::string joined;
    for (const std::string& line : SplitTextLines(text)) {
        joined += line;
        joined += "\r\n";
    }
    return joined;
}

void InsertSorted(TEntryIndexArray& list, uint16_t entry) {
    auto at = std::lower_bound(list.begin(), list.end(), entry);
    if (at == list.end() || *at != entry) list.insert(at, entry);
}

void Remove(TEntryIndexArray& list, uint16_t entry) {
    auto at = std::lower_bound(list.begin(), list.end(), entry);
    if (at != list.end() && *at == entry) list.erase(at);
}

}  // namespace

std::string ChangedEntryBytes(TZBDictionaryModule& module, int entry, const std::string& text,
                              const TZBBibleModule& bible, const std::string& infoText, TBuildProgress* progress) {
    const bool commentary = module.IsCommentary();
    const int count = module.EntryCount();
    const uint16_t changed = static_cast<uint16_t>(entry);
    const std::string file = ReadWholeFile(module.FileName());
    if (file.size() < rf::kHeaderSize) throw Exception(Format("Module file is corrupt (%s).", module.FileName().c_str()));
    const uint32_t arrayAt = ReadU32(reinterpret_cast<const uint8_t*>(file.data()) + rf::kEntryArrayOffset);
    if (static_cast<uint64_t>(arrayAt) + static_cast<uint64_t>(count) * rf::kEntryRecordSize > file.size())
        throw Exception(Format("Module file is corrupt (%s).", module.FileName().c_str()));

    // The other entries keep their stored streams; the changed one is laid out anew.
    TResourceSlotList slots(static_cast<size_t>(count));
    const std::string newText = JoinedLines(text);
    for (int e = 0; e < count; ++e) {
        TResourceSlot& slot = slots[static_cast<size_t>(e)];
        if (progress) progress->SetPosition(e);
        const TBlockDescriptor d = TBlockDescriptor::DecodeFrom(reinterpret_cast<const uint8_t*>(file.data()) + arrayAt +
                                                                static_cast<size_t>(e) * rf::kEntryRecordSize);
        if (e == entry) {
            slot.Text = newText;
            slot.Filled = !commentary || !IsBlankText(newText);
            if (commentary && !slot.Filled) slot.Text.clear();
        } else if (d.Offset != 0) {
            if (static_cast<uint64_t>(d.Offset) + d.StoredLength > file.size())
                throw Exception(Format("Module file is corrupt (%s).", module.FileName().c_str()));
            slot.Compressed = file.substr(d.Offset, d.StoredLength);
            slot.CompressedLength = d.UncompressedLength;
            slot.Filled = true;
        } else {
            slot.Filled = !commentary;
        }
        if (slot.Filled)
            slot.Title = commentary ? bible.VerseReference(e + 1) : module.EntryTitles()[static_cast<size_t>(e)];
    }

    // The index: the changed entry taken out of every list and put back where its
    // new text (and a book's title) puts it.
    TResourceIndex index;
    TVerseIndexLists linked(kStandardVerseCount);
    std::set<std::string> newWords;
    TResourceSlot& slot = slots[static_cast<size_t>(entry)];
    if (slot.Filled) {
        std::string messages;
        ParseVerseLinks(slot.Text, bible, changed, messages, linked);
        std::vector<std::string> words;
        TZBParsedStringLocations locations;
        ParseWords(slot.Text, ResourceWordDelimiters, words, locations, true, false);
        newWords.insert(words.begin(), words.end());
        if (!commentary) {
            ParseWords(slot.Title, ResourceWordDelimiters, words, locations, false, false);
            newWords.insert(words.begin(), words.end());
        }
    }
    for (int v = 0; v < kStandardVerseCount; ++v) {
        TEntryIndexArray& list = index.Verses[static_cast<size_t>(v)];
        list = module.GetVerseEntries(v);
        Remove(list, changed);
        if (!linked[static_cast<size_t>(v)].empty()) InsertSorted(list, changed);
    }
    const TZBWordIndex& old = module.WordList();
    auto fresh = newWords.begin();
    auto addFresh = [&](const std::string& word) {
        index.Words.push_back(word);
        index.WordEntries.push_back({changed});
    };
    for (size_t i = 0; i < old.Size(); ++i) {
        const std::string& word = old.Words()[i];
        while (fresh != newWords.end() && *fresh < word) addFresh(*fresh++);
        TEntryIndexArray list;
        const TPostingList& postings = old.Postings(i);
        list.reserve(postings.Count + 1);
        for (uint32_t k = 0; k < postings.Count; ++k)
            if (postings[k] != changed && postings[k] < count) list.push_back(postings[k]);
        if (fresh != newWords.end() && *fresh == word) {
            InsertSorted(list, changed);
            ++fresh;
        }
        if (list.empty()) continue;
        index.Words.push_back(word);
        index.WordEntries.push_back(std::move(list));
    }
    while (fresh != newWords.end()) addFresh(*fresh++);

    const TResourceModuleSource source = UserModuleSource(module, infoText);
    return LayOutResourceModule(source, slots, index, {.Progress = progress});
}

// Saving one entry keeps every entry number, so the other entries' stored streams
// and index lists are taken over instead of being built again. They are read
// first all the same: a damaged entry elsewhere stops the save with the reader's
// message before anything is written.
bool SaveChangedEntry(TZBDictionaryModule& module, const std::string& text, int entry, const TZBBibleModule& bible,
                      TBuildProgress* progress) {
    ShowRebuilding(progress, module);
    for (int e = 0; e < module.EntryCount(); ++e)
        if (e != entry && EntryHasStoredText(module, e)) (void)StoredText(module, e);
    const std::string workFolder = FolderOf(module.FileName()) + "/" + kWorkFolder;
    if (!PrepareWorkFolder(workFolder)) return false;
    return SwapIn(module, ChangedEntryBytes(module, entry, text, bible, UserModuleInfoText(), progress));
}

bool SaveEntry(TZBDictionaryModule& module, const std::string& text, int entry, const TZBBibleModule& bible,
               TBuildProgress* progress) {
    CheckWritable(module);
    if (module.IsCommentary()) throw Exception("Wrong SaveEntry method called for Commentary module");
    CheckEntry(module, entry);
    return SaveChangedEntry(module, text, entry, bible, progress);
}

bool SaveEntry(TZBDictionaryModule& module, const std::string& text, int entry, const TZBBibleModule* bible,
               TBuildProgress* progress) {
    CheckWritable(module);
    if (!module.IsCommentary()) throw Exception("Wrong SaveEntry method called for Book module");
    CheckEntry(module, entry);
    if (!bible) throw Exception("Commentary module update requires Bible object");
    return SaveChangedEntry(module, text, entry, *bible, progress);
}

bool SetNameAndAbbreviation(TZBDictionaryModule& module, const std::string& title, const std::string& abbreviation) {
    if (title == module.ModuleName() && abbreviation == module.Abbreviation()) return true;
    if (module.Origin() != TModuleOrigin::User) return false;
    const std::string shortAbbreviation = abbreviation.substr(0, rf::kAbbreviationMax);
    if (shortAbbreviation.empty() || shortAbbreviation.find_first_of("/\\") != std::string::npos) return false;

    const std::string fileName = module.FileName();
    const std::string folder = FolderOf(fileName);
    const std::string newName = ResourceModuleFileName(folder, shortAbbreviation, module.IsCommentary());
    const std::string workFolder = folder + "/" + kWorkFolder;
    if (!PrepareWorkFolder(workFolder)) return false;

    std::string bytes;
    try {
        bytes = ReadWholeFile(fileName);
    } catch (const std::exception&) {
        return false;
    }
    if (bytes.size() < rf::kHeaderSize) return false;
    auto* h = reinterpret_cast<uint8_t*>(bytes.data());
    std::memset(h + rf::kModuleName, 0, rf::kModuleNameMax + 1);
    std::memset(h + rf::kAbbreviation, 0, rf::kAbbreviationMax + 1);
    SetShortString(h + rf::kModuleName, title.substr(0, rf::kModuleNameMax));
    SetShortString(h + rf::kAbbreviation, shortAbbreviation);
    SetU32(h + rf::kHash, SeededAdler32(kUserModuleSeed, h, rf::kHashed));

    const std::string built = WriteChecked(workFolder, shortAbbreviation, module.IsCommentary(), bytes);
    if (built.empty()) return false;
    if (newName != fileName) {
        // The old file moves first, without replacing anything of the new name; a
        // crash before the renamed copy follows leaves the old module under the new
        // file name, which still opens as one module.
        if (!MoveWithoutReplacing(fileName, newName)) {
            ::unlink(built.c_str());
            RemoveWorkFolderIfEmpty(workFolder);
            return false;
        }
        Step("moved");
    }
    if (::rename(built.c_str(), newName.c_str()) != 0) {
        if (newName != fileName) ::rename(newName.c_str(), fileName.c_str());
        ::unlink(built.c_str());
        RemoveWorkFolderIfEmpty(workFolder);
        return false;
    }
    Step("replaced");
    SyncFolder(folder);
    Step("synced");
    RemoveWorkFolderIfEmpty(workFolder);
    try {
        module.Reopen(newName);
    } catch (const std::exception&) {
        return false;
    }
    Step("reopened");
    return true;
}

}  // namespace kvx
