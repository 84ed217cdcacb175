// kvx bookmarks and kvx devotion: the bookmark menu and the day's reading as the
// program would offer them.
#include <ctime>
#include <iostream>

#include "library/bookmarks.h"
#include "library/devotions.h"
#include "library/module_library.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/parse_int.h"
#include "platform/user_folders.h"
#include "tools/kvx_cli.h"

namespace kvx::cli {
namespace {

TModuleLibrary& Loaded(const Args& args, TModuleLibrary& library) {
    const TInstallationLoad load = library.LoadInstallation({LibraryFolder(args) + "/", ""});
    if (!load.Loaded()) throw Exception(load.Message);
    return library;
}

int Bookmarks(const Args& args) {
    if (!args.positional.empty()) throw UsageError{};
    std::string path = args.Get("file");
    if (path.empty()) {
        const TSettingsLocation location = ResolveSettingsLocation(UserConfigFolder(), ProgramPath());
        if (!location.PerUser) throw Exception("No per-user configuration folder could be found; name the settings file with --file.");
        path = location.SettingsFile;
    }
    TSettings settings;
    InitSettingsDefaults(settings, nullptr);
    LoadSettings(settings, TProfileFile::Load(path));
    TModuleLibrary library;
    Loaded(args, library);
    for (int slot : kBookmarkMenuOrder) {
        const TBookmarkCommand go = GoBookmarkCommand(settings, slot, library);
        std::cout << AnsiToUtf8(go.Caption) << (go.Enabled ? "" : " (disabled)") << "\n";
    }
    return 0;
}

int Devotion(const Args& args) {
    if (!args.positional.empty()) throw UsageError{};
    TModuleLibrary library;
    Loaded(args, library);
    const std::vector<std::string>& lines = library.DevotionIndex().Items();
    if (lines.empty()) {
        std::cerr << "The library has no devotional index (devotion.dys).\n";
        return 1;
    }
    if (args.Has("days")) {
        const std::optional<int> month = ParseDigits(args.Get("days"));
        if (!month || *month < 1 || *month > 12) throw UsageError{"--days takes a month from 1 to 12"};
        for (const std::string& day : DevotionDays(lines, *month)) std::cout << day << "\n";
        return 0;
    }
    int month = 0, day = 0;
    if (args.Has("date")) {
        const std::string date = args.Get("date");
        const size_t dash = date.find('-');
        const std::optional<int> m = ParseDigits(date.substr(0, dash));
        const std::optional<int> d = dash == std::string::npos ? std::nullopt : ParseDigits(date.substr(dash + 1));
        if (!m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) throw UsageError{"--date takes MM-DD"};
        month = *m;
        day = *d;
    } else {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        month = local.tm_mon + 1;
        day = local.tm_mday;
    }
    const TZBBibleModule* kjv = library.KJVBible();
    const TDevotionReading reading = FindDevotion(lines, month, day, args.Has("evening"), kjv ? kjv->VerseCount() : 0);
    std::cout << "key: " << reading.Key << "\n";
    if (!reading.Found) {
        std::cerr << reading.Message << "\n";
        return 1;
    }
    std::cout << "line: " << reading.Line << "\n"
              << "verse: " << reading.Verse << " " << AnsiToUtf8(kjv->VerseReference(reading.Verse)) << "\n"
              << "anchor: " << reading.Anchor << "\n";
    const TZBCommentaryModule* sme = library.CommentariesByAbbreviation().Lookup(kDevotionalCommentary);
    if (sme && reading.Verse - 1 < sme->EntryCount())
        std::cout << "commentary: " << kDevotionalCommentary << " entry " << reading.Verse - 1 << "\n";
    else
        std::cout << "commentary: none\n";
    return 0;
}

const Registrar bookmarks{{"bookmarks", "kvx bookmarks [--file SETTINGS] [--library DIR]", {"file", "library"}, Bookmarks}};
const Registrar devotion{{"devotion", "kvx devotion [--library DIR] [--date MM-DD] [--evening] [--days MONTH]",
                          {"library", "date", "days"}, Devotion}};

}  // namespace
}  // namespace kvx::cli
