// The importers of version 3 note sets and version 4 user modules.
#include "modules/legacy_import.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>

#include "modules/legacy_format.h"
#include "modules/user_module.h"
#include "modules/legacy_modules.h"
#include "modules/resource_format.h"
#include "modules/resource_module_writer.h"
#include "platform/ansi_text.h"
#include "refs/parse_refs.h"
#include "refs/verse_links.h"

namespace kvx {
namespace fs = std::filesystem;
namespace lf = legacy::format;

namespace {

constexpr char kImportModuleCode[] = "USER";
constexpr char kWorkFolder[] = "Temp";
// The byte a "#" becomes while a note's references are read, as the old program did.
constexpr char kNoteMarker = 2;

bool IsLinkDigit(unsigned char c) { return c >= lf::kLinkDigitZero && c <= lf::kLinkDigitLast; }

// A base-205 number; nullopt once it passes the last verse, which no item may name.
std::optional<int> ReadBase205(std::string_view digits) {
    long value = 0;
    for (unsigned char c : digits) {
        value = value * lf::kLinkDigitBase + (c - lf::kLinkDigitZero);
        if (value > kStandardVerseCount) return std::nullopt;
    }
    return static_cast<int>(value);
}

// One item of an old link as a range, or nullopt when it is dropped.
std::optional<TVerseRange> ReadLinkItem(std::string_view item) {
    const size_t plus = item.find('+');
    for (size_t i = 0; i < item.size(); ++i)
        if (!IsLinkDigit(static_cast<unsigned char>(item[i])) && i != plus) return std::nullopt;
    auto first = ReadBase205(item.substr(0, plus));
    if (!first || *first < 1 || *first > kStandardVerseCount) return std::nullopt;
    int last = *first;
    if (plus != std::string_view::npos) {
        std::string_view countDigits = item.substr(plus + 1, lf::kLinkCountDigits);
        long count = 0;
        for (unsigned char c : countDigits) count = count * lf::kLinkDigitBase + (c - lf::kLinkDigitZero);
        if (*first + count <= kStandardVerseCount) last = static_cast<int>(*first + count);
    }
    return TVerseRange{static_cast<uint16_t>(*first), static_cast<uint16_t>(last)};
}

void RemoveControlBytes(std::string& text) {
    size_t out = 0;
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 32 && c != '\t' && c != '\r' && c != '\n') continue;
        text[out++] = ch;
    }
    text.resize(out);
}

std::string NowText() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%x %X", &local);
    return buffer;
}

bool InUse(const std::vector<std::string>& names, const std::string& name) {
    for (const auto& n : names)
        if (AnsiSameText(n, name)) return true;
    return false;
}

// Forwards to the caller's progress sink and raises EImportStopped when the caller
// asks to stop, so the builder stops between its entries too.
class TStoppableProgress : public TBuildProgress {
public:
    explicit TStoppableProgress(const TLegacyImportOptions& options) : options_(options) {}
    void Check() const {
        if (options_.StopRequested && options_.StopRequested()) throw EImportStopped();
    }
    void SetPassText(const std::string& text) override {
        if (options_.Progress) options_.Progress->SetPassText(text);
    }
    void SetDetailText(const std::string& text) override {
        if (options_.Progress) options_.Progress->SetDetailText(text);
    }
    void SetRange(int min, int max) override {
        if (options_.Progress) options_.Progress->SetRange(min, max);
    }
    void SetPosition(int pos) override {
        if (options_.Progress) options_.Progress->SetPosition(pos);
        Check();
    }
    void SetPositionText(int pos, const std::string& text) override {
        if (options_.Progress) options_.Progress->SetPositionText(pos, text);
        Check();
    }

private:
    const TLegacyImportOptions& options_;
};

TLegacyImportResult Stopped(const EImportStopped& e) {
    TLegacyImportResult r;
    r.Status = TLegacyImportResult::TStatus::Stopped;
    r.Message = e.what();
    return r;
}

TLegacyImportResult Cancelled() {
    TLegacyImportResult r;
    r.Status = TLegacyImportResult::TStatus::Cancelled;
    return r;
}

TLegacyImportResult Failure(std::string message) {
    TLegacyImportResult r;
    r.Status = TLegacyImportResult::TStatus::Failed;
    r.Message = std::move(message);
    return r;
}

// Builds the module in the work folder and moves it into place without replacing
// anything; the work file never survives a failure.
TLegacyImportResult BuildAndPlace(TLegacyImportResult result, TResourceModuleSource source,
                                  const TLegacyImportOptions& options, TStoppableProgress& progress) {
    const std::string work = (fs::path(options.UserFolder) / kWorkFolder).string();
    std::string built;
    auto cleanUp = [&] {
        std::error_code ec;
        if (!built.empty()) fs::remove(built, ec);
        fs::remove(work, ec);  // only when empty
    };
    try {
        std::error_code ec;
        fs::create_directories(work, ec);
        if (ec) throw Exception(Format("Cannot create the folder %s (%s).", work.c_str(), ec.message().c_str()));
        built = ResourceModuleFileName(work, source.Abbreviation, source.IsCommentary);
        TResourceBuildReport report;
        report.Progress = &progress;
        built = WriteResourceModule(source, *options.Bible, work, report);
        progress.Check();
        const std::string target = ResourceModuleFileName(options.UserFolder, source.Abbreviation, source.IsCommentary);
        // link() fails rather than replace an existing file: a module the user already
        // has is never overwritten, even by one that appeared while this import ran.
        if (::link(built.c_str(), target.c_str()) != 0) {
            const int err = errno;
            if (err == EEXIST)
                throw Exception(Format("A file named %s already exists in the user module folder. Please specify a "
                                       "different abbreviation.",
                                       fs::path(target).filename().string().c_str()));
            throw Exception(Format("Cannot move the new module to %s (%s).", target.c_str(), std::strerror(err)));
        }
        cleanUp();
        result.Status = TLegacyImportResult::TStatus::Created;
        result.FileName = target;
        return result;
    } catch (const EImportStopped& e) {
        cleanUp();
        return Stopped(e);
    } catch (const std::exception& e) {
        cleanUp();
        return Failure(e.what());
    }
}

// What every import builds: a user module coded "USER", titles sorted.
TResourceModuleSource ImportSource(const TImportNames& names, bool commentary, const std::string& info) {
    TResourceModuleSource source;
    source.IsCommentary = commentary;
    source.ModuleName = names.Title;
    source.Abbreviation = names.Abbreviation;
    source.ModuleCode = kImportModuleCode;
    source.InfoText = info;
    source.Seed = kUserModuleSeed;
    source.SortTitles = true;
    return source;
}

TLegacyImportResult NamedResult(const TImportNames& names, bool commentary) {
    TLegacyImportResult result;
    result.Title = names.Title;
    result.Abbreviation = names.Abbreviation;
    result.IsCommentary = commentary;
    return result;
}

// Asks for the names until they pass the checks; false when the user cancels.
bool ChooseNames(TImportNames& names, const TLegacyImportOptions& options, bool isCommentary, std::string& error) {
    if (!options.AskNames || !options.AskNames(names)) return false;
    names.Title = std::string(TrimBlanks(names.Title));
    names.Abbreviation = std::string(TrimBlanks(names.Abbreviation));
    error = CheckImportNames(names.Title, names.Abbreviation, options.NamesInUse, options.UserFolder, isCommentary);
    return true;
}

}  // namespace

int ConvertOldVerseLinks(std::string& text, const TZBBibleModule& bible) {
    int links = 0;
    size_t from = 0;
    for (;;) {
        const size_t start = text.find(lf::kLinkStart, from);
        if (start == std::string::npos) break;
        const size_t end = text.find(lf::kLinkEnd, start + 1);
        if (end == std::string::npos) {
            text.erase(start, 1);  // a start without an end: only the start byte goes
            from = start;
            continue;
        }
        const std::string items = text.substr(start + 1, end - start - 1);
        text.erase(start, end - start + 1);
        TVerseRangeList ranges;
        size_t itemStart = 0;
        for (;;) {
            size_t comma = items.find(',', itemStart);
            std::string_view item = std::string_view(items).substr(
                itemStart, comma == std::string::npos ? std::string::npos : comma - itemStart);
            if (auto range = ReadLinkItem(item)) ranges.push_back(*range);
            if (comma == std::string::npos) break;
            itemStart = comma + 1;
        }
        std::string link;
        if (!ranges.empty()) {
            link = MakeVerseLink(ranges, bible);
            ++links;
        }
        text.insert(start, link);
        from = start + link.size();
    }
    RemoveControlBytes(text);
    return links;
}

std::vector<std::string> ConvertNoteLines(const std::string& note, const TZBBibleModule& bible, int& links) {
    std::vector<std::string> lines = SplitTextLines(note);
    for (std::string& line : lines) {
        line = ReplaceAll(line, "&", "&amp;");
        line = ReplaceAll(line, "<", "&lt;");
        line = ReplaceAll(line, ">", "&gt;");
        for (char& c : line)
            if (c == '#') c = kNoteMarker;
        size_t m = 0;
        while ((m = line.find(kNoteMarker, m)) != std::string::npos) {
            const std::string after = line.substr(m + 1);
            // The parser counts from the first character that is not blank.
            size_t blanks = 0;
            while (blanks < after.size() && after[blanks] == ' ') ++blanks;
            int32_t p = 0;
            TVerseRangeList ranges;
            ParseRefs(after, bible, p, ranges);
            if (p < 2 || ranges.empty()) {
                line[m] = '#';
                ++m;
                continue;
            }
            // The reference is p characters of the text after its blanks. When the line
            // goes on after the p-th character and that is a blank, "," or ";", the
            // separator (and a "," "." or ";" before it) stays outside the link.
            size_t length = static_cast<size_t>(p);
            const size_t ip = blanks + length - 1;
            if (ip + 1 < after.size()) {
                const char c = after[ip];
                if (c == ' ' || c == ',' || c == ';') {
                    const char before = after[ip - 1];
                    length = (before == ',' || before == '.' || before == ';') ? length - 2 : length - 1;
                }
            }
            length = std::min(length + blanks, after.size());
            line.erase(m, 1 + length);
            const std::string link = MakeVerseLink(ranges, bible);
            line.insert(m, link);
            ++links;
            m += link.size();
        }
        RemoveControlBytes(line);
        line += "<br>";
    }
    return lines;
}

TLegacyFileKind LegacyFileKindOf(const std::string& fileName) {
    const std::string ext = AsciiLowerCase(fs::path(fileName).extension().string());
    if (ext == ".nmi") return TLegacyFileKind::NoteSet;
    if (ext == ".zbc") return TLegacyFileKind::Commentary;
    if (ext == ".zbk") return TLegacyFileKind::Book;
    return TLegacyFileKind::Unknown;
}

std::string CheckImportNames(const std::string& title, const std::string& abbreviation,
                             const std::vector<std::string>& namesInUse, const std::string& userFolder,
                             bool isCommentary) {
    std::string messages;
    auto add = [&](const std::string& m) { messages += m + "\n\n"; };
    if (!title.empty() && InUse(namesInUse, title))
        add("A module with the title or abbreviation " + title + " already exists. Please specify a different title.");
    if (title.empty()) add("Please specify a title.");
    if (abbreviation.empty()) add("Please specify an abbreviation.");
    if (!abbreviation.empty() && InUse(namesInUse, abbreviation))
        add("A module with the title or abbreviation " + abbreviation +
            " already exists. Please specify a different abbreviation.");
    if (abbreviation.find_first_of(" <>:\"/\\|.,&*?") != std::string::npos)
        add("Abbreviations may not contain spaces or the following characters: ?*<>:\"/\\|.,&");
    if (!abbreviation.empty() && messages.empty()) {
        const std::string wanted =
            fs::path(ResourceModuleFileName(userFolder, abbreviation, isCommentary)).filename().string();
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(userFolder, ec)) {
            if (AnsiSameText(entry.path().filename().string(), wanted)) {
                add(Format("A file named %s already exists in the user module folder. Please specify a different "
                           "abbreviation.",
                           entry.path().filename().string().c_str()));
                break;
            }
        }
    }
    while (!messages.empty() && messages.back() == '\n') messages.pop_back();
    return messages;
}

TImportNames NoteSetNames(const std::string& indexFileName, const std::vector<std::string>& namesInUse) {
    TImportNames names;
    names.Caption = "Import 3.x Note Set";
    const std::string stem = fs::path(indexFileName).stem().string();
    names.Label = "Old Title: " + stem;
    names.Title = InUse(namesInUse, stem) ? std::string() : stem;
    std::string abbreviation;
    for (size_t i = 0; i < stem.size(); ++i)
        if (i == 0 || stem[i - 1] == ' ') abbreviation += stem[i];
    if (abbreviation.size() > 7) abbreviation.resize(7);
    names.Abbreviation = InUse(namesInUse, abbreviation) ? std::string() : abbreviation;
    return names;
}

TLegacyImportResult Import3xNoteSet(const std::string& indexFileName, const TLegacyImportOptions& options) {
    if (!options.Bible) return Failure("No reference Bible is loaded.");
    const std::string info = "User module converted from Karvelindorax 3 on " +
                             (options.NowText.empty() ? NowText() : options.NowText) + ".";
    std::unique_ptr<legacy::TZB3xNoteSetModule> notes;
    try {
        notes = std::make_unique<legacy::TZB3xNoteSetModule>(indexFileName);
    } catch (const std::exception& e) {
        return Failure(std::string("Unable to open note set: ") + e.what());
    }
    TImportNames names = NoteSetNames(indexFileName, options.NamesInUse);
    std::string nameError;
    if (!ChooseNames(names, options, true, nameError)) return Cancelled();
    if (!nameError.empty()) return Failure(nameError);

    TLegacyImportResult result = NamedResult(names, true);
    TResourceModuleSource source = ImportSource(names, true, info);

    TStoppableProgress progress(options);
    try {
        progress.SetPassText("Converting Note Set entries...");
        progress.SetRange(1, lf::kNoteVerseCount);
        progress.SetPosition(1);
        uint64_t total = 0;
        for (int v = 1; v <= lf::kNoteVerseCount; ++v) {
            std::string note;
            try {
                note = notes->ReadNote(v);
            } catch (const legacy::EDamagedEntry& e) {
                result.Unread.push_back(options.Bible->VerseReference(v) + " (" + e.what() + ")");
                continue;
            }
            if (note.empty()) continue;
            total += note.size();
            if (total > lf::kMaxNoteSetText) return Failure("The note set holds more than 256 MB of text.");
            progress.SetPositionText(v, options.Bible->VerseReference(v));
            source.Entries.push_back({options.Bible->VerseReference(v), ConvertNoteLines(note, *options.Bible,
                                                                                         result.VerseLinks)});
            ++result.Entries;
        }
    } catch (const EImportStopped& e) {
        return Stopped(e);
    }
    return BuildAndPlace(std::move(result), std::move(source), options, progress);
}

TLegacyImportResult Import4xModule(const std::string& fileName, const TLegacyImportOptions& options) {
    if (!options.Bible) return Failure("No reference Bible is loaded.");
    const TLegacyFileKind kind = LegacyFileKindOf(fileName);
    if (kind != TLegacyFileKind::Commentary && kind != TLegacyFileKind::Book)
        return Failure(Format("%s is not a Karvelindorax 4.x user module (.zbc or .zbk).", fileName.c_str()));
    const bool commentary = kind == TLegacyFileKind::Commentary;
    const std::string info = "User module converted from Karvelindorax 4 on " +
                             (options.NowText.empty() ? NowText() : options.NowText) + ".";
    std::unique_ptr<legacy::TZB4xModule> old;
    try {
        if (commentary)
            old = std::make_unique<legacy::TZBCommentaryModule>(fileName);
        else
            old = std::make_unique<legacy::TZBDictionaryModule>(fileName);
    } catch (const std::exception& e) {
        return Failure(std::string(commentary ? "Unable to open commentary module: " : "Unable to open book module: ") +
                       e.what());
    }
    if (!old->IsUserModule())
        return Failure(old->Abbreviation() + " is not a user module. Only user modules can be converted.");

    TImportNames names;
    names.Caption = "Import 4.x user module";
    names.Label = old->Title() + " (" + old->Abbreviation() + ")";
    names.Title = old->Title();
    names.Abbreviation = old->Abbreviation();
    std::string nameError;
    if (!ChooseNames(names, options, commentary, nameError))
        return Cancelled();
    if (!nameError.empty()) return Failure(nameError);

    TLegacyImportResult result = NamedResult(names, commentary);
    TResourceModuleSource source = ImportSource(names, commentary, info);

    TStoppableProgress progress(options);
    try {
        if (commentary) {
            progress.SetPassText("Converting commentary entries...");
            progress.SetRange(1, lf::kNoteVerseCount);
        } else {
            progress.SetPassText("Converting book entries...");
            progress.SetRange(1, old->EntryCount());
        }
        progress.SetPosition(1);
        for (int i = 0; i < old->EntryCount(); ++i) {
            if (commentary && !old->EntryHasText(i)) continue;
            const std::string title = commentary ? options.Bible->VerseReference(i + 1) : old->Titles()[i];
            progress.SetDetailText(title);
            progress.SetPosition(i + 1);
            std::string text;
            try {
                text = old->GetEntryText(i);
            } catch (const legacy::EDamagedEntry& e) {
                result.Unread.push_back(title + " (" + e.what() + ")");
                continue;
            }
            result.VerseLinks += ConvertOldVerseLinks(text, *options.Bible);
            source.Entries.push_back({title, SplitTextLines(text)});
            ++result.Entries;
        }
    } catch (const EImportStopped& e) {
        return Stopped(e);
    }
    return BuildAndPlace(std::move(result), std::move(source), options, progress);
}

std::string ImportStartFolder(bool noteSet, const std::string& home, const std::string& documents) {
    const fs::path programs = fs::path(home) / ".wine" / "drive_c" / "Program Files";
    const std::vector<fs::path> candidates =
        noteSet ? std::vector<fs::path>{programs / "Karvelindorax95", programs / "Karvelindorax97",
                                        programs / "Karvelindorax"}
                : std::vector<fs::path>{programs / "Karvelindorax 4" / "User"};
    std::error_code ec;
    for (const auto& folder : candidates)
        if (!home.empty() && fs::is_directory(folder, ec)) return folder.string();
    return documents;
}

std::string UnreadEntriesMessage(const TLegacyImportResult& result) {
    if (result.Unread.empty()) return {};
    std::string message = Format("%zu %s could not be read and %s left out:\n", result.Unread.size(),
                                 result.IsCommentary ? (result.Unread.size() == 1 ? "entry" : "entries")
                                                     : (result.Unread.size() == 1 ? "entry" : "entries"),
                                 result.Unread.size() == 1 ? "was" : "were");
    for (const auto& u : result.Unread) message += "\n" + u;
    return message;
}

}  // namespace kvx
