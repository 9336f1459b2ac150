#pragma once
// Column headings, UTF-8: the labels of the dialog's fields, so that a row reads like the
// dialog.

extern const char kHeadingPower[];          // requested power
extern const char kHeadingRealPower[];
extern const char kHeadingExhaustTemp[];
extern const char kHeadingMassFlow[];
extern const char kHeadingFlueGasEnergy[];
extern const char kHeadingOutOfRange[];     // the CSV flag column: 1 outside the table

// The units of the results, for a profile's units row (kW for the requested power too).
extern const char kUnitPower[];
extern const char kUnitExhaustTemp[];
extern const char kUnitMassFlow[];
