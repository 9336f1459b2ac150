#include "profile/dialect/line_ends.h"

#include <algorithm>

namespace {

// Where the first kHeadLines lines ending in `end` end, within limit.
std::size_t AfterLines(const std::string& head, std::size_t limit, char end) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < limit; ++i)
        if (head[i] == end && ++lines == kHeadLines) return i + 1;
    return limit;
}

// Lines end in '\r' alone when the first lines (as '\n' ends them) hold more of those than of
// '\n' (a quoted cell of a file of old Macs may hold a '\n').
bool EndsInCrAlone(const std::string& head) {
    const std::size_t lines = AfterLines(head, std::min(head.size(), kHeadBytes), '\n');
    std::size_t cr = 0, lf = 0;
    for (std::size_t i = 0; i < lines; ++i) {
        lf += head[i] == '\n';
        cr += head[i] == '\r' && (i + 1 == head.size() || head[i + 1] != '\n');
    }
    return cr > lf;
}

}  // namespace

LineEnds DetectLineEnds(const std::string& text) {
    if (EndsInCrAlone(text)) return LineEnds::kCr;
    const std::size_t newLine = text.find('\n');
    return newLine != std::string::npos && newLine > 0 && text[newLine - 1] == '\r' ? LineEnds::kCrLf
                                                                                 : LineEnds::kLf;
}

char HeadLineEnd(const std::string& head) { return EndsInCrAlone(head) ? '\r' : '\n'; }

std::size_t DetectedLength(const std::string& head) {
    return AfterLines(head, std::min(head.size(), kHeadBytes), HeadLineEnd(head));
}
