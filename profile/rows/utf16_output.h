#pragma once
// The output of a profile read from UTF-16: the rows are written in UTF-8 as for any other
// profile, into a buffer of their own, and encoded back to UTF-16 in the input's byte order
// at its edge, on their way to the output; so every line of the input is the same line of
// the output in the same encoding, and the spreadsheet opens both alike.

#include <cstddef>
#include <string>

#include "profile/cells/utf16.h"
#include "profile/rows/output_buffer.h"

class Utf16Output {
public:
    Utf16Output(OutputBuffer& out, ByteOrder order);

    // Where the rows are written, in UTF-8.
    OutputBuffer& Rows() { return rows_; }

private:
    OutputBuffer& out_;
    Utf16Encoder encoder_;
    std::string encoded_;
    OutputBuffer rows_;  // last: flushed when it goes, while the rest is still there
};
