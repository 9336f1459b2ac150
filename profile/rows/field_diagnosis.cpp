/*
 * Builds the rejection text, turning the zero-based rejectedAt into a column from 1: 0 gives
 * "sloupec 1".
 */
#include "profile/rows/field_diagnosis.h"

std::string RejectionMessage(const std::string& place, const FieldReading& reading) {
    return place + ", sloupec " + std::to_string(reading.rejectedAt + 1) + ": Please enter a number.";
}
