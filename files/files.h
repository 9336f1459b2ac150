#pragma once
// Files by name on every platform. Names are UTF-8 inside the programs; on Windows they are
// opened by their UTF-16 form, so Czech letters reach the file system whatever the ANSI code
// page. An output file is written beside its target and renamed over it only when complete,
// so a failed write never leaves a half-written file where the old one was.

#include <cstddef>
#include <cstdio>
#include <string>

// The file opened for reading bytes ("rb"); nullptr when it cannot be opened.
std::FILE* OpenForReading(const std::string& utf8Path);

// A new content for a file: written to a temporary file in the target's folder and renamed
// over the target by Commit, so readers see either the old file or the whole new one. Only a
// regular file is replaced (or created): a symbolic link is followed to its target, and a FIFO
// or a device is written into as it is, Commit then only closing it.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& utf8Path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();  // not committed: the temporary file removed, the target untouched

    bool IsOpen() const;
    // False once anything could not be written; Commit then leaves the target as it was.
    bool Write(const char* data, std::size_t size);
    // Flushes to the disk, closes and renames over the target; false: the target as it was.
    bool Commit();

private:
    void Discard();

    std::string target_;
    std::string temporary_;
#ifdef _WIN32
    void* handle_;  // a HANDLE; <windows.h> stays out of this header
#else
    int descriptor_;
#endif
    bool inPlace_ = false;  // a FIFO or a device: written into, never renamed over
    bool failed_ = false;
};

// The whole content through a FileReplacement; false: the file is as it was.
bool WriteWholeFile(const std::string& utf8Path, const std::string& content);

// The same file by identity (device and inode; volume serial and file index on Windows), not
// by spelling: hard links, symbolic links, "./x" and "x" all compare equal. False when either
// cannot be opened (a file not yet there is no other file).
bool SameFile(const std::string& a, const std::string& b);

// The file a standard stream is redirected to or from is the one at path; false for a
// console, a pipe, or a path that cannot be opened.
bool IsStandardInput(const std::string& path);
bool IsStandardOutput(const std::string& path);
bool IsStandardError(const std::string& path);
