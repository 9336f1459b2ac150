#pragma once
// The worked example's exchanger: a circuit at 50/70 deg C with a 30 K approach, stack at least
// 60 deg C, water at most 90 deg C, t_ref 15 deg C (mode A, the supply set-point).

#include "model/heat_recovery.h"

inline ExchangerSettings ExampleExchanger() {
    ExchangerSettings s;
    s.cpGas = 1.047;
    s.returnTemp = 50;
    s.minApproach = 30;
    s.minStackTemp = 60;
    s.maxWaterTemp = 90;
    s.cpWater = 4.186;
    s.supplyTemp = 70;
    s.hasReference = true;
    s.referenceTemp = 15;
    return s;
}
