#include "mevratc/io/console.h"

#include <cerrno>
#include <unistd.h>

bool WriteStandard(StandardStream stream, const char* utf8, std::size_t size) {
    const int fd = stream == StandardStream::kOutput ? STDOUT_FILENO : STDERR_FILENO;
    while (size > 0) {
        const ssize_t written = write(fd, utf8, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        utf8 += written;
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
