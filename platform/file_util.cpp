// POSIX file helpers.
#include "platform/file_util.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/exception.h"

namespace kvx {

void WriteFileAtomically(const std::string& path, std::string_view data) {
    std::string temp = path + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) throw Exception(Format("Cannot create %s (%s)", temp.c_str(), std::strerror(errno)));
    auto fail = [&](const char* what) {
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        throw Exception(Format("%s %s (%s)", what, path.c_str(), std::strerror(err)));
    };
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("Cannot write");
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // mkstemp creates 0600; a module or settings file is an ordinary file.
    ::fchmod(fd, 0644);
    if (::fsync(fd) != 0) fail("Cannot write");
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw Exception(Format("Cannot write %s (%s)", path.c_str(), std::strerror(err)));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw Exception(Format("Cannot replace %s (%s)", path.c_str(), std::strerror(err)));
    }
}

std::string ReadWholeFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw Exception(Format("Failed to open %s (%d)", path.c_str(), errno));
    std::string data;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.append(buffer, n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) throw Exception(Format("Failed to read %s", path.c_str()));
    return data;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// A path as the trash info file writes it: bytes outside the unreserved set as %XX.
std::string EscapedPath(std::string_view path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string TrashFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/Trash";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/Trash";
    return {};
}

bool MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

}  // namespace

bool MoveToTrash(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path source = std::filesystem::absolute(path, ec);
    if (ec || !std::filesystem::exists(source, ec)) return false;
    const std::string trash = TrashFolder();
    if (trash.empty() || !MakeFolders(trash + "/files") || !MakeFolders(trash + "/info")) return false;
    const std::string name = source.filename().string();
    for (int n = 1; n < 10000; ++n) {
        const std::string stored = n == 1 ? name : name + "." + std::to_string(n);
        const std::string info = trash + "/info/" + stored + ".trashinfo";
        // The info file claims the name first; another program trashing the same name
        // at once gets the next one.
        const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        char when[32];
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%S", &local);
        const std::string text =
            "[Trash Info]\nPath=" + EscapedPath(source.string()) + "\nDeletionDate=" + when + "\n";
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
        if (written && ::rename(source.c_str(), (trash + "/files/" + stored).c_str()) == 0) return true;
        ::unlink(info.c_str());
        return false;
    }
    return false;
}

}  // namespace kvx
