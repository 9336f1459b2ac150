#include "format_g.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "decimal/non_finite.h"

namespace decimal {

namespace {

// The six significant digits are kept as six ASCII bytes in one integer, first digit in the
// lowest byte, so that the layout is a few shifts and one store instead of byte loops:
// a profile formats millions of values.
struct SixDigits {
    uint64_t digits;
    int exponent;  // decimal exponent of the first digit
};

// "00" to "99", two bytes each.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

uint64_t DigitPair(uint32_t value) {
    unsigned char pair[2];
    std::memcpy(pair, kDigitPairs + 2 * value, 2);
    return uint64_t(pair[0]) | uint64_t(pair[1]) << 8;
}

uint64_t DigitsOf(uint32_t sixDigitInteger) {
    return DigitPair(sixDigitInteger / 10000) | DigitPair(sixDigitInteger / 100 % 100) << 16 |
           DigitPair(sixDigitInteger % 100) << 32;
}

constexpr uint64_t kPowerOfTen[] = {1,         10,         100,         1000,        10000,
                                    100000,    1000000,    10000000,    100000000,   1000000000,
                                    10000000000, 100000000000, 1000000000000};
constexpr int kMaxFastScale = 12;

// Magnitudes that a float holds exactly, from 1e-7 to below 1e6, in integers only: the value
// is m x 2^-shift with m below 2^24, so m x 10^s (s <= 12) fits 64 bits exactly, and its
// top bits are the six digits, its low bits the exact remainder for the rounding.
bool FastSixDigits(double magnitude, SixDigits& result) {
    // The range first: only within it is the conversion to float defined.
    if (!(magnitude >= 1e-7 && magnitude < 1e6)) return false;
    const float single = float(magnitude);
    if (double(single) != magnitude) return false;
    uint32_t bits;
    std::memcpy(&bits, &single, sizeof bits);
    const int binaryExponent = int(bits >> 23) - 127;  // a normal float, sign clear
    const uint64_t mantissa = (bits & 0x7fffff) | 0x800000;
    const int shift = 23 - binaryExponent;  // 4 to 47 in this range

    // floor(log10) estimated from the binary exponent is right or one too low. (The shift of
    // a negative number is arithmetic in the compilers this builds with.)
    int exponent = (binaryExponent * 78913) >> 18;
    int scale = 5 - exponent;
    if (scale > kMaxFastScale) return false;
    const bool tooLow = (mantissa * kPowerOfTen[scale]) >> shift >= 1000000;
    exponent += tooLow;
    scale -= tooLow;
    const uint64_t scaled = mantissa * kPowerOfTen[scale];
    uint32_t integer = uint32_t(scaled >> shift);
    const uint64_t rest = scaled & ((uint64_t(1) << shift) - 1);
    const uint64_t half = uint64_t(1) << (shift - 1);
    integer += (rest > half) | ((rest == half) & (integer & 1));
    if (integer == 1000000) {
        integer = 100000;
        ++exponent;
    }
    result = {DigitsOf(integer), exponent};
    return true;
}

// Any other magnitude: the standard library's exact scientific form, "d.ddddde[+-]x[xx]".
[[gnu::noinline]] SixDigits SlowSixDigits(double magnitude) {
    char sci[32];
    char* end = std::to_chars(sci, sci + sizeof sci, magnitude, std::chars_format::scientific, 5).ptr;
    SixDigits result{0, 0};
    const int positions[] = {0, 2, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i) result.digits |= uint64_t(uint8_t(sci[positions[i]])) << (8 * i);
    std::from_chars(sci + 9, end, result.exponent);
    if (sci[8] == '-') result.exponent = -result.exponent;
    return result;
}

void Store(char* out, uint64_t bytes) {
    // Byte order: lowest byte first in memory on any machine.
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(bytes >> (8 * i));
    std::memcpy(out, b, 8);
}

uint64_t LowBytes(uint64_t bytes, int count) {
    return count >= 8 ? bytes : bytes & ((uint64_t(1) << (8 * count)) - 1);
}

}  // namespace

std::size_t FormatG6(double value, char* out) {
    const std::size_t n = std::signbit(value) ? 1 : 0;
    out[0] = '-';  // kept only for a negative value
    const double magnitude = std::fabs(value);
    SixDigits six;
    if (!FastSixDigits(magnitude, six)) {
        if (!std::isfinite(value)) {
            const char* text = NonFiniteText(value);
            std::size_t length = std::strlen(text);
            std::memcpy(out, text, length);
            return length;
        }
        if (magnitude == 0) {
            out[n] = '0';
            return n + 1;
        }
        six = SlowSixDigits(magnitude);
    }
    const uint64_t digits = six.digits;
    const int exponent = six.exponent;

    // Digits kept after dropping trailing zeros: the bytes up to the last one that is not '0'
    // (never zero bytes in all, the first digit is not '0').
    const uint64_t nonZero = digits ^ 0x303030303030u;
    const int kept = (71 - __builtin_clzll(nonZero)) / 8;

    if (exponent < -4 || exponent >= 6) {
        // "d.ddddd", the point cut off with the fraction when nothing is kept after it.
        Store(out + n, (digits & 0xff) | uint64_t('.') << 8 | (digits >> 8) << 16);
        const std::size_t e = n + (kept > 1 ? kept + 1 : 1);
        const int size = exponent < 0 ? -exponent : exponent;  // at most 324
        out[e] = 'e';
        out[e + 1] = exponent < 0 ? '-' : '+';
        out[e + 2] = char('0' + size / 100);
        out[e + 3] = kDigitPairs[2 * (size % 100)];
        out[e + 4] = kDigitPairs[2 * (size % 100) + 1];
        return e + 5;
    }
    if (exponent < 0) {
        // "0.", -exponent - 1 zeros, the digits.
        Store(out + n, 0x3030303030302e30u);  // "0.000000"
        Store(out + n + 1 - exponent, digits);
        return n + 1 - exponent + kept;
    }
    // The integer digits, the point, the fraction digits; the point goes with an empty fraction.
    const int integerDigits = exponent + 1;
    Store(out + n, LowBytes(digits, integerDigits) | uint64_t('.') << (8 * integerDigits) |
                       (digits >> (8 * integerDigits)) << (8 * integerDigits + 8));
    return n + (kept > integerDigits ? kept + 1 : integerDigits);
}

std::string FormatG6(double value) {
    char text[kMaxFormattedLength];
    return std::string(text, FormatG6(value, text));
}

}  // namespace decimal
