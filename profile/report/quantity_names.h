#pragma once
// The report's names of the model's quantities, in Czech with their diacritics and units
// (°C): the chart axes, the legends and the tables. The CSV keeps the dialog's labels
// (profile/rows/headings.h), which the dialog's fixed texts spell.

extern const char kNameRealPower[];       // "Reálný el. výkon [kW]"
extern const char kNameExhaustTemp[];     // "Výstupní teplota [°C]"
extern const char kNameMassFlow[];        // "Hmotnostní tok [kg/s]"
extern const char kNameFlueGasEnergy[];   // "Energie ve spalinách [kW]"
// With an exchanger: what it puts into the water, and the exhaust and the water after it.
extern const char kNameHeat[];            // "Teplo do vody [kW]"
extern const char kNameStackTemp[];       // "Spaliny za výměníkem [°C]"
extern const char kNameWaterOutlet[];     // "Voda za výměníkem [°C]"
extern const char kNameWaterFlow[];       // "Průtok vody [kg/s]"
