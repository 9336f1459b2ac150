/*
 * Writes the content as unchanged bytes through one stdio stream.
 */
#include "mevratc/io/file_output.h"

#include <cstdio>

bool WriteWholeFile(const std::string& path, const std::string& content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // Closing comes first, so a short write still releases the file; its flush can fail too.
    return std::fclose(file) == 0 && written;
}
