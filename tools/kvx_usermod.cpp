// kvx usermod: the user-module operations from the command line, as the program's
// menus and editor run them: create, add, rename, delete and save entries, rename
// the module, and show an entry in the editor's typed form.
#include <iostream>
#include <iterator>

#include "modules/user_module.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "refs/verse_links.h"
#include "tools/kvx_cli.h"
#include "tools/kvx_resource.h"

namespace kvx::cli {
namespace {

// The KJV reads references and names a commentary's verses, as in the program.
std::unique_ptr<TZBBibleModule> Kjv(const Args& args) {
    Args withKjv = args;
    if (!withKjv.Has("bible")) withKjv.options["bible"] = "KJV";
    return OpenBible(withKjv);
}

std::unique_ptr<TZBDictionaryModule> OpenUserModule(const std::string& fileName) {
    return OpenResourceModule(fileName);
}

// Command-line text (UTF-8) as stored text; characters beyond Windows-1252 become
// numeric references.
std::string Stored(const std::string& utf8) { return Utf8ToAnsi(utf8, true); }

// After a change: how many entries (a commentary: comments) the module holds.
int Done(bool ok, const TZBDictionaryModule& module) {
    if (!ok) throw Exception(kUnableToSaveChanges);
    int count = module.EntryCount();
    if (module.IsCommentary()) count = static_cast<int>(module.EntryTitles().size());
    std::cout << "entries: " << count << "\n";
    return 0;
}

void Need(const Args& args, size_t count) {
    if (args.positional.size() != count) throw UsageError{};
}

int UserMod(const Args& args) {
    if (args.positional.empty()) throw UsageError{};
    const std::string& what = args.positional[0];
    if (what == "create") {
        Need(args, 4);
        if (args.Has("commentary") == args.Has("book")) throw UsageError{"give --commentary or --book"};
        auto bible = Kjv(args);
        const bool commentary = args.Has("commentary");
        const std::string title = Stored(args.positional[1]);
        const std::string abbreviation = args.positional[2];
        const std::string& folder = args.positional[3];
        const bool ok = commentary ? CreateUserCommentary(title, abbreviation, folder, *bible)
                                   : CreateUserBook(title, abbreviation, folder, *bible);
        const std::string path = ResourceModuleFileName(folder, abbreviation, commentary);
        if (!ok)
            throw Exception(Format("Cannot create %s: a file of that name exists or the folder cannot be written.",
                                   path.c_str()));
        std::cout << path << "\n";
        return 0;
    }
    if (args.positional.size() < 2) throw UsageError{};
    auto module = OpenUserModule(args.positional[1]);
    if (what == "add") {
        Need(args, 3);
        auto bible = Kjv(args);
        return Done(AddEntry(*module, Stored(args.positional[2]), *bible), *module);
    }
    if (what == "rename") {
        Need(args, 4);
        auto bible = Kjv(args);
        const int entry = EntryOfKey(*module, args.positional[2], args);
        return Done(RenameEntry(*module, entry, Stored(args.positional[3]), *bible), *module);
    }
    if (what == "delete") {
        Need(args, 3);
        auto bible = Kjv(args);
        const int entry = EntryOfKey(*module, args.positional[2], args);
        return Done(DeleteEntry(*module, entry, *bible), *module);
    }
    if (what == "save") {
        Need(args, 3);
        auto bible = Kjv(args);
        const int entry = EntryOfKey(*module, args.positional[2], args);
        std::string text = args.Has("text") ? args.Get("text")
                                            : std::string(std::istreambuf_iterator<char>(std::cin), {});
        text = Stored(text);
        if (args.Has("typed") && !text.empty()) text = EditableToVerseLinks(text, *bible);
        if (module->IsCommentary()) return Done(SaveEntry(*module, text, entry, bible.get()), *module);
        return Done(SaveEntry(*module, text, entry, *bible), *module);
    }
    if (what == "name") {
        Need(args, 4);
        const bool ok = SetNameAndAbbreviation(*module, Stored(args.positional[2]), args.positional[3]);
        if (!ok) throw Exception(kUnableToSaveChanges);
        std::cout << module->FileName() << "\n";
        return 0;
    }
    if (what == "editable") {
        Need(args, 3);
        const int entry = EntryOfKey(*module, args.positional[2], args);
        std::string text;
        if (!module->IsCommentary() || static_cast<const TZBCommentaryModule&>(*module).EntryHasText(entry))
            text = module->GetEntryText(entry);
        // Out of the program: UTF-8 with Unix line ends, ending in one.
        std::string shown = ReplaceAll(VerseLinksToEditable(text), "\r\n", "\n");
        if (!shown.empty() && shown.back() != '\n') shown += '\n';
        std::cout << AnsiToUtf8(shown);
        return 0;
    }
    throw UsageError{"unknown usermod command '" + what + "'"};
}

Registrar usermodCommand(
    {"usermod",
     "usermod create --commentary|--book TITLE ABBREV FOLDER | add FILE TITLE | rename FILE KEY TITLE | "
     "delete FILE KEY | save FILE KEY [--typed] [--text TEXT] | name FILE TITLE ABBREV | editable FILE KEY "
     "[--bible B]",
     {"bible", "library", "text"},
     UserMod});

}  // namespace
}  // namespace kvx::cli
