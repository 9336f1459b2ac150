#include "profile/reading/delimiter.h"

#include "profile/reading/head.h"
#include "profile/reading/power_cell.h"

namespace {

// "sep=X", also in quotes as some programs write it: X, or 0.
char SepLineDelimiter(const std::string& line) {
    const std::string text = line.size() == 7 && line.front() == '"' && line.back() == '"'
                           ? line.substr(1, 5) : line;
    if (text.size() != 5 || text[3] != '=') return 0;
    for (int i = 0; i < 3; ++i)
        if ((text[i] | 0x20) != "sep"[i]) return 0;
    return text[4];
}

struct Run {
    std::size_t length = 0;        // lines
    std::size_t first = 0, last = 0;  // of the longest run, in lines
};

// The longest run of lines (blank and comment lines aside) that the delimiter splits into the
// same number of cells, two or more.
Run LongestRun(const std::vector<std::string>& lines, char delimiter) {
    Run best, current;
    std::size_t cells = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsSkippedLine(line.data(), line.size())) continue;
        std::size_t count;
        SplitCells(line.data(), line.size(), delimiter, count);
        if (count < 2) {
            current.length = 0;
            continue;
        }
        if (current.length == 0 || count != cells) current = {0, i, i};
        cells = count;
        ++current.length;
        current.last = i;
        if (current.length > best.length) best = current;
    }
    return best;
}

// Every line of the run is one number with a decimal comma.
bool OnlyDecimalCommas(const std::vector<std::string>& lines, const Run& run, bool windows1250) {
    for (std::size_t i = run.first; i <= run.last; ++i) {
        const std::string& line = lines[i];
        if (IsSkippedLine(line.data(), line.size())) continue;
        if (ReadPowerCell(line.data(), line.size(), {',', windows1250}).value != CellValue::kNumber)
            return false;
    }
    return true;
}

}  // namespace

DelimiterFound DetectDelimiter(const std::vector<std::string>& lines, bool windows1250) {
    DelimiterFound found;
    if (!lines.empty() && SepLineDelimiter(lines[0])) {
        found.delimiter = SepLineDelimiter(lines[0]);
        found.sepLine = true;
        return found;
    }
    std::size_t best = 0;
    for (char candidate : {';', '\t', ','}) {
        const Run run = LongestRun(lines, candidate);
        if (run.length <= best) continue;
        if (candidate == ',' && OnlyDecimalCommas(lines, run, windows1250)) continue;
        best = run.length;
        found.delimiter = candidate;
    }
    return found;
}
