#include "files/files.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a path names once its symbolic links are followed, as an editor saves through a
// link: the link stays a link and its target gets the new content. A dangling link names the
// file to create. A loop, or a chain longer than the system follows, is left as it was and
// fails where it is opened.
std::string FollowLinks(std::string path) {
    for (int links = 0; links < 40; ++links) {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target);
        if (length <= 0 || std::size_t(length) >= sizeof target) return path;
        const std::string next(target, std::size_t(length));
        const std::size_t slash = path.rfind('/');
        path = next[0] == '/' || slash == std::string::npos ? next : path.substr(0, slash + 1) + next;
    }
    return path;
}

// A FIFO, a device or a socket is written as it is: renaming over it would put a plain file
// in its place (in place of /dev/null for a report run as root).
bool IsWrittenInPlace(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

// The temporary file's name: beside the target (a rename within one file system), hidden
// from a plain listing, unique to this process and this replacement.
std::string TemporaryName(const std::string& target, unsigned attempt) {
    const std::size_t slash = target.rfind('/');
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    return target.substr(0, nameAt) + "." + target.substr(nameAt) + "." +
           std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
}

// A new file that no one else has: O_EXCL, another name when the name is taken. The mode
// is what a newly created file gets (the umask applies), or the target's when it exists.
int CreateTemporary(const std::string& target, std::string& name) {
    static unsigned attempts = 0;
    struct stat existing;
    const bool replacing = stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    for (int tries = 0; tries < 100; ++tries) {
        name = TemporaryName(target, attempts++);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (replacing) (void)fchmod(fd, existing.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST) break;
    }
    name.clear();
    return -1;
}

bool Identity(const std::string& path, struct stat& status) {
    return stat(path.c_str(), &status) == 0;
}

bool SameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool IsStandardFile(int fd, const std::string& path) {
    struct stat stream, file;
    return fstat(fd, &stream) == 0 && Identity(path, file) && SameIdentity(stream, file);
}

}  // namespace

std::FILE* OpenForReading(const std::string& utf8Path) { return std::fopen(utf8Path.c_str(), "rb"); }

FileReplacement::FileReplacement(const std::string& utf8Path)
    : target_(FollowLinks(utf8Path)), temporary_(), descriptor_(-1) {
    inPlace_ = IsWrittenInPlace(target_);
    descriptor_ = inPlace_ ? open(target_.c_str(), O_WRONLY | O_CLOEXEC)
                           : CreateTemporary(target_, temporary_);
}

FileReplacement::~FileReplacement() { Discard(); }

bool FileReplacement::IsOpen() const { return descriptor_ >= 0; }

bool FileReplacement::Write(const char* data, std::size_t size) {
    while (!failed_ && IsOpen() && size > 0) {
        const ssize_t written = write(descriptor_, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) failed_ = true;
        else {
            data += written;
            size -= std::size_t(written);
        }
    }
    return !failed_ && IsOpen();
}

bool FileReplacement::Commit() {
    if (!IsOpen() || failed_) {
        Discard();
        return false;
    }
    if (inPlace_) {
        const bool closed = close(descriptor_) == 0;
        descriptor_ = -1;
        return closed;
    }
    // On the disk before the rename, so that a crash leaves the old file or the new one.
    const bool synced = fsync(descriptor_) == 0;
    const bool closed = close(descriptor_) == 0;
    descriptor_ = -1;
    if (!synced || !closed || rename(temporary_.c_str(), target_.c_str()) != 0) {
        unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    return true;
}

void FileReplacement::Discard() {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    return Identity(a, first) && Identity(b, second) && SameIdentity(first, second);
}

bool IsStandardInput(const std::string& path) { return IsStandardFile(STDIN_FILENO, path); }
bool IsStandardOutput(const std::string& path) { return IsStandardFile(STDOUT_FILENO, path); }
bool IsStandardError(const std::string& path) { return IsStandardFile(STDERR_FILENO, path); }
