#pragma once
// Every line of the output, in the form the dialect sets. Each row is its lead, then the
// operating point's results: real el. power, exhaust temperature, mass flow, flue-gas energy
// and the out-of-range flag (0 or 1). For bare powers the lead is the requested power as
// the dialog's field shows it, comma-delimited with decimal points and LF, under the header
// mevratc has always written. For a delimited profile the lead is the input's line as it was,
// in its delimiter, decimal separator, encoding and line ends, so that the spreadsheet opens
// the output the same way; a header row gets the results' headings.

#include <cstddef>
#include <string>

#include "model/operating_point.h"
#include "profile/reading/dialect.h"
#include "profile/rows/output_buffer.h"

// A row whose power cell is empty gets empty results and this mark in place of the flag.
extern const char kMissingMark[];

class RowWriter {
public:
    RowWriter(const ProfileDialect& dialect, OutputBuffer& out);

    // Whether a row's lead is its input line (which the caller must then keep until written).
    bool EchoesLines() const { return echo_; }
    const char* LineEnd() const { return lineEnd_; }

    // What comes before the first line: a BOM as the input had it, and for bare powers their
    // header.
    void Start();
    void Header(const char* text, std::size_t length);
    void Row(const char* text, std::size_t length, float power, const OperatingPoint& point);
    void Missing(const char* text, std::size_t length);

private:
    char* End(char* p) const;

    OutputBuffer& out_;
    bool echo_, bom_, windows1250_;
    char delimiter_;
    bool comma_, quoted_;
    const char* lineEnd_;
};
