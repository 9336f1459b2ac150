/*
 * Holds the heading and unit texts. The include is needed: without its extern declarations these
 * const arrays would be local to this file.
 */
#include "profile/rows/headings.h"

const char kHeadingPower[] = "Výkon [kW]";
const char kHeadingRealPower[] = "Realny el. vykon [kW]";
const char kHeadingExhaustTemp[] = "Výstupní teplota [st. C]";
const char kHeadingMassFlow[] = "Hmotnostní tok [kg/s]";
const char kHeadingFlueGasEnergy[] = "Energie ve spalinach [kW]";
const char kHeadingOutOfRange[] = "Mimo rozsah";

const char kUnitPower[] = "kW";
const char kUnitExhaustTemp[] = "st. C";
const char kUnitMassFlow[] = "kg/s";
