#include "profile/dialect/head.h"

#include <cstring>

#include "profile/dialect/dialect.h"
#include "profile/reading/records.h"

namespace {

// The head as a line reader's source, in one read.
LineReader::Source WholeText(const std::string& text) {
    bool given = false;
    return [&text, given](char* buffer, std::size_t capacity) mutable -> long {
        if (given) return 0;
        given = true;
        const std::size_t n = std::min(capacity, text.size());
        std::memcpy(buffer, text.data(), n);
        return long(n);
    };
}

}  // namespace

std::vector<Cell> SplitCells(const char* text, std::size_t length, char delimiter, std::size_t& columns) {
    std::vector<Cell> cells;
    CellSplitter splitter(text, length, delimiter);
    Cell cell;
    columns = 0;
    while (splitter.Next(cell)) {
        if (cells.size() < kDetectedColumns) cells.push_back(cell);
        ++columns;
    }
    return cells;
}

std::vector<std::string> HeadLines(const std::string& text, LineReader::Ends ends, bool wholeInput) {
    std::vector<std::string> lines;
    LineReader reader(WholeText(text), text.size() + 1, ends);
    const char* line;
    std::size_t length;
    std::uint64_t number;
    while (reader.Next(line, length, number)) {
        if (!*reader.LineEnd() && !wholeInput && !lines.empty()) break;
        lines.emplace_back(line, length);
    }
    return lines;
}

std::vector<HeadRecord> HeadRecords(const std::string& text, LineReader::Ends ends, char delimiter,
                                    bool wholeInput) {
    std::vector<HeadRecord> records;
    LineReader lines(WholeText(text), text.size() + 1, ends);
    RecordReader reader(lines, delimiter);
    const char* record;
    std::size_t length;
    while (reader.Next(record, length)) {
        if (!*reader.LineEnd() && !wholeInput && !records.empty()) break;
        HeadRecord r;
        r.text.assign(record, length);
        r.firstLine = reader.FirstLine();
        r.lastLine = reader.LastLine();
        records.push_back(std::move(r));
    }
    // The cells point into the texts, which stay where they are from here on.
    for (HeadRecord& r : records) r.cells = SplitCells(r.text.data(), r.text.size(), delimiter, r.columns);
    return records;
}
