/*
 * Writes the lines of the result: a lead, which is the input line as it was or the quoted cell of
 * a bare power, then the results, a mark or nothing. The header, the units row and the rows start
 * their result columns at the same firstValue_, followed by the heat columns, so these lists have
 * to stay in step. HeatColumns comes before Start, which may already write the header. For aligned
 * columns the same writing goes into a scratch buffer, and Align lays out the gathered line and
 * passes it to the real output.
 */
#include "profile/rows/row_writer.h"

#include <algorithm>
#include <cstring>

#include "profile/cells/cells.h"
#include "profile/cells/text_encoding.h"
#include "profile/rows/headings.h"

const char kMissingMark[] = "chybi";
const char kNotNumberMark[] = "neni cislo";

namespace {

const char* LineEndOf(const ProfileDialect& dialect) {
    if (!dialect.delimited) return "\n";
    return dialect.lineEnds == LineEnds::kCrLf ? "\r\n" : dialect.lineEnds == LineEnds::kCr ? "\r" : "\n";
}

}  // namespace

namespace {

// Aligned columns: what separates the results while a line is written, before its layout; no
// character of a result.
constexpr char kFieldMark = '\x1f';

}  // namespace

// In aligned mode out_ is scratch_ and the delimiter is kFieldMark, so the writing methods need no
// case of their own for it. firstValue_ is 0 only where a delimited input's power is converted,
// which adds the converted power as a column; otherwise the lead already shows it.
RowWriter::RowWriter(const ProfileDialect& dialect, OutputBuffer& out)
    : out_(AlignsResults(dialect) ? scratch_ : out), echo_(dialect.delimited), bom_(StartsWithBom(dialect.encoding)),
      windows1250_(dialect.delimited && dialect.encoding == ProfileEncoding::kWindows1250),
      delimiter_(AlignsResults(dialect) ? kFieldMark : dialect.delimited ? dialect.delimiter : ','),
      comma_(dialect.delimited && dialect.decimalSeparator == ','),
      // A decimal comma in a comma-delimited file needs quotes, as the input has them.
      quoted_(dialect.delimited && dialect.decimalSeparator == dialect.delimiter), aligned_(AlignsResults(dialect)),
      firstValue_(dialect.delimited && ConvertsPower(dialect) ? 0 : 1),
      lineEnd_(LineEndOf(dialect)), lineWidth_(dialect.alignedWidth),
      // Between bars the results are cells of the table too.
      separator_(dialect.delimiter == kBar ? " | " : "  "),
      target_(out),
      scratch_([this](const char* data, std::size_t size) {
          // A line may arrive in several pieces, so they are appended; Align empties line_ after
          // each line.
          line_.append(data, size);
          return true;
      }, aligned_ ? 4096 : 0) {
    const char* headings[] = {kHeadingPower, kHeadingRealPower, kHeadingExhaustTemp, kHeadingMassFlow,
                              kHeadingFlueGasEnergy, kHeadingOutOfRange};
    for (int i = firstValue_; i < 6; ++i) widths_.push_back(std::max(DisplayWidth(headings[i]), kAlignedWidth));
}

std::size_t RowWriter::Width(const std::string& text) const {
    // Windows-1250 has one byte for each character, so the byte count is the width there.
    return windows1250_ ? text.size() : DisplayWidth(text);
}

void RowWriter::AlignedRow(const char* text, std::size_t length, float power, const OperatingPoint& point,
                           const HeatRow* heat) {
    if (heat) Results<true>(text, length, power, point, heat);
    else Results<false>(text, length, power, point, nullptr);
    Align(length);
}

// leadLength is the lead's length in bytes. The search for field marks starts behind it, so such a
// byte inside the input text is not taken for a column. A line with no mark right after its lead
// has no results and goes out unchanged.
void RowWriter::Align(std::size_t leadLength) {
    scratch_.Flush();
    const std::size_t endLength = std::strlen(lineEnd_);
    std::string text = line_.substr(0, leadLength);
    std::size_t at = leadLength;
    if (at < line_.size() && line_[at] == kFieldMark) {
        // With lineWidth_ 12, a lead 10 wide gets 2 spaces; one 15 wide gets none and pushes its
        // results to the right.
        text.append(lineWidth_ > Width(text) ? lineWidth_ - Width(text) : 0, ' ');
        const std::size_t end = line_.size() - endLength;
        for (std::size_t column = 0; at < end; ++column) {
            // After the last field find gives npos, which min turns into the start of the line
            // end.
            const std::size_t next = std::min(line_.find(kFieldMark, at + 1), end);
            const std::string field = line_.substr(at + 1, next - at - 1);
            const std::size_t width = column < widths_.size() ? widths_[column] : kAlignedWidth;
            const std::string pad(width > Width(field) ? width - Width(field) : 0, ' ');
            text += separator_;
            text += headerLine_ ? field + pad : pad + field;
            at = next;
        }
        // A heading's column ends where the values' do: no spaces after the last.
        while (!text.empty() && text.back() == ' ') text.pop_back();
        text += lineEnd_;
    } else {
        text.append(line_, at, std::string::npos);
    }
    target_.Append(text);
    line_.clear();
}

void RowWriter::Start() {
    if (bom_) out_.Append(kUtf8Bom, 3);
    // Bare powers bring no header, so the power heading stands in as the lead.
    if (!echo_) Header(kHeadingPower, std::strlen(kHeadingPower));
}

void RowWriter::Header(const char* text, std::size_t length) {
    out_.Append(text, length);
    const char* headings[] = {kHeadingPower, kHeadingRealPower, kHeadingExhaustTemp, kHeadingMassFlow,
                              kHeadingFlueGasEnergy, kHeadingOutOfRange};
    for (int i = firstValue_; i < 6; ++i) {
        out_.Append(&delimiter_, 1);
        out_.Append(windows1250_ ? Windows1250FromUtf8(headings[i]) : std::string(headings[i]));
    }
    for (const std::string& heading : heatHeadings_) {
        out_.Append(&delimiter_, 1);
        out_.Append(windows1250_ ? Windows1250FromUtf8(heading) : heading);
    }
    out_.Append(lineEnd_, std::strlen(lineEnd_));
    // Align reads this flag to pad fields on the right, as headings are, instead of on the left,
    // as numbers are.
    headerLine_ = true;
    EndLine(length);
    headerLine_ = false;
}

void RowWriter::Units(const char* text, std::size_t length) {
    out_.Append(text, length);
    const char* units[] = {kUnitPower, kUnitPower, kUnitExhaustTemp, kUnitMassFlow, kUnitPower, ""};
    for (int i = firstValue_; i < 6; ++i) {
        out_.Append(&delimiter_, 1);
        out_.Append(units[i], std::strlen(units[i]));
    }
    for (const std::string& unit : heatUnits_) {
        out_.Append(&delimiter_, 1);
        out_.Append(unit);
    }
    out_.Append(lineEnd_, std::strlen(lineEnd_));
    headerLine_ = true;
    EndLine(length);
    headerLine_ = false;
}

void RowWriter::Lead(const char* text, std::size_t length) {
    if (echo_) return out_.Append(text, length);
    // Bare powers' own CSV: the line's cell, quoted where it must be.
    const std::string cell = CellText(CellAt(text, length, '\0', 0));
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return out_.Append(cell);
    std::string quoted = "\"";
    // A quote inside the cell is doubled: a"b becomes "a""b", and 7,5 becomes "7,5".
    for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    out_.Append(quoted + "\"");
}

void RowWriter::Kept(const char* text, std::size_t length) {
    Lead(text, length);
    out_.Append(lineEnd_, std::strlen(lineEnd_));
    EndLine(length);
}

void RowWriter::Unread(const char* text, std::size_t length, const char* mark) {
    Lead(text, length);
    char* p = out_.Reserve(kMaxResultsLength + std::size_t(heatColumns_));
    // The mark lands in the last of the six columns: with firstValue_ 1, five delimiters leave
    // four cells empty before it.
    for (int i = firstValue_; i < 6; ++i) *p++ = delimiter_;
    p = std::copy(mark, mark + std::strlen(mark), p);
    // No operating point: every heat cell empty.
    for (int i = 0; i < heatColumns_; ++i) *p++ = delimiter_;
    out_.Commit(End(p));
    EndLine(length);
}

void RowWriter::HeatColumns(const ExchangerSettings& settings, bool withDemand) {
    heatReference_ = settings.hasReference;
    heatDemand_ = withDemand;
    heatHeadings_ = HeatHeadings(settings, withDemand);
    heatColumns_ = int(heatHeadings_.size());
    // Units writes one cell for each entry here, while the header and the empty cells go by
    // heatHeadings_, so both need the same count and order. With a reference and a demand this
    // makes 4 + 1 + 4 + 1 = 10.
    heatUnits_ = {kUnitPower, kUnitExhaustTemp, kUnitExhaustTemp, kUnitMassFlow};
    if (heatReference_) heatUnits_.push_back(kUnitPower);
    if (heatDemand_) heatUnits_.insert(heatUnits_.end(), 4, kUnitPower);
    heatUnits_.push_back("");
    // Appended behind the widths set in the constructor, as Align counts the columns straight
    // through; a second call would append them again.
    for (const std::string& heading : heatHeadings_) widths_.push_back(std::max(DisplayWidth(heading), kAlignedWidth));
}
