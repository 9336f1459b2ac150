#include "profile/rows/row_writer.h"

#include <algorithm>
#include <cstring>

#include "profile/reading/text_encoding.h"
#include "profile/rows/headings.h"

const char kMissingMark[] = "chybi";

RowWriter::RowWriter(const ProfileDialect& dialect, OutputBuffer& out)
    : out_(out), echo_(dialect.delimited), bom_(dialect.encoding == ProfileEncoding::kUtf8Bom),
      windows1250_(dialect.delimited && dialect.encoding == ProfileEncoding::kWindows1250),
      delimiter_(dialect.delimiter), comma_(dialect.decimalSeparator == ','),
      // A decimal comma in a comma-delimited file needs quotes, as the input has them.
      quoted_(dialect.decimalSeparator == dialect.delimiter),
      lineEnd_(dialect.delimited && dialect.crlf ? "\r\n" : "\n") {}

void RowWriter::Start() {
    if (bom_) out_.Append(kUtf8Bom, 3);
    if (!echo_) Header(kHeadingPower, std::strlen(kHeadingPower));
}

void RowWriter::Header(const char* text, std::size_t length) {
    out_.Append(text, length);
    for (const char* heading : {kHeadingRealPower, kHeadingExhaustTemp, kHeadingMassFlow,
                                kHeadingFlueGasEnergy, kHeadingOutOfRange}) {
        out_.Append(&delimiter_, 1);
        out_.Append(windows1250_ ? Windows1250FromUtf8(heading) : std::string(heading));
    }
    out_.Append(lineEnd_, std::strlen(lineEnd_));
}

void RowWriter::Missing(const char* text, std::size_t length) {
    out_.Append(text, length);
    char* p = out_.Reserve(kMaxResultsLength);
    for (int i = 0; i < 5; ++i) *p++ = delimiter_;
    p = std::copy(kMissingMark, kMissingMark + sizeof kMissingMark - 1, p);
    out_.Commit(End(p));
}
