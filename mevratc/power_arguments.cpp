/*
 * Reads the selected arguments as powers and gathers a line for each rejected one, with its
 * position and the column where reading it failed, going on to the end of the list.
 */
#include "mevratc/power_arguments.h"

#include <cstring>

#include "framework/portable/field_text.h"
#include "mevratc/field_diagnosis.h"

bool ReadPowerArguments(const char* const* argv, const std::vector<int>& indexes,
                        std::vector<float>& powers, std::string& error) {
    error.clear();
    for (int index : indexes) {
        const char* text = argv[index];
        float power = 0;
        if (ReadFieldFloat(text, std::strlen(text), power)) {
            powers.push_back(power);
            continue;
        }
        error += "mevratc: argument " + std::to_string(index) + ", sloupec " +
                 std::to_string(RejectedColumn(text, std::strlen(text))) +
                 ": Please enter a number.\n";
    }
    // No error text means success; powers accepted before or after a rejection remain in the
    // vector.
    return error.empty();
}
