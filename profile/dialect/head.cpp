/*
 * Cuts the head into lines by offset, joins the lines a quoted cell spans into records, and splits
 * each record into cells. The lines and records handed out are views into the caller's text, which
 * must stay alive and unchanged while they are used.
 */
#include "profile/dialect/head.h"

#include <cstring>

#include "profile/dialect/dialect.h"
#include "profile/reading/records.h"

namespace {

struct HeadLine {
    std::size_t start, length;  // in the text
    bool ended;                 // by a line end, not by the end of the head
};

// A line end at the very end of the text adds no empty line after it, and an empty text gives no
// lines.
std::vector<HeadLine> LinesOf(const std::string& text, bool crAlone) {
    std::vector<HeadLine> lines;
    const char end = crAlone ? '\r' : '\n';
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = text.find(end, at);
        const bool ended = next != std::string::npos;
        std::size_t length = (ended ? next : text.size()) - at;
        if (!crAlone && length > 0 && text[at + length - 1] == '\r') --length;
        lines.push_back({at, length, ended});
        at = ended ? next + 1 : text.size();
    }
    return lines;
}

}  // namespace

std::vector<Cell> SplitCells(const char* text, std::size_t length, char delimiter, std::size_t& columns) {
    std::vector<Cell> cells;
    CellSplitter splitter(text, length, delimiter);
    Cell cell;
    columns = 0;
    while (splitter.Next(cell)) {
        // Cells past the limit are dropped but still counted: 1200 cells leave 1000 in the result
        // and columns at 1200.
        if (cells.size() < kDetectedColumns) cells.push_back(cell);
        ++columns;
    }
    return cells;
}

std::vector<std::string_view> HeadLines(const std::string& text, bool crAlone, bool wholeInput) {
    std::vector<std::string_view> lines;
    for (const HeadLine& line : LinesOf(text, crAlone)) {
        // Only the last line can lack its end, so this drops at most that one, whose last cell may
        // be cut short.
        if (!line.ended && !wholeInput && !lines.empty()) break;
        lines.emplace_back(text.data() + line.start, line.length);
    }
    return lines;
}

std::vector<HeadRecord> HeadRecords(const std::string& text, bool crAlone, char delimiter,
                                    bool wholeInput, const AlignedLayout& aligned) {
    const std::vector<HeadLine> lines = LinesOf(text, crAlone);
    std::vector<HeadRecord> records;
    for (std::size_t i = 0; i < lines.size();) {
        // The record runs on while a quoted cell is open: its text is the lines and the line
        // ends between them, as the head holds them.
        const std::size_t first = i;
        bool open = QuoteOpenAtEnd(text.data() + lines[i].start, lines[i].length, delimiter, false);
        while (open && i + 1 < lines.size()) {
            ++i;
            open = QuoteOpenAtEnd(text.data() + lines[i].start, lines[i].length, delimiter, true);
        }
        // Moves i past the record: for lines at indexes 2 and 3, first is 2 and i becomes 4, so
        // the record's lines from 1 are 3 to 4.
        const HeadLine& last = lines[i++];
        if (!last.ended && !wholeInput && !records.empty()) break;
        HeadRecord record;
        record.text = std::string_view(text.data() + lines[first].start,
                                       last.start + last.length - lines[first].start);
        record.firstLine = first + 1;
        record.lastLine = i;
        // A quote is still open here only when the lines ran out; one opened on the last line
        // itself does not count.
        record.openToTheEnd = open && record.lastLine > record.firstLine;
        if (delimiter == kSpaceAligned) {
            AlignedCells(aligned.columns, record.text.data(), record.text.size(), aligned.windows1250, record.cells);
            // Taken before the resize, which would otherwise hide the columns past the limit.
            record.columns = record.cells.size();
            if (record.cells.size() > kDetectedColumns) record.cells.resize(kDetectedColumns);
        } else {
            record.cells = SplitCells(record.text.data(), record.text.size(), delimiter, record.columns);
        }
        records.push_back(std::move(record));
    }
    return records;
}
