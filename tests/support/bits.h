#pragma once
// The bit patterns of floats and doubles: the tests compare results to the bit, the sign of
// a zero and the payload of a NaN included.

#include <cstdint>
#include <cstring>

inline std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The same float to the bit: -0 is not 0, and a NaN is its own copy.
inline bool SameBits(float a, float b) { return Bits(a) == Bits(b); }

inline float FloatOfBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline double DoubleOfBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
