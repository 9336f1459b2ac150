#pragma once
// Differential runs compare hundreds of thousands of cases: each mismatch fails the test, and
// only the first few are printed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

class Mismatches {
public:
    void Add(const std::string& what) {
        if (count_++ < 10) ADD_FAILURE() << what;
    }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

inline std::string Hex(std::uint64_t bits, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*llx", width, static_cast<unsigned long long>(bits));
    return text;
}
inline std::string Hex(std::uint32_t bits) { return Hex(bits, 8); }
inline std::string Hex(std::uint64_t bits) { return Hex(bits, 16); }
