/*
 * Defines the Czech quantity names once for all users; the include must stay, as its extern
 * declarations give these const arrays external linkage.
 */
#include "profile/report/quantity_names.h"

const char kNameRealPower[] = "Reálný el. výkon [kW]";
const char kNameExhaustTemp[] = "Výstupní teplota [°C]";
const char kNameMassFlow[] = "Hmotnostní tok [kg/s]";
const char kNameFlueGasEnergy[] = "Energie ve spalinách [kW]";
const char kNameHeat[] = "Teplo do vody [kW]";
const char kNameStackTemp[] = "Spaliny za výměníkem [°C]";
const char kNameWaterOutlet[] = "Voda za výměníkem [°C]";
const char kNameWaterFlow[] = "Průtok vody [kg/s]";
