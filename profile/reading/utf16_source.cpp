/*
 * Pulls raw pieces from the wrapped source, decodes them into a buffer and hands that out over as
 * many calls as the caller's capacity needs, reading again once the buffer is used up. The end and
 * a failure are remembered, so later calls repeat the same answer.
 */
#include "profile/reading/utf16_source.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "profile/messages.h"

namespace {

// A piece of the file decodes to at most 1.5 times its size.
constexpr std::size_t kPiece = std::size_t(1) << 16;

}  // namespace

Utf16Source::Utf16Source(LineReader::Source raw, ByteOrder order, const std::string& start)
    : raw_(std::move(raw)), decoder_(order), piece_(kPiece) {
    failed_ = !decoder_.Decode(start.data(), start.size(), decoded_);
}

long Utf16Source::Read(char* buffer, std::size_t capacity) {
    for (;;) {
        if (at_ < decoded_.size()) {
            const std::size_t n = std::min(capacity, decoded_.size() - at_);
            std::memcpy(buffer, decoded_.data() + at_, n);
            at_ += n;
            return long(n);
        }
        // Checked after the buffer, so that text decoded ahead of a fault still reaches the caller
        // before the -1.
        if (failed_) return -1;
        if (atEnd_) return 0;
        decoded_.clear();
        at_ = 0;
        const long got = raw_(piece_.data(), piece_.size());
        if (got < 0) {
            failed_ = true;
        } else if (got == 0) {
            atEnd_ = true;
            failed_ = !decoder_.Finish();
        } else {
            // A piece that decodes to nothing goes round the loop again, as returning 0 would mean
            // the end.
            failed_ = !decoder_.Decode(piece_.data(), std::size_t(got), decoded_);
        }
    }
}

std::string Utf16Source::Fault() const {
    switch (decoder_.GetFault()) {
    case Utf16Decoder::Fault::kNone: return "";
    case Utf16Decoder::Fault::kUnpairedSurrogate:
        return UnpairedSurrogateMessage(decoder_.Line(), decoder_.FaultUnit());
    case Utf16Decoder::Fault::kOddLength: return OddUtf16LengthMessage(decoder_.Line());
    }
    return "";
}
