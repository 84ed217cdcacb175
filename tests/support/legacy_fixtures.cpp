// Old note set and user module files written for the import tests.
#include "tests/support/legacy_fixtures.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace kvx::test {
namespace {

void PutI32(std::string& bytes, size_t at, int32_t value) {
    if (bytes.size() < at + 4) bytes.resize(at + 4, '\0');
    uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

void PutShortString(std::string& bytes, size_t at, const std::string& text) {
    bytes[at] = static_cast<char>(text.size());
    bytes.replace(at + 1, text.size(), text);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string Deflate(const std::string& text) {
    uLongf size = compressBound(text.size());
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                  text.size(), 9) != Z_OK)
        throw std::runtime_error("compress2 failed");
    out.resize(size);
    return out;
}

}  // namespace

std::string NoteIndexBytes(const std::map<int, int32_t>& offsets) {
    std::string index(124408, '\0');
    for (int v = 1; v <= 31102; ++v) PutI32(index, (v - 1) * 4, -1);
    for (const auto& [v, offset] : offsets) PutI32(index, (v - 1) * 4, offset);
    return index;
}

std::string WriteNoteSet(const std::string& dir, const std::string& name, const std::map<int, std::string>& notes,
                         const std::string& dataName) {
    std::string data;
    std::map<int, int32_t> offsets;
    for (const auto& [v, text] : notes) {
        offsets[v] = static_cast<int32_t>(data.size());
        data += text;
        data += '\0';
    }
    const std::string index = dir + "/" + name + ".NMI";
    WriteBytes(index, NoteIndexBytes(offsets));
    WriteBytes(dir + "/" + (dataName.empty() ? name + ".NMD" : dataName), data);
    return index;
}

std::string OldModuleBytes(const TOldModule& m) {
    const size_t headerSize = m.Commentary ? 105 : 111;
    std::string bytes(headerSize, '\0');
    PutShortString(bytes, 0, m.Title);
    PutShortString(bytes, 51, m.Abbreviation);
    PutI32(bytes, 62, static_cast<int32_t>(m.Entries.size()));
    if (m.Commentary) {
        bytes[82] = static_cast<char>(m.UserFlag);
        PutShortString(bytes, 95, "ZBCOMMENT");
    } else {
        bytes[101] = static_cast<char>(m.UserFlag);
        PutShortString(bytes, 104, "ZBDICT");
    }
    // Entry texts first, then the offset table, then the titles block.
    std::vector<int32_t> offsets;
    for (const auto& entry : m.Entries) {
        if (!entry) {
            offsets.push_back(-1);
            continue;
        }
        const std::string stream = Deflate(*entry);
        offsets.push_back(static_cast<int32_t>(bytes.size()));
        bytes += static_cast<char>(stream.size() & 0xFF);
        bytes += static_cast<char>(stream.size() >> 8);
        bytes += stream;
    }
    PutI32(bytes, 70, static_cast<int32_t>(bytes.size()));
    for (int32_t offset : offsets) PutI32(bytes, bytes.size(), offset);
    std::string titles;
    for (const auto& t : m.Titles) titles += t + "\r\n";
    const std::string stream = Deflate(titles);
    PutI32(bytes, 66, static_cast<int32_t>(bytes.size()));
    PutI32(bytes, bytes.size(), static_cast<int32_t>(stream.size()));
    bytes += stream;
    return bytes;
}

std::string WriteOldModule(const std::string& path, const TOldModule& module) {
    WriteBytes(path, OldModuleBytes(module));
    return path;
}

std::string LiteralEmptyOldBook() {
    std::string b(111, '\0');
    const unsigned char head[] = {3, 'O', 'l', 'd'};
    b.replace(0, 4, reinterpret_cast<const char*>(head), 4);
    const unsigned char abbreviation[] = {3, 'O', 'L', 'D'};
    b.replace(51, 4, reinterpret_cast<const char*>(abbreviation), 4);
    // entry count 0 at 62; titles block at 111 (0x6F) at 66; offset table at 111 at 70.
    b[66] = 0x6F;
    b[70] = 0x6F;
    b[101] = 1;  // a user module
    const unsigned char magic[] = {6, 'Z', 'B', 'D', 'I', 'C', 'T'};
    b.replace(104, 7, reinterpret_cast<const char*>(magic), 7);
    b += std::string(4, '\0');  // the titles block's stored length: 0, nothing stored
    return b;
}

std::string Base205(int value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>(48 + value % 205));
        value /= 205;
    } while (value > 0);
    return digits;
}

std::string OldVerseLink(const std::vector<std::pair<int, int>>& items) {
    std::string link = "\x05";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) link += ",";
        link += Base205(items[i].first);
        if (items[i].second > 0) link += "+" + Base205(items[i].second);
    }
    return link + "\x08";
}

}  // namespace kvx::test
