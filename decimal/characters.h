#pragma once
// The ASCII digits, as every number and time text reads them: never the locale's.

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
