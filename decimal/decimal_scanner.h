#pragma once
// Incremental scanner for the decimal number syntax shared by the data file and the dialog
// fields: [sign] digits [. digits] [exponent], at least one digit in the mantissa, no inf, nan
// or hex forms. It is fed one character at a time, so a number may be split across any number
// of read buffers; it keeps a bounded number of significant digits, so a number of any length
// is scanned in constant memory and converted with correct rounding.

#include <cstddef>
#include <cstdint>

namespace decimal {

enum class Grammar {
    kDataFile,  // exponent letters e, E
    kField,     // exponent letters e, E, d, D
};

class Scanner {
public:
    enum class Step {
        kTaken,      // the character belongs to the number (so far)
        kEnded,      // the number ended before this character, which is not consumed
        kNotNumber,  // what was fed cannot begin a number
    };

    explicit Scanner(Grammar grammar) : grammar_(grammar) {}

    // Ready for the next number.
    void Reset();

    Step Feed(char c);
    // Takes the digits at the start of [data, data + size) as Feed would one by one, when a
    // digit may come next (in the mantissa or the exponent); returns how many it took. Past
    // kMaxDigits a digit only moves the point, so a long run costs little per digit.
    std::size_t FeedDigits(const char* data, std::size_t size);
    // End of input: kEnded if a complete number was scanned, else kNotNumber.
    Step Finish();

    // After kEnded: how many of the characters fed lie after the number. Nonzero (1, or 2 with
    // a sign) when an exponent letter (and sign) was fed but not followed by a digit: the
    // number ended before that letter, which was swallowed, so the text after the number
    // starts with it.
    std::size_t SwallowedAfterNumber() const { return swallowed_; }
    bool IsNegative() const { return negative_; }

    // Correctly rounded values of the scanned number (round to nearest, ties to even).
    // Beyond the type's range the result is infinite, below it a zero of the number's sign.
    float ToFloat() const;
    double ToDouble() const;

    // Digits kept for conversion: enough that no rounding boundary of a double lies between
    // the kept prefix and the full number.
    static constexpr int kMaxDigits = 800;

private:
    enum class State { kStart, kSign, kPoint, kInteger, kFraction, kExpMark, kExpSign, kExpDigits };

    void TakeDigit(char c, bool inFraction);
    // In kExpMark or kExpSign: the exponent letter, and its sign if one came.
    std::size_t ExponentMarkLength() const { return state_ == State::kExpSign ? 2 : 1; }
    int64_t ScaledExponent() const;  // value = 0.digits x 10^ScaledExponent()
    int BuildText(char* out, int capacity) const;

    Grammar grammar_;
    State state_ = State::kStart;
    bool negative_ = false;
    bool expNegative_ = false;
    bool truncated_ = false;    // a nonzero digit beyond kMaxDigits was dropped
    std::size_t swallowed_ = 0;  // exponent letter and sign after the number's end
    int digitCount_ = 0;         // significant digits kept, leading zeros never counted
    int64_t pointShift_ = 0;     // decimal exponent of the first kept digit's position
    int64_t exponent_ = 0;       // explicit exponent, saturated
    char digits_[kMaxDigits];
};

}  // namespace decimal
