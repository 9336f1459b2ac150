#pragma once
// The two number grammars written out as plain matchers, independent of decimal::Scanner, so
// that tests can tell which texts a reader may accept:
//   file:   [+-]? (D+ (. D*)? | . D+) ([eE] [+-]? D+)?
//   field:  [ \t]* the same with [eEdD] exponents [ \t]*
// Works on any character type; everything outside ASCII is outside both grammars.

#include <cstddef>

namespace grammar {

template <typename Char>
class Matcher {
public:
    Matcher(const Char* text, std::size_t length) : text_(text), length_(length) {}

    bool Number(bool fieldExponents) {
        OneOf("+-");
        const std::size_t integerDigits = Digits();
        std::size_t fractionDigits = 0;
        if (OneOf(".")) fractionDigits = Digits();
        if (integerDigits + fractionDigits == 0) return false;
        const std::size_t beforeExponent = at_;
        if (OneOf(fieldExponents ? "eEdD" : "eE")) {
            OneOf("+-");
            if (Digits() == 0) at_ = beforeExponent;  // not an exponent: trailing text
        }
        return true;
    }

    void Blanks() {
        while (OneOf(" \t")) {
        }
    }

    bool AtEnd() const { return at_ == length_; }
    std::size_t Position() const { return at_; }

private:
    // Takes one character of the set, if the text goes on with one.
    bool OneOf(const char* set) {
        if (at_ == length_) return false;
        for (; *set; ++set) {
            if (text_[at_] == Char(*set)) {
                ++at_;
                return true;
            }
        }
        return false;
    }
    std::size_t Digits() {
        const std::size_t start = at_;
        while (at_ < length_ && text_[at_] >= Char('0') && text_[at_] <= Char('9')) ++at_;
        return at_ - start;
    }

    const Char* text_;
    std::size_t length_;
    std::size_t at_ = 0;
};

template <typename Char>
bool FitsFileSyntax(const Char* text, std::size_t length) {
    Matcher<Char> m(text, length);
    return m.Number(false) && m.AtEnd();
}

// The whole of text, which the caller has already cut to what the field reads.
template <typename Char>
bool FitsFieldSyntax(const Char* text, std::size_t length) {
    Matcher<Char> m(text, length);
    m.Blanks();
    if (!m.Number(true)) return false;
    m.Blanks();
    return m.AtEnd();
}

// Where the field reading says that a text stops being a number: after the blanks, where a
// number should start, unless one starts there; then the first character after it that is not
// a blank. A text that fits the grammar (rejected only for its value) stops where it starts.
template <typename Char>
std::size_t FieldRejectionAt(const Char* text, std::size_t length) {
    Matcher<Char> m(text, length);
    m.Blanks();
    const std::size_t start = m.Position();
    if (!m.Number(true)) return start;
    m.Blanks();
    return m.AtEnd() ? start : m.Position();
}

}  // namespace grammar
