#pragma once

// Real electrical power for a nominal power, in kW: power x 0.965 - 2.65 in double precision,
// stored as float. The table's points and the requested power go through this one function,
// so that the calculation compares like with like.
inline float ToRealPower(float power) { return float(double(power) * 0.965 - 2.65); }
