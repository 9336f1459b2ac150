#pragma once
// The report's names of the model's quantities, in Czech with their diacritics and units
// (°C): the chart axes, the legends and the tables. The CSV keeps the dialog's labels
// (profile/rows/headings.h), which the dialog's fixed texts spell.

extern const char kNameRealPower[];       // "Reálný el. výkon [kW]"
extern const char kNameExhaustTemp[];     // "Výstupní teplota [°C]"
extern const char kNameMassFlow[];        // "Hmotnostní tok [kg/s]"
extern const char kNameFlueGasEnergy[];   // "Energie ve spalinách [kW]"
