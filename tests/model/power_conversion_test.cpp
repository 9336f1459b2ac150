#include "model/power_conversion.h"

#include <gtest/gtest.h>

namespace {

TEST(PowerConversion, ComputesInDoubleAndStoresFloat) {
    EXPECT_EQ(ToRealPower(30.0f), 26.3f);
    EXPECT_EQ(ToRealPower(0.0f), -2.65f);
    EXPECT_EQ(ToRealPower(25.0f), 21.475f);
    // Here float arithmetic would give -0x1.5008eap+1, one unit off the double result.
    EXPECT_EQ(ToRealPower(0x1.a3d70ap-6f), -0x1.5008e8p+1f);
}

}  // namespace
