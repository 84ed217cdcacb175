// The byte layouts of the note sets and user modules of the program's two earlier
// generations, shared by their readers (modules/legacy_modules.*) and the fixture
// writer of the tests. Only importing reads these files; nothing writes them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kvx::legacy::format {

// Version 3 note set: "NAME.NMI" holds one signed 32-bit offset per verse into
// "NAME.NMD", which holds the notes as NUL-terminated strings.
constexpr int kNoteVerseCount = 31102;
constexpr size_t kNoteOffsetSize = 4;
constexpr size_t kNoteIndexSize = kNoteVerseCount * kNoteOffsetSize;  // 124408
inline constexpr char kNoteDataExtension[] = ".NMD";

// Version 4 user modules: the fields both kinds share.
constexpr size_t kTitleOffset = 0;  // ShortString, up to 50 characters
constexpr size_t kTitleMax = 50;
constexpr size_t kAbbreviationOffset = 51;  // ShortString, up to 10
constexpr size_t kAbbreviationMax = 10;
constexpr size_t kEntryCountOffset = 62;   // i32
constexpr size_t kTitlesBlockOffset = 66;  // u32: u32 stored length, then a zlib stream
constexpr size_t kEntryTableOffset = 70;   // u32: one i32 per entry, -1 without text

// A commentary ("*.zbc").
constexpr size_t kCommentaryUserFlag = 82;
constexpr size_t kCommentaryMagicOffset = 95;  // ShortString: 9, "ZBCOMMENT"
inline constexpr char kCommentaryMagic[] = "ZBCOMMENT";
constexpr size_t kCommentaryHeaderSize = 105;
constexpr size_t kCommentaryMessageMax = 30;  // "File header invalid: ..." is cut here

// A book ("*.zbk").
constexpr size_t kBookUserFlag = 101;
constexpr size_t kBookMagicOffset = 104;  // ShortString: 6, "ZBDICT"
inline constexpr char kBookMagic[] = "ZBDICT";
constexpr size_t kBookHeaderSize = 111;
constexpr size_t kBookMessageMax = 27;

// At an entry's offset: u16 stored length, then the zlib stream of its text.
constexpr size_t kEntryLengthSize = 2;
constexpr int32_t kNoText = -1;

// Verse links inside version 4 entry text: byte 5, items separated by ",", byte 8.
// An item is a verse number, optionally "+" and a count of further verses, each
// written in base 205 with one character a digit (code - 48), most significant first.
constexpr char kLinkStart = 5;
constexpr char kLinkEnd = 8;
constexpr int kLinkDigitBase = 205;
constexpr unsigned char kLinkDigitZero = 48;
constexpr unsigned char kLinkDigitLast = kLinkDigitZero + kLinkDigitBase - 1;  // 252
constexpr size_t kLinkCountDigits = 4;

// Limits of this program's reading, not of the old formats: what no real note set or
// module comes near, and what keeps a damaged file from exhausting memory.
constexpr size_t kMaxInflatedBlock = 16u << 20;    // one titles block or entry
constexpr size_t kMaxNoteLength = 1u << 20;        // one note
constexpr uint64_t kMaxNoteSetText = 256ull << 20;  // all notes together

}  // namespace kvx::legacy::format
