/*
 * Each time the row buffer is emptied, its UTF-8 bytes are encoded and appended to the real
 * output, whose failure is returned to it.
 */
#include "profile/rows/utf16_output.h"

namespace {

constexpr std::size_t kRowsBuffer = std::size_t(1) << 16;

}  // namespace

Utf16Output::Utf16Output(OutputBuffer& out, ByteOrder order)
    : out_(out), encoder_(order),
      rows_([this](const char* data, std::size_t size) {
          encoded_.clear();
          encoder_.Encode(data, size, encoded_);
          out_.Append(encoded_);
          return !out_.Failed();
      }, kRowsBuffer) {}
