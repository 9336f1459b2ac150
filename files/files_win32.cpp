#include "files/files.h"

#include <windows.h>

#include <string>

namespace {

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return std::wstring();
    // The first call measures and the second fills. The lengths differ: a letter stored as the two
    // bytes C4 8D becomes one UTF-16 unit. A failed conversion gives an empty string.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), &wide[0], length);
    return wide;
}

// The temporary file's name: beside the target (a rename within one volume), unique to this
// process and this replacement.
std::string TemporaryName(const std::string& target, unsigned attempt) {
    return target + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt) +
           ".tmp";
}

// The counter is shared by the whole process, so two replacements of one target get different
// names. An empty target is refused, as its temporary name would otherwise be a bare suffix in the
// current folder.
HANDLE CreateTemporary(const std::string& target, std::string& name) {
    static unsigned attempts = 0;
    for (int tries = 0; tries < 100 && !target.empty(); ++tries) {
        name = TemporaryName(target, attempts++);
        // CREATE_NEW fails on a taken name instead of opening someone else's file; only that
        // failure is worth another attempt.
        const HANDLE handle = CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) return handle;
        if (GetLastError() != ERROR_FILE_EXISTS) break;
    }
    // Cleared so that Discard does not delete a file this replacement never created.
    name.clear();
    return INVALID_HANDLE_VALUE;
}

// A device (NUL, CON, COM1) or a named pipe is written as it is: there is nothing to rename
// over. Opened first for no access, so that a file another program has open is not disturbed.
bool IsWrittenInPlace(const std::wstring& path) {
    const HANDLE handle = CreateFileW(path.c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const DWORD type = GetFileType(handle);
    CloseHandle(handle);
    return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE;
}

HANDLE OpenInPlace(const std::wstring& path) {
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

struct FileIdentity {
    DWORD volume, indexHigh, indexLow;
};

bool IdentityOf(HANDLE handle, FileIdentity& identity) {
    BY_HANDLE_FILE_INFORMATION information;
    // GetStdHandle gives null when the process has no such stream.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
        !GetFileInformationByHandle(handle, &information))
        return false;
    identity = {information.dwVolumeSerialNumber, information.nFileIndexHigh,
                information.nFileIndexLow};
    return true;
}

// Opened for no access at all, sharing everything: a file another program has open is
// still identified; BACKUP_SEMANTICS lets a folder be opened too.
bool IdentityOf(const std::string& path, FileIdentity& identity) {
    const HANDLE handle = CreateFileW(Wide(path).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool known = IdentityOf(handle, identity);
    CloseHandle(handle);
    return known;
}

bool SameIdentity(const FileIdentity& a, const FileIdentity& b) {
    return a.volume == b.volume && a.indexHigh == b.indexHigh && a.indexLow == b.indexLow;
}

// The standard handle belongs to the process and is not closed here, unlike the one opened for the
// path.
bool IsStandardFile(DWORD stream, const std::string& path) {
    FileIdentity standard, file;
    return IdentityOf(GetStdHandle(stream), standard) && IdentityOf(path, file) &&
           SameIdentity(standard, file);
}

}  // namespace

std::FILE* OpenForReading(const std::string& utf8Path) {
    const std::wstring wide = Wide(utf8Path);
    return wide.empty() ? nullptr : _wfopen(wide.c_str(), L"rb");
}

FileReplacement::FileReplacement(const std::string& utf8Path)
    : target_(utf8Path), temporary_(), handle_(INVALID_HANDLE_VALUE) {
    inPlace_ = !utf8Path.empty() && IsWrittenInPlace(Wide(utf8Path));
    handle_ = inPlace_ ? OpenInPlace(Wide(utf8Path)) : CreateTemporary(utf8Path, temporary_);
}

FileReplacement::~FileReplacement() { Discard(); }

bool FileReplacement::IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

bool FileReplacement::Write(const char* data, std::size_t size) {
    while (!failed_ && IsOpen() && size > 0) {
        // WriteFile takes a 32-bit count, so large contents go in pieces of at most 256 MiB: 600
        // MiB is written as 256, 256 and 88.
        const DWORD piece = size > 0x10000000 ? 0x10000000 : DWORD(size);
        DWORD written = 0;
        // A call that succeeds but writes nothing counts as a failure too, or the loop would not
        // end.
        if (!WriteFile(HANDLE(handle_), data, piece, &written, nullptr) || written == 0)
            failed_ = true;
        data += written;
        size -= written;
    }
    return !failed_ && IsOpen();
}

bool FileReplacement::Commit() {
    if (!IsOpen() || failed_) {
        Discard();
        return false;
    }
    if (inPlace_) {
        const bool closed = CloseHandle(HANDLE(handle_)) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }
    // On the disk before the rename, so that a crash leaves the old file or the new one.
    const bool flushed = FlushFileBuffers(HANDLE(handle_)) != 0;
    const bool closed = CloseHandle(HANDLE(handle_)) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    const std::wstring temporary = Wide(temporary_);
    if (!flushed || !closed ||
        !MoveFileExW(temporary.c_str(), Wide(target_).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    return true;
}

// Resets both fields, so a second run, such as the destructor's after a failed Commit, does
// nothing. Closing comes first because the unshared handle would block the delete.
void FileReplacement::Discard() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(HANDLE(handle_));
    handle_ = INVALID_HANDLE_VALUE;
    if (!temporary_.empty()) DeleteFileW(Wide(temporary_).c_str());
    temporary_.clear();
}

bool SameFile(const std::string& a, const std::string& b) {
    FileIdentity first, second;
    return IdentityOf(a, first) && IdentityOf(b, second) && SameIdentity(first, second);
}

bool IsStandardInput(const std::string& path) { return IsStandardFile(STD_INPUT_HANDLE, path); }
bool IsStandardOutput(const std::string& path) { return IsStandardFile(STD_OUTPUT_HANDLE, path); }
bool IsStandardError(const std::string& path) { return IsStandardFile(STD_ERROR_HANDLE, path); }
