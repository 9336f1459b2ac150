#include "mevratc/io/console.h"

#include <cerrno>
#include <unistd.h>

// A terminal gets the bytes as they are, as a file would: their encoding is its concern.
void SetStandardOutputEncoding(TextEncoding) {}

bool WriteStandard(StandardStream stream, const char* text, std::size_t size) {
    const int fd = stream == StandardStream::kOutput ? STDOUT_FILENO : STDERR_FILENO;
    while (size > 0) {
        const ssize_t written = write(fd, text, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text += written;
        size -= std::size_t(written);
    }
    return true;
}

long ReadStandardInput(char* buffer, std::size_t capacity) {
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, capacity);
        if (got < 0 && errno == EINTR) continue;
        return long(got);
    }
}
