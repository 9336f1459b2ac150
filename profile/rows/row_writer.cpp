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

RowWriter::RowWriter(const ProfileDialect& dialect, OutputBuffer& out)
    : out_(out), echo_(dialect.delimited), bom_(StartsWithBom(dialect.encoding)),
      windows1250_(dialect.delimited && dialect.encoding == ProfileEncoding::kWindows1250),
      delimiter_(dialect.delimited ? dialect.delimiter : ','),
      comma_(dialect.delimited && dialect.decimalSeparator == ','),
      // A decimal comma in a comma-delimited file needs quotes, as the input has them.
      quoted_(dialect.delimited && dialect.decimalSeparator == dialect.delimiter),
      firstValue_(dialect.delimited && ConvertsPower(dialect) ? 0 : 1),
      lineEnd_(LineEndOf(dialect)) {}

void RowWriter::Start() {
    if (bom_) out_.Append(kUtf8Bom, 3);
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
}

void RowWriter::Lead(const char* text, std::size_t length) {
    if (echo_) return out_.Append(text, length);
    // Bare powers' own CSV: the line's cell, quoted where it must be.
    const std::string cell = CellText(CellAt(text, length, '\0', 0));
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return out_.Append(cell);
    std::string quoted = "\"";
    for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    out_.Append(quoted + "\"");
}

void RowWriter::Kept(const char* text, std::size_t length) {
    Lead(text, length);
    out_.Append(lineEnd_, std::strlen(lineEnd_));
}

void RowWriter::Unread(const char* text, std::size_t length, const char* mark) {
    Lead(text, length);
    char* p = out_.Reserve(kMaxResultsLength + std::size_t(heatColumns_));
    for (int i = firstValue_; i < 6; ++i) *p++ = delimiter_;
    p = std::copy(mark, mark + std::strlen(mark), p);
    // No operating point: every heat cell empty.
    for (int i = 0; i < heatColumns_; ++i) *p++ = delimiter_;
    out_.Commit(End(p));
}

void RowWriter::HeatColumns(const ExchangerSettings& settings, bool withDemand) {
    heatReference_ = settings.hasReference;
    heatDemand_ = withDemand;
    heatHeadings_ = HeatHeadings(settings, withDemand);
    heatColumns_ = int(heatHeadings_.size());
    heatUnits_ = {kUnitPower, kUnitExhaustTemp, kUnitExhaustTemp, kUnitMassFlow};
    if (heatReference_) heatUnits_.push_back(kUnitPower);
    if (heatDemand_) heatUnits_.insert(heatUnits_.end(), 4, kUnitPower);
    heatUnits_.push_back("");
}