/*
 * Turns the chosen arguments into floats and carries on after a rejected one, so that a single run
 * reports all of them.
 */
#include "mevratc/modes/power_arguments.h"

#include <cstring>

#include "field/field_text.h"
#include "mevratc/messages.h"
#include "profile/rows/field_diagnosis.h"

bool ReadPowerArguments(const char* const* argv, const std::vector<int>& indexes,
                        std::vector<float>& powers, std::string& error) {
    error.clear();
    for (int index : indexes) {
        const char* text = argv[index];
        float power = 0;
        const FieldReading reading = ReadFieldFloat(text, std::strlen(text), power);
        if (reading.accepted) {
            powers.push_back(power);
            continue;
        }
        error += message::Say(RejectionMessage(message::ArgumentPlace(index), reading));
    }
    // Accepted powers stay appended to the vector even when this returns false.
    return error.empty();
}
