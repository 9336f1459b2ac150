/*
 * Replaces a whole file, committing only once every byte is written.
 */
#include "files/files.h"

bool WriteWholeFile(const std::string& utf8Path, const std::string& content) {
    FileReplacement file(utf8Path);
    return file.Write(content.data(), content.size()) && file.Commit();
}
