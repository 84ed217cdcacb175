// Old note sets, old user modules and old verse links from anywhere. The first byte
// chooses: 0 a version 4 commentary, 1 a version 4 book, 2 a text for the old link
// conversion, 3 a note set whose first 64 bytes give 16 offsets (verses 1-8 and
// 31095-31102) and whose rest is the data file.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_support.h"
#include "modules/legacy_import.h"
#include "modules/legacy_modules.h"
#include "platform/exception.h"

namespace {

void ReadAll(const kvx::legacy::TZB4xModule& module) {
    for (int e = -1; e <= module.EntryCount(); ++e) {
        try {
            std::string text = module.GetEntryText(e);
            kvx::ConvertOldVerseLinks(text, kvx::fuzz::StandardBible());
        } catch (const kvx::Exception&) {
        }
        (void)module.EntryHasText(e);
    }
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kvx;
    if (size < 1) return 0;
    const uint8_t choice = data[0] % 4;
    ++data;
    --size;
    try {
        switch (choice) {
            case 0: {
                legacy::TZBCommentaryModule module(fuzz::ScratchFile(data, size, ".zbc"));
                ReadAll(module);
                break;
            }
            case 1: {
                legacy::TZBDictionaryModule module(fuzz::ScratchFile(data, size, ".zbk"));
                (void)module.Titles();
                ReadAll(module);
                break;
            }
            case 2: {
                std::string text(reinterpret_cast<const char*>(data), size);
                ConvertOldVerseLinks(text, fuzz::StandardBible());
                int links = 0;
                (void)ConvertNoteLines(text, fuzz::StandardBible(), links);
                break;
            }
            default: {
                static const std::string dir = [] {
                    auto d = std::filesystem::temp_directory_path() / ("legacy-fuzz-" + std::to_string(::getpid()));
                    std::filesystem::create_directories(d);
                    return d.string();
                }();
                std::string index(124408, '\xFF');
                const size_t given = std::min<size_t>(size, 64);
                for (size_t i = 0; i < given; ++i) {
                    const size_t slot = i / 4 < 8 ? i / 4 : 31102 - 16 + i / 4;
                    index[slot * 4 + i % 4] = static_cast<char>(data[i]);
                }
                WriteFile(dir + "/n.NMI", reinterpret_cast<const uint8_t*>(index.data()), index.size());
                WriteFile(dir + "/n.NMD", data + given, size - given);
                legacy::TZB3xNoteSetModule notes(dir + "/n.NMI");
                for (int v : {1, 2, 3, 4, 5, 6, 7, 8, 31095, 31102}) {
                    try {
                        int links = 0;
                        (void)ConvertNoteLines(notes.ReadNote(v), fuzz::StandardBible(), links);
                    } catch (const Exception&) {
                    }
                }
                break;
            }
        }
    } catch (const Exception&) {
    }
    return 0;
}
