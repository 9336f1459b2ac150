/*
 * Draws decimal numbers as digits and an exponent, spells them out as text, and separately draws
 * float values. FileNumber and FieldText pick a source of a Decimal by weight, set its sign
 * afterwards and hand it to Render, which chooses one of many spellings of the same value.
 * FieldText may then distort the text and pad it with blanks. FieldValue bypasses Decimal and
 * builds floats from bit patterns, parsed decimals or exact fractions. The draws all advance the
 * caller's one rng, so adding or removing a draw changes what is generated after it.
 */
#include "random_numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "tests/support/bits.h"

namespace random_numbers {

namespace {

// Both bounds are included, and low must not exceed high.
std::int64_t Uniform(Rng& rng, std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(rng);
}
bool Chance(Rng& rng, double p) { return std::bernoulli_distribution(p)(rng); }
// N counts the terminating null, so N - 2 is the index of the last real character: " \t" has N = 3
// and indexes 0 and 1.
template <std::size_t N>
char Pick(Rng& rng, const char (&set)[N]) { return set[Uniform(rng, 0, N - 2)]; }

// sign (0, '+' or '-') 0.digits x 10^exponent
struct Decimal {
    char sign = 0;
    std::string digits;
    std::int64_t exponent = 0;
};

char RandomSign(Rng& rng) {
    const int r = int(Uniform(rng, 0, 9));
    return r < 7 ? 0 : r < 9 ? '-' : '+';
}

std::string SignificantDigits(Rng& rng) {
    const int r = int(Uniform(rng, 0, 99));
    const int length = int(r < 55 ? Uniform(rng, 1, 9)
                           : r < 80 ? Uniform(rng, 10, 20)
                           : r < 95 ? Uniform(rng, 21, 40)
                                    : Uniform(rng, 41, 1200));  // beyond the digits kept
    // The first digit is never 0, so 0.digits is at least 0.1 and below 1, and the exponent alone
    // sets the magnitude.
    std::string digits(1, char('1' + Uniform(rng, 0, 8)));
    // Long runs of zeros or nines put the value next to a short one.
    const int style = int(Uniform(rng, 0, 9));
    for (int i = 1; i < length; ++i) {
        // With length 4 and first digit 1, style 0 gives 1007 or the like and style 1 gives 1999.
        if (style == 0) digits += i + 1 == length ? char('0' + Uniform(rng, 0, 9)) : '0';
        else if (style == 1) digits += '9';
        else digits += char('0' + Uniform(rng, 0, 9));
    }
    return digits;
}

// Decimal exponents where floats (and, when wide, doubles) end and round to zero or infinity.
std::int64_t Exponent(Rng& rng, bool doubleRange) {
    static const std::int64_t floatEdges[] = {-46, -45, -44, -43, -38, -37, 38, 39, 40};
    static const std::int64_t doubleEdges[] = {-325, -324, -323, -322, -308, -307, 308, 309, 310};
    const int r = int(Uniform(rng, 0, 99));
    // Exponents belong to 0.digits: the largest float, 3.4e38, is 0.34e39 and so has exponent 39.
    // Both ranges run a little past the largest finite and the smallest nonzero value.
    if (r < 60) return doubleRange && Chance(rng, 0.5) ? Uniform(rng, -326, 311) : Uniform(rng, -47, 41);
    if (r < 80) {
        if (doubleRange && Chance(rng, 0.5)) return doubleEdges[Uniform(rng, 0, 8)];
        return floatEdges[Uniform(rng, 0, 8)];
    }
    if (r < 95) return Uniform(rng, -400, 400);
    // The cap of 1e18 leaves room in 64 bits for Render to subtract its point, at most 1205,
    // without overflow.
    const std::int64_t huge = Uniform(rng, 1000, std::int64_t(1e18));
    return Chance(rng, 0.5) ? huge : -huge;
}

// The exact decimal digits of a binary value (glibc prints them exactly).
Decimal Exact(long double value) {
    char text[256];
    // A float midpoint has at most 113 significant digits, so the 151 printed here lose nothing.
    std::snprintf(text, sizeof text, "%.150Le", value);  // d.ddd...e[+-]x
    Decimal d;
    // The value must be positive, since a minus sign would land in text[0]. 1.5 prints as
    // 1.500...e+00 and becomes digits 15 with exponent 1, that is 0.15 x 10^1.
    d.digits = std::string(1, text[0]) + std::string(text + 2, std::strchr(text, 'e'));
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    d.exponent = std::atoi(std::strchr(text, 'e') + 1) + 1;
    return d;
}

// Exactly halfway between two neighbours, or a hair above or below.
Decimal NearTie(Rng& rng, long double midpoint) {
    Decimal d = Exact(midpoint);
    const int variant = int(Uniform(rng, 0, 2));
    if (variant == 1) {
        d.digits += std::string(Uniform(rng, 0, 30), '0') + "1";
    } else if (variant == 2) {
        // Exact stripped the trailing zeros, so the last digit is at least 1 and the subtraction
        // needs no borrow: 15 becomes 14 followed by nines.
        d.digits.back() = char(d.digits.back() - 1);
        d.digits += std::string(Uniform(rng, 1, 30), '9');
    }
    return d;
}

Decimal FloatMidpoint(Rng& rng) {
    // Every finite positive float below the largest, subnormals included.
    const std::uint32_t bits = std::uint32_t(Uniform(rng, 0, 0x7f7ffffe));
    const float low = FloatOfBits(bits);
    // The bits stop one short of the largest float, which keeps high finite. With bits 0 the
    // midpoint is half the smallest subnormal, the tie between that and zero.
    const float high = std::nextafter(low, std::numeric_limits<float>::infinity());
    return NearTie(rng, (static_cast<long double>(low) + high) / 2);
}

// Doubles of 2^50 to 2^70, whose midpoints have few enough digits for a field.
Decimal DoubleMidpoint(Rng& rng) {
    const double low = std::ldexp(1.0 + double(Uniform(rng, 0, (std::int64_t(1) << 52) - 1)) * 0x1p-52,
                                  int(Uniform(rng, 50, 70)));
    const double high = std::nextafter(low, std::numeric_limits<double>::infinity());
    // The midpoint needs one bit more than a double holds, so the sum is made in long double.
    return NearTie(rng, (static_cast<long double>(low) + high) / 2);
}

// Writing the point after `point` digits lowers the exponent by as much, so the value stays the
// same. Digits 125 with exponent 3 are 125: point 1 gives 1.25e2, point -2 gives .00125e5 and
// point 5 gives 12500e-2.
std::string Render(Rng& rng, const Decimal& d, const char* letters) {
    const std::int64_t length = std::int64_t(d.digits.size());
    std::int64_t point;  // digits before the written point
    const int r = int(Uniform(rng, 0, 9));
    // Taking the exponent itself as the point leaves no exponent to write. That is limited to 60
    // either way, or a huge exponent would ask for as many zeros.
    if (r < 4) point = 1;
    else if (r < 7 && d.exponent >= -60 && d.exponent <= 60) point = d.exponent;
    else point = Uniform(rng, -5, length + 5);
    const std::int64_t exponent = d.exponent - point;

    std::string integer, fraction;
    if (point <= 0) {
        fraction = std::string(-point, '0') + d.digits;
    } else if (point >= length) {
        integer = d.digits + std::string(point - length, '0');
    } else {
        integer = d.digits.substr(0, point);
        fraction = d.digits.substr(point);
    }
    // Zeros before the integer part or after the fraction do not change the value. An empty
    // integer part may also stay empty, as in .5.
    if (Chance(rng, 0.2)) integer.insert(0, Uniform(rng, 1, 3), '0');
    else if (integer.empty() && Chance(rng, 0.5)) integer = "0";
    if (Chance(rng, 0.15)) fraction.append(Uniform(rng, 1, 3), '0');

    std::string text;
    if (d.sign) text += d.sign;
    text += integer;
    if (!fraction.empty() || integer.empty() || Chance(rng, 0.1)) text += "." + fraction;
    // A nonzero exponent must be written to keep the value; a zero one is sometimes written too,
    // as in 5e0.
    if (exponent != 0 || Chance(rng, 0.15)) {
        text += letters[Uniform(rng, 0, std::int64_t(std::strlen(letters)) - 1)];
        if (exponent < 0) text += '-';
        else if (Chance(rng, 0.3)) text += '+';
        if (Chance(rng, 0.1)) text.append(Uniform(rng, 1, 2), '0');
        text += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return text;
}

Decimal Zero(Rng& rng) {
    Decimal d;
    d.digits = "0";
    d.exponent = Uniform(rng, -5, 5);
    return d;
}

Decimal Plain(Rng& rng, bool doubleRange) {
    Decimal d;
    d.digits = SignificantDigits(rng);
    d.exponent = Exponent(rng, doubleRange);
    return d;
}

std::string Blanks(Rng& rng) {
    std::string blanks;
    if (Chance(rng, 0.3))
        for (int i = int(Uniform(rng, 1, 4)); i > 0; --i) blanks += Pick(rng, " \t");
    return blanks;
}

float Nudged(Rng& rng, float value, int most) {
    // k is the number of neighbouring floats to move, up or down by its sign, and counts towards
    // 0.
    for (int k = int(Uniform(rng, -most, most)); k != 0; k += k < 0 ? 1 : -1)
        value = std::nextafter(value, k < 0 ? -std::numeric_limits<float>::infinity()
                                            : std::numeric_limits<float>::infinity());
    return value;
}

// A seven-digit decimal ending in 5: the rounding boundary of six digits.
float NearSixDigitBoundary(Rng& rng) {
    char text[64];
    const int exponent = int(Uniform(rng, -46, 38));
    // The nines test the carry: 9.999995 sits where six digits turn from 9.99999 into 10.0000, and
    // 9.999994999 just below it.
    if (Chance(rng, 0.2))
        std::snprintf(text, sizeof text, "9.99999%se%d", Chance(rng, 0.5) ? "5" : "4999", exponent);
    else
        std::snprintf(text, sizeof text, "%d.%05d5e%d", int(Uniform(rng, 1, 9)),
                      int(Uniform(rng, 0, 99999)), exponent);
    return Nudged(rng, std::strtof(text, nullptr), 2);
}

// q / 2^k whose exact decimal q * 5^k has seven digits and ends in 5: a tie of six digits.
float ExactTie(Rng& rng) {
    const int k = int(Uniform(rng, 0, 9));
    std::int64_t five = 1;
    for (int i = 0; i < k; ++i) five *= 5;
    std::int64_t q;
    if (k == 0) {
        q = 10 * Uniform(rng, 100000, 999999) + 5;
    } else {
        // q runs over the values for which q * 5^k has seven digits, and being odd makes that
        // product end in 5. For k = 2, q = 40001 gives 1000025, and 40001 / 4 is 10000.25.
        const std::int64_t low = (1000000 + five - 1) / five, high = (10000000 - 1) / five;
        q = Uniform(rng, low, high) | 1;
        if (q > high) q -= 2;
    }
    // q is below 2^24, so the conversion and the scaling are exact, and an unnudged result is a
    // true tie.
    return Nudged(rng, std::ldexp(float(q), -k), 1);
}

float PowerOfTenOrLimit(Rng& rng) {
    static const float limits[] = {
        std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
        0.0f, 1e-4f, 1e-5f, 999999.5f, 1e6f};
    if (Chance(rng, 0.3)) return limits[Uniform(rng, 0, 8)] * (Chance(rng, 0.5) ? 1 : -1);
    char text[16];
    // 1e-45 is the lowest power of ten that does not round to zero as a float, and 1e38 the
    // highest that is finite.
    std::snprintf(text, sizeof text, "1e%d", int(Uniform(rng, -45, 38)));
    return Nudged(rng, std::strtof(text, nullptr), 2);
}

}  // namespace

std::string FileNumber(Rng& rng) {
    const int r = int(Uniform(rng, 0, 99));
    Decimal d = r < 20 ? FloatMidpoint(rng) : r < 25 ? Zero(rng) : Plain(rng, false);
    d.sign = RandomSign(rng);
    return Render(rng, d, "eE");
}

std::string FieldText(Rng& rng) {
    const int r = int(Uniform(rng, 0, 99));
    Decimal d = r < 15   ? FloatMidpoint(rng)
                : r < 25 ? DoubleMidpoint(rng)
                : r < 30 ? Zero(rng)
                         : Plain(rng, true);
    d.sign = RandomSign(rng);
    std::string number = Render(rng, d, "eEdD");
    if (Chance(rng, 0.1)) {
        // The position may equal the size, which inserts at the end. Not every edit makes the
        // number malformed: a point put into 125 can give 1.25.
        const std::size_t at = std::size_t(Uniform(rng, 0, std::int64_t(number.size())));
        switch (Uniform(rng, 0, 3)) {
        case 0: number += Pick(rng, "eEdD"); break;
        case 1: number += std::string(1, Pick(rng, "eEdD")) + Pick(rng, "+-"); break;
        case 2: number.insert(at, 1, '.'); break;
        default: number.insert(at, 1, Pick(rng, "+-")); break;
        }
    }
    return Blanks(rng) + number + Blanks(rng);
}

float FieldValue(Rng& rng) {
    const int r = int(Uniform(rng, 0, 99));
    if (r < 35) {
        float value;
        do value = FloatOfBits(std::uint32_t(rng()));
        while (std::isnan(value));
        return value;
    }
    // The mask clears the exponent bits but keeps the sign, so minus zero can come up too.
    if (r < 50) return FloatOfBits(std::uint32_t(rng()) & 0x807fffffu);  // subnormal or zero
    const float value = r < 75 ? NearSixDigitBoundary(rng) : r < 90 ? ExactTie(rng) : PowerOfTenOrLimit(rng);
    return Chance(rng, 0.5) ? value : -value;
}

}  // namespace random_numbers
