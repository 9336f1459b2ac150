#include "profile/dialect/head_table.h"

#include <algorithm>

#include "profile/cells/aligned_columns.h"
#include "profile/cells/power_cell.h"
#include "profile/cells/text_encoding.h"
#include "profile/cells/word_tables.h"
#include "profile/dialect/delimiter.h"
#include "profile/dialect/message_cells.h"
#include "profile/messages.h"

namespace {

// A comment line, as the rows pass over them ("#N/A" is a cell, not a comment).
bool IsComment(const HeadRecord& record) {
    return IsCommentLine(record.text.data(), record.text.size());
}

// The cells of a header or units row (the first kDetectedColumns), as headings.
std::vector<std::string> Headings(const std::vector<HeadRecord>& records, int record,
                                  ProfileEncoding encoding) {
    std::vector<std::string> headings;
    if (record < 0) return headings;
    for (const Cell& cell : records[record].cells) headings.push_back(HeadingOf(cell, encoding));
    return headings;
}

// The kinds of every record's cells.
std::vector<std::vector<CellKind>> KindsOf(const std::vector<HeadRecord>& records, bool windows1250) {
    std::vector<std::vector<CellKind>> kinds;
    for (const HeadRecord& record : records) {
        kinds.emplace_back();
        for (const Cell& cell : record.cells) kinds.back().push_back(KindOfCell(cell, windows1250));
    }
    return kinds;
}

// A database's rule right under the header block (its names, units and processing rows),
// part of the header as it draws it; -1: none.
int RuleUnderHeader(const HeadTable& head, const std::vector<bool>& excluded) {
    const TableBounds& table = head.table;
    if (table.headerRecord < 0) return -1;
    const int below = std::max({table.headerRecord, table.unitsRecord, table.processingRecord}) + 1;
    const bool rule = below < table.firstDataRecord && excluded[std::size_t(below)] &&
                      IsRuleLine(head.records[std::size_t(below)].text.data(),
                                 head.records[std::size_t(below)].text.size(), head.delimiter);
    return rule ? below : -1;
}

}  // namespace

bool IsTotalsRecord(const HeadTable& head, int record) {
    const std::vector<Cell>& cells = head.records[std::size_t(record)].cells;
    if (record <= head.table.firstDataRecord || cells.size() < 2) return false;
    const std::string label = CellText(cells[0]);
    return IsTotalsLabel(head.windows1250 ? Utf8FromWindows1250(label) : label);
}

bool ReadHeadTable(const std::string& body, bool wholeInput, const DialectOptions& options,
                   ProfileDialect& dialect, HeadTable& head, std::string& error) {
    head.windows1250 = dialect.encoding == ProfileEncoding::kWindows1250;
    head.wholeInput = wholeInput;
    const bool crAlone = dialect.lineEnds == LineEnds::kCr;
    DelimiterFound delimiter = DetectDelimiter(HeadLines(body, crAlone, wholeInput), head.windows1250);
    // Decimal commas in one column, or columns between commas: --column 1 reads the one column.
    if (delimiter.commaOrOneColumn) {
        if (options.column.empty()) {
            error = CommaOrOneColumnMessage(delimiter.firstRowLine, CellForMessage(delimiter.firstRow, dialect.encoding));
            return false;
        }
        if (options.column != "1") delimiter.delimiter = ',';
    }
    head.delimiter = delimiter.delimiter;
    dialect.sepLine = delimiter.sepLine;
    dialect.oneColumn = delimiter.delimiter == 0;
    dialect.alignedWidth = delimiter.width;
    dialect.alignedColumns = delimiter.columns;
    head.records = HeadRecords(body, crAlone, delimiter.delimiter, wholeInput, {dialect.alignedColumns, head.windows1250});
    head.kinds = KindsOf(head.records, head.windows1250);
    std::vector<bool> excluded(head.records.size());
    for (std::size_t r = 0; r < head.records.size(); ++r)
        excluded[r] = IsComment(head.records[r]) || (r == 0 && dialect.sepLine) ||
                      IsRuleLine(head.records[r].text.data(), head.records[r].text.size(), head.delimiter);

    head.table = FindTable(head.records, head.kinds, excluded, head.windows1250);
    // Text in aligned columns: the lines above the table stand in no column of it ("Einheit  kWh"
    // cut where a narrow first column ends would lose its label); their cells lie between runs
    // of spaces.
    if (delimiter.delimiter == kSpaceAligned)
        for (int r = 0; r < head.table.preambleRecords; ++r) {
            HeadRecord& record = head.records[std::size_t(r)];
            AlignedCells({}, record.text.data(), record.text.size(), head.windows1250, record.cells);
            record.columns = record.cells.size();
            if (record.cells.size() > kDetectedColumns) record.cells.resize(kDetectedColumns);
            head.kinds[std::size_t(r)].clear();
            for (const Cell& cell : record.cells) head.kinds[std::size_t(r)].push_back(KindOfCell(cell, head.windows1250));
        }
    // No row because a quote left open swallows the rest: the quote is the cause, no option.
    if (head.table.firstDataRecord < 0 && !head.records.empty() && head.records.back().openToTheEnd) {
        const std::uint64_t line = head.records.back().firstLine;
        error = wholeInput ? QuoteNeverClosedMessage(line) : QuoteOpenInHeadMessage(line, kHeadLines);
        return false;
    }
    dialect.preambleRecords = head.table.preambleRecords;
    dialect.header = head.table.headerRecord >= 0;
    dialect.headerRecord = head.table.headerRecord;
    dialect.unitsRecord = head.table.unitsRecord;
    dialect.processingRecord = head.table.processingRecord;
    dialect.ruleRecord = RuleUnderHeader(head, excluded);
    head.headings = Headings(head.records, head.table.headerRecord, dialect.encoding);
    head.units = Headings(head.records, head.table.unitsRecord, dialect.encoding);
    return true;
}
