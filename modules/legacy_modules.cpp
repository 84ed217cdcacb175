// Readers of the version 3 note sets and version 4 user modules.
#include "modules/legacy_modules.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "modules/legacy_format.h"
#include "modules/user_module.h"
#include "platform/ansi_text.h"
#include "platform/file_util.h"

namespace kvx::legacy {
namespace fs = std::filesystem;
using namespace format;

namespace {

int32_t ReadI32(const uint8_t* p) { return static_cast<int32_t>(ReadU32(p)); }

// Delphi's Trim: everything up to and including the blank goes at both ends.
std::string TrimControls(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return std::string(s.substr(b, e - b));
}

// A ShortString of at most `max` characters at `offset`; a length byte above the
// field counts as the field's width.
std::string ShortString(const uint8_t* header, size_t offset, size_t max) {
    size_t n = std::min<size_t>(header[offset], max);
    return std::string(reinterpret_cast<const char*>(header + offset + 1), n);
}

}  // namespace

std::string InflateLegacyBlock(const uint8_t* data, size_t length, size_t cap, const char* what) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw EDamagedEntry(Format("The %s cannot be read: insufficient memory.", what));
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(length);
    std::string out;
    char chunk[16384];
    int code = Z_OK;
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        code = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
        if (out.size() > cap) {
            inflateEnd(&z);
            throw EDamagedEntry(Format("The %s inflates to more than %zu MB.", what, cap >> 20));
        }
        if (code == Z_STREAM_END) break;
        if (code != Z_OK) {
            // Z_BUF_ERROR here means the input ended before the stream did.
            std::string reason = z.msg ? z.msg : (code == Z_BUF_ERROR ? "the stream is cut short" : "data error");
            inflateEnd(&z);
            throw EDamagedEntry(Format("The %s is damaged (%s).", what, reason.c_str()));
        }
    }
    inflateEnd(&z);
    return out;
}

// ---- version 3 ----

std::string FindNoteDataFile(const std::string& indexFileName) {
    if (indexFileName.size() < 4) return {};
    std::string exact = indexFileName.substr(0, indexFileName.size() - 4) + kNoteDataExtension;
    if (FileExists(exact)) return exact;
    fs::path wanted(exact);
    fs::path folder = wanted.parent_path().empty() ? fs::path(".") : wanted.parent_path();
    std::error_code ec;
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && AnsiSameText(entry.path().filename().string(), wanted.filename().string()))
            found.push_back(entry.path());
    }
    if (found.empty()) return {};
    std::sort(found.begin(), found.end());  // several spellings: the same one every time
    return (wanted.parent_path().empty() ? found.front().filename() : found.front()).string();
}

TZB3xNoteSetModule::TZB3xNoteSetModule(const std::string& indexFileName) : indexFileName_(indexFileName) {
    if (!FileExists(indexFileName)) throw ECreateError(Format("%s not found", indexFileName.c_str()));
    dataFileName_ = FindNoteDataFile(indexFileName);
    if (dataFileName_.empty()) {
        std::string expected = indexFileName.size() >= 4
                                   ? indexFileName.substr(0, indexFileName.size() - 4) + kNoteDataExtension
                                   : indexFileName + kNoteDataExtension;
        throw ECreateError(Format("%s not found", expected.c_str()));
    }
    std::string index;
    try {
        index = ReadWholeFile(indexFileName);
    } catch (const Exception& e) {
        throw ECreateError(e.what());
    }
    if (index.size() != kNoteIndexSize) throw ECreateError(Format("%s is an invalid size.", indexFileName.c_str()));
    offsets_.resize(kNoteVerseCount);
    for (int v = 0; v < kNoteVerseCount; ++v)
        offsets_[v] = ReadI32(reinterpret_cast<const uint8_t*>(index.data()) + v * kNoteOffsetSize);
    std::error_code ec;
    auto size = fs::file_size(dataFileName_, ec);
    if (ec) throw ECreateError(Format("%s not found", dataFileName_.c_str()));
    if (size > 0) {
        try {
            data_ = std::make_unique<TMappedFile>(dataFileName_);
        } catch (const Exception& e) {
            throw ECreateError(e.what());
        }
    }
}

TZB3xNoteSetModule::~TZB3xNoteSetModule() = default;

int32_t TZB3xNoteSetModule::NoteOffset(int v) const {
    return v >= 1 && v <= kNoteVerseCount ? offsets_[v - 1] : -1;
}

std::string TZB3xNoteSetModule::ReadNote(int v) const {
    int32_t offset = NoteOffset(v);
    if (offset < 0) return {};
    uint64_t size = data_ ? data_->Size() : 0;
    if (static_cast<uint64_t>(offset) > size)
        throw EDamagedEntry(Format("its offset %d lies past the end of the data file", offset));
    if (static_cast<uint64_t>(offset) == size) return {};
    const char* start = reinterpret_cast<const char*>(data_->Memory()) + offset;
    size_t room = static_cast<size_t>(size - offset);
    const void* nul = std::memchr(start, 0, std::min(room, kMaxNoteLength + 1));
    size_t length = nul ? static_cast<const char*>(nul) - start : std::min(room, kMaxNoteLength + 1);
    if (length > kMaxNoteLength) throw EDamagedEntry("the note is longer than 1 MB");
    return TrimControls(std::string_view(start, length));
}

std::string TZB3xNoteSetModule::GetNote(int v) const {
    try {
        return ReadNote(v);
    } catch (const EDamagedEntry&) {
        return {};
    }
}

// ---- version 4 ----

TZB4xModule::TZB4xModule(const std::string& fileName, bool commentary)
    : fileName_(fileName), commentary_(commentary) {
    if (!FileExists(fileName)) throw ECreateError(Format("%s not found", fileName.c_str()));
    const size_t headerSize = commentary ? kCommentaryHeaderSize : kBookHeaderSize;
    std::error_code ec;
    auto size = fs::file_size(fileName, ec);
    if (ec || size < headerSize)
        throw ECreateError(Format("%s is too short to be a Karvelindorax 4 %s.", fileName.c_str(),
                                  commentary ? "commentary" : "book"));
    try {
        file_ = std::make_unique<TMappedFile>(fileName);
    } catch (const Exception&) {
        throw ECreateError("File mapping failed on " + fileName);
    }
    const uint8_t* header = file_->Memory();

    const size_t magicOffset = commentary ? kCommentaryMagicOffset : kBookMagicOffset;
    const std::string_view magic = commentary ? kCommentaryMagic : kBookMagic;
    std::string found(reinterpret_cast<const char*>(header + magicOffset + 1),
                      std::min<size_t>(header[magicOffset], headerSize - magicOffset - 1));
    if (header[magicOffset] != magic.size() || found != magic) {
        std::string message = "File header invalid: " + found;
        message.resize(std::min(message.size(), commentary ? kCommentaryMessageMax : kBookMessageMax));
        throw ECreateError(message);
    }

    title_ = ShortString(header, kTitleOffset, kTitleMax);
    abbreviation_ = ShortString(header, kAbbreviationOffset, kAbbreviationMax);
    userFlag_ = header[commentary ? kCommentaryUserFlag : kBookUserFlag];
    const int32_t count = ReadI32(header + kEntryCountOffset);
    // A commentary holds one entry per verse; a book's entries must fit today's
    // 16-bit entry numbers.
    const int32_t maxCount = commentary ? kNoteVerseCount : 65535;
    if (count < 0 || count > maxCount) throw ECreateError(Format("Invalid entry count (%d).", count));
    entryCount_ = count;
    try {
        entryTable_ = file_->Region(ReadU32(header + kEntryTableOffset), static_cast<uint64_t>(count) * 4,
                                    "entry offset table");
        const uint32_t titlesAt = ReadU32(header + kTitlesBlockOffset);
        const uint8_t* lengthField = file_->Region(titlesAt, 4, "titles block");
        const uint32_t stored = ReadU32(lengthField);
        std::string titles;
        if (stored > 0) {
            const uint8_t* stream = file_->Region(uint64_t(titlesAt) + 4, stored, "titles block");
            titles = InflateLegacyBlock(stream, stored, kMaxInflatedBlock, "titles block");
        }
        titles_ = SplitTextLines(titles);
    } catch (const ECreateError&) {
        throw;
    } catch (const Exception& e) {
        throw ECreateError(e.what());
    }
    if (!commentary && titles_.size() != static_cast<size_t>(entryCount_))
        throw ECreateError("EntryTitle count mismatch.");
}

TZB4xModule::~TZB4xModule() = default;

int32_t TZB4xModule::EntryOffset(int entry) const {
    if (entry < 0 || entry >= entryCount_) return kNoText;
    return ReadI32(entryTable_ + static_cast<size_t>(entry) * 4);
}

bool TZB4xModule::EntryHasText(int entry) const { return EntryOffset(entry) >= 0; }

std::string TZB4xModule::GetEntryText(int entry) const {
    const int32_t offset = EntryOffset(entry);
    if (offset == kNoText) return NoTextFor();
    if (offset < 0) throw EDamagedEntry(Format("its offset %d is negative", offset));
    if (!file_->Contains(static_cast<uint64_t>(offset), kEntryLengthSize))
        throw EDamagedEntry(Format("its offset %d lies outside the file", offset));
    const uint16_t stored = ReadU16(file_->Memory() + offset);
    const uint64_t streamAt = static_cast<uint64_t>(offset) + kEntryLengthSize;
    if (!file_->Contains(streamAt, stored)) throw EDamagedEntry("its text runs past the end of the file");
    return InflateLegacyBlock(file_->Memory() + streamAt, stored, kMaxInflatedBlock, "entry text");
}

TZBCommentaryModule::TZBCommentaryModule(const std::string& fileName) : TZB4xModule(fileName, true) {}

std::string TZBCommentaryModule::NoTextFor() const { return "No " + Abbreviation() + " text for this verse."; }

TZBDictionaryModule::TZBDictionaryModule(const std::string& fileName) : TZB4xModule(fileName, false) {}

}  // namespace kvx::legacy
