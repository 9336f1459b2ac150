#include "profile/report/quantity_names.h"

const char kNameRealPower[] = "Reálný el. výkon [kW]";
const char kNameExhaustTemp[] = "Výstupní teplota [°C]";
const char kNameMassFlow[] = "Hmotnostní tok [kg/s]";
const char kNameFlueGasEnergy[] = "Energie ve spalinách [kW]";
