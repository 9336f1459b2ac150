/*
 * Turns decimal text, fed in pieces of any size, into a sign, a bounded run of significant digits
 * and a decimal exponent, and from these into a float or a double. Feed drives the state machine
 * one character at a time, while FeedDigits takes whole runs of digits with the same effect on the
 * same state. Finish settles a number cut off by the end of input. The conversions carry no check
 * of their own, so they mean something only after kEnded, and Reset must come before the next
 * number.
 */
#include "decimal_scanner.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "decimal/characters.h"

namespace decimal {

namespace {

// Counters saturate here; the value is infinite or zero long before.
constexpr int64_t kSaturation = int64_t(1) << 50;

// Both counters stay within 2^50 in size, so the plain sum cannot overflow before it is clamped.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = a + b;
    if (sum > kSaturation) return kSaturation;
    if (sum < -kSaturation) return -kSaturation;
    return sum;
}

constexpr double kPowerOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

template <typename T>
T Convert(const Scanner& scanner, int64_t scaledExponent, const char* text, int length,
          int maxExponent, int minExponent) {
    // -T(0) is negative zero, so "-0" and a negative number too small to represent keep their
    // sign.
    const T zero = scanner.IsNegative() ? -T(0) : T(0);
    const T infinity = scanner.IsNegative() ? -std::numeric_limits<T>::infinity()
                                            : std::numeric_limits<T>::infinity();
    // No significant digits means zero whatever the exponent; tested after the range checks,
    // "0e999" would become infinity.
    if (length == 0) return zero;
    if (scaledExponent > maxExponent) return infinity;
    if (scaledExponent < minExponent) return zero;
    T value = 0;
    auto result = std::from_chars(text, text + length, value, std::chars_format::general);
    // from_chars leaves the value untouched when it overflows or underflows.
    if (result.ec == std::errc::result_out_of_range) return scaledExponent > 0 ? infinity : zero;
    return scanner.IsNegative() ? -value : value;
}

}  // namespace

// The grammar stays as constructed, and digits_ needs no clearing because digitCount_ bounds what
// is read from it.
void Scanner::Reset() {
    state_ = State::kStart;
    negative_ = expNegative_ = truncated_ = false;
    swallowed_ = 0;
    digitCount_ = 0;
    pointShift_ = exponent_ = 0;
}

Scanner::Step Scanner::Feed(char c) {
    const bool digit = IsDigit(c);
    const bool expLetter = c == 'e' || c == 'E' ||
                           (grammar_ == Grammar::kField && (c == 'd' || c == 'D'));
    switch (state_) {
    case State::kStart:
        if (c == '+' || c == '-') {
            negative_ = c == '-';
            state_ = State::kSign;
            return Step::kTaken;
        }
        // The sign is optional, so a first character that is no sign is judged as if one had come
        // before it.
        [[fallthrough]];
    case State::kSign:
        if (digit) { TakeDigit(c, false); state_ = State::kInteger; return Step::kTaken; }
        // A point with no digit before it needs one after it, hence a state of its own: "." is
        // refused, while "5." is complete because kInteger goes straight to kFraction.
        if (c == '.') { state_ = State::kPoint; return Step::kTaken; }
        return Step::kNotNumber;
    case State::kPoint:
        if (digit) { TakeDigit(c, true); state_ = State::kFraction; return Step::kTaken; }
        return Step::kNotNumber;
    case State::kInteger:
        if (digit) { TakeDigit(c, false); return Step::kTaken; }
        if (c == '.') { state_ = State::kFraction; return Step::kTaken; }
        if (expLetter) { state_ = State::kExpMark; return Step::kTaken; }
        return Step::kEnded;
    case State::kFraction:
        if (digit) { TakeDigit(c, true); return Step::kTaken; }
        if (expLetter) { state_ = State::kExpMark; return Step::kTaken; }
        return Step::kEnded;
    case State::kExpMark:
        if (c == '+' || c == '-') {
            expNegative_ = c == '-';
            state_ = State::kExpSign;
            return Step::kTaken;
        }
        [[fallthrough]];
    case State::kExpSign:
        if (digit) {
            exponent_ = c - '0';
            state_ = State::kExpDigits;
            return Step::kTaken;
        }
        // In "12e+x" the number is 12 and two characters were swallowed; exponent_ is still 0, so
        // the sign already noted changes nothing.
        swallowed_ = ExponentMarkLength();
        return Step::kEnded;
    case State::kExpDigits:
        if (digit) {
            // Below this limit another digit keeps the exponent under 2^50; once saturated, it
            // stays there.
            if (exponent_ < kSaturation / 10) exponent_ = exponent_ * 10 + (c - '0');
            else exponent_ = kSaturation;
            return Step::kTaken;
        }
        return Step::kEnded;
    }
    return Step::kNotNumber;
}

std::size_t Scanner::FeedDigits(const char* data, std::size_t size) {
    std::size_t i = 0;
    if (state_ == State::kExpDigits) {
        for (; i < size && IsDigit(data[i]); ++i) {
            if (exponent_ < kSaturation / 10) exponent_ = exponent_ * 10 + (data[i] - '0');
            else exponent_ = kSaturation;
        }
        return i;
    }
    // Elsewhere a digit also changes the state, so the first digit of a mantissa or an exponent
    // has to go through Feed.
    if (state_ != State::kInteger && state_ != State::kFraction) return 0;
    const bool inFraction = state_ == State::kFraction;
    for (; i < size && IsDigit(data[i]) && digitCount_ < kMaxDigits; ++i) TakeDigit(data[i], inFraction);
    // The buffer is full: what TakeDigit would do for each further digit, for all at once.
    const std::size_t firstDropped = i;
    bool nonzero = false;
    for (; i < size && IsDigit(data[i]); ++i) nonzero |= data[i] != '0';
    if (nonzero) truncated_ = true;
    // Each dropped integer digit still multiplies the value by ten: of 802 integer digits 800 are
    // kept, and pointShift_ ends at 802. Dropped fraction digits leave the point where it is.
    if (!inFraction) pointShift_ = SaturatingAdd(pointShift_, int64_t(i - firstDropped));
    return i;
}

Scanner::Step Scanner::Finish() {
    switch (state_) {
    case State::kInteger:
    case State::kFraction:
    case State::kExpDigits:
        return Step::kEnded;
    case State::kExpMark:
    case State::kExpSign:
        swallowed_ = ExponentMarkLength();
        return Step::kEnded;
    default:
        return Step::kNotNumber;
    }
}

// Keeps the value as 0.digits x 10^pointShift_. For "0.05" the integer zero does nothing, the zero
// after the point gives -1 and the 5 is stored: 0.5 x 10^-1.
void Scanner::TakeDigit(char c, bool inFraction) {
    if (digitCount_ == 0 && c == '0') {
        // A leading zero: only a zero after the point moves the first significant digit.
        if (inFraction) pointShift_ = SaturatingAdd(pointShift_, -1);
        return;
    }
    if (!inFraction) pointShift_ = SaturatingAdd(pointShift_, 1);
    if (digitCount_ < kMaxDigits) digits_[digitCount_++] = c;
    else if (c != '0') truncated_ = true;
}

// For "12.5e3" the digits are 125, the point shift 2 and the exponent 3, giving 0.125 x 10^5.
int64_t Scanner::ScaledExponent() const {
    return SaturatingAdd(pointShift_, expNegative_ ? -exponent_ : exponent_);
}

// Writes "0.<digits>[1]e<exponent>". A dropped nonzero tail becomes one trailing 1: it keeps
// the value strictly between the kept prefix and the next prefix, which is all rounding needs.
int Scanner::BuildText(char* out, int capacity) const {
    if (digitCount_ == 0) return 0;
    int n = 0;
    out[n++] = '0';
    out[n++] = '.';
    for (int i = 0; i < digitCount_; ++i) out[n++] = digits_[i];
    if (truncated_) out[n++] = '1';
    out[n++] = 'e';
    // The callers' 32 spare bytes cover "0.", the extra 1, the "e" and a saturated exponent of at
    // most 17 characters, so the result is not checked for failure.
    auto result = std::to_chars(out + n, out + capacity, ScaledExponent());
    return int(result.ptr - out);
}

// Converts from the digits directly, since going through a double would round twice.
float Scanner::ToFloat() const {
    char text[kMaxDigits + 32];
    int length = BuildText(text, sizeof text);
    // 0.d x 10^E is at least 10^(E-1): above 10^39 it overflows, below 10^-46 it rounds to 0.
    return Convert<float>(*this, ScaledExponent(), text, length, 39, -45);
}

double Scanner::ToDouble() const {
    // Digits that form an integer below 2^53 and a power of ten of at most 10^22 are both
    // exact doubles, so one multiplication or division rounds correctly (SSE2 arithmetic in
    // both builds, no extended precision).
    if (!truncated_ && digitCount_ > 0 && digitCount_ <= 15) {
        // The exponent once the digits are read as an integer: "12.5e3" gives 5 - 3 = 2, so 125 x
        // 100; "0.25" gives 0 - 2 = -2, so 25 / 100.
        const int64_t power = ScaledExponent() - digitCount_;
        if (power >= -22 && power <= 22) {
            int64_t integer = 0;
            for (int i = 0; i < digitCount_; ++i) integer = integer * 10 + (digits_[i] - '0');
            const double magnitude = power >= 0 ? double(integer) * kPowerOfTen[power]
                                                : double(integer) / kPowerOfTen[-power];
            return negative_ ? -magnitude : magnitude;
        }
    }
    char text[kMaxDigits + 32];
    int length = BuildText(text, sizeof text);
    // Above 309 the value is at least 10^309, beyond the largest double; below -324 it is under
    // 10^-325, less than half the smallest subnormal.
    return Convert<double>(*this, ScaledExponent(), text, length, 309, -324);
}

}  // namespace decimal
