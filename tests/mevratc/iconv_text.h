#pragma once
// Text from one encoding into another by glibc's iconv, as the tests' reference.

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

inline std::string Iconv(const std::string& text, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    EXPECT_NE(cd, iconv_t(-1));
    std::string in = text, out(4 * in.size() + 4, '\0');
    char* inp = in.data();
    char* outp = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    EXPECT_NE(iconv(cd, &inp, &inLeft, &outp, &outLeft), std::size_t(-1)) << text;
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}
