// Writers of the old note set and user module files for the import tests, field by
// field at their literal offsets. They deliberately do not use the readers' layout
// header, so that a wrong offset in one cannot hide behind the same offset in the other.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kvx::test {

// A note set NAME.NMI / NAME.NMD in dir with the given notes (verse number to
// text); returns the index file's path. dataName overrides the data file's name.
std::string WriteNoteSet(const std::string& dir, const std::string& name, const std::map<int, std::string>& notes,
                         const std::string& dataName = {});
// The index of raw offsets (verse v at (v-1)*4) and the data bytes as given.
std::string NoteIndexBytes(const std::map<int, int32_t>& offsets);

// A version 4 user module.
struct TOldModule {
    bool Commentary = false;
    std::string Title = "My Old Notes";
    std::string Abbreviation = "MON";
    uint8_t UserFlag = 1;
    // Entry texts; nullopt: no text (offset -1).
    std::vector<std::optional<std::string>> Entries;
    // A book's titles, one per entry; written one per line.
    std::vector<std::string> Titles;
};
// The file's bytes.
std::string OldModuleBytes(const TOldModule& module);
std::string WriteOldModule(const std::string& path, const TOldModule& module);

// The literal header of an empty version 4 user book titled "Old" (abbreviation
// "OLD"), written out byte by byte, followed by its 4-byte empty titles block.
std::string LiteralEmptyOldBook();

// An old verse link: byte 5, items, byte 8; each item a verse number and an
// optional count of further verses, written in base 205.
std::string OldVerseLink(const std::vector<std::pair<int, int>>& items);
std::string Base205(int value);

// Byte positions of the version 4 header for tests that damage one field.
constexpr size_t kOldEntryCountAt = 62;
constexpr size_t kOldTitlesAt = 66;
constexpr size_t kOldTableAt = 70;

}  // namespace kvx::test
