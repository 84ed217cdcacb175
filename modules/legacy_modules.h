// Readers of the note sets (version 3) and user modules (version 4) of the program's
// two earlier generations, which the importers turn into today's user modules. They
// live in a namespace of their own: the version 4 classes repeat the names of the
// resource module readers but share nothing with them. Every offset and length a
// file gives is checked before it is used; the files come from old disks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/file_mapper.h"
#include "platform/exception.h"

namespace kvx::legacy {

// Every failure to open an old file.
class ECreateError : public Exception {
public:
    using Exception::Exception;
};

// An entry or note whose stored text cannot be read; the rest of the file can.
class EDamagedEntry : public Exception {
public:
    using Exception::Exception;
};

// TZB3xNoteSet: a version 3 note set, opened by its index file ("NAME.NMI"); the
// data file ("NAME.NMD") is found beside it, by exact name first and then without
// regard to case.
class TZB3xNoteSetModule {
public:
    // Raises ECreateError "%s not found" for a missing index or data file and
    // "%s is an invalid size." for an index that is not 124408 bytes.
    explicit TZB3xNoteSetModule(const std::string& indexFileName);
    ~TZB3xNoteSetModule();

    const std::string& IndexFileName() const { return indexFileName_; }
    const std::string& DataFileName() const { return dataFileName_; }

    // The note of verse v (1..31102), blanks and control characters trimmed from both
    // ends; empty for a verse without a note, a verse outside the set, and an offset
    // at or past the end of the data file.
    std::string GetNote(int v) const;
    // The same, but an offset past the end of the data file or a note longer than
    // 1 MB raises EDamagedEntry, so that an import can name what it leaves out. An
    // offset equal to the data file's size is an empty note; a note that runs to the
    // end of the file without its NUL keeps everything up to the end.
    std::string ReadNote(int v) const;
    // The raw offset of verse v (negative: no note).
    int32_t NoteOffset(int v) const;

private:
    std::string indexFileName_;
    std::string dataFileName_;
    std::vector<int32_t> offsets_;
    std::unique_ptr<TMappedFile> data_;  // none for an empty data file
};

// The data file name of an index file: its name without the last four characters
// plus ".NMD", or the one file in that folder whose name matches it without regard
// to case; empty when there is neither.
std::string FindNoteDataFile(const std::string& indexFileName);

// What both version 4 readers share.
class TZB4xModule {
public:
    virtual ~TZB4xModule();
    TZB4xModule(const TZB4xModule&) = delete;
    TZB4xModule& operator=(const TZB4xModule&) = delete;

    const std::string& FileName() const { return fileName_; }
    bool IsCommentary() const { return commentary_; }
    const std::string& Title() const { return title_; }
    const std::string& Abbreviation() const { return abbreviation_; }
    int EntryCount() const { return entryCount_; }
    bool IsUserModule() const { return userFlag_ != 0; }
    // The titles block's lines: one per entry in a book; in a commentary whatever
    // the old program stored there, which nothing relies on.
    const std::vector<std::string>& Titles() const { return titles_; }
    // Entry i's offset is not -1.
    bool EntryHasText(int entry) const;
    // The entry's text, inflated. An entry without text gives what the kind says
    // (below); an entry whose offset or stream is damaged raises EDamagedEntry.
    std::string GetEntryText(int entry) const;

protected:
    TZB4xModule(const std::string& fileName, bool commentary);
    virtual std::string NoTextFor() const = 0;

private:
    int32_t EntryOffset(int entry) const;

    std::string fileName_;
    bool commentary_;
    std::unique_ptr<TMappedFile> file_;
    std::string title_;
    std::string abbreviation_;
    int entryCount_ = 0;
    uint8_t userFlag_ = 0;
    const uint8_t* entryTable_ = nullptr;
    std::vector<std::string> titles_;
};

// TZB4xCommentary: a version 4 user commentary ("*.zbc"); entry i is the comment on
// verse i + 1, so it has at most 31102 entries.
class TZBCommentaryModule : public TZB4xModule {
public:
    explicit TZBCommentaryModule(const std::string& fileName);

protected:
    // "No " + abbreviation + " text for this verse."
    std::string NoTextFor() const override;
};

// TZB4xDictionary: a version 4 user book ("*.zbk"); one title per entry.
class TZBDictionaryModule : public TZB4xModule {
public:
    explicit TZBDictionaryModule(const std::string& fileName);

protected:
    std::string NoTextFor() const override { return {}; }
};

// Inflates one zlib stream of an old file, refusing more than `cap` bytes of output
// and a stream that is damaged or does not end; raises EDamagedEntry naming `what`.
std::string InflateLegacyBlock(const uint8_t* data, size_t length, size_t cap, const char* what);

}  // namespace kvx::legacy
