#include "profile/report/report_facts.h"

ReportFacts FactsOfRun(const ProfileRun& run, const std::string& profileName,
                       const std::string& characteristicName, const ReportStamp& stamp) {
    ReportFacts facts;
    facts.profileName = profileName;
    facts.characteristicName = characteristicName;
    facts.inputDescription = run.description;
    facts.interval = run.interval;
    facts.timestamps = run.timestamps;
    facts.steps = run.steps;
    facts.madeAt = stamp.madeAt;
    facts.madeAtUtcOffsetMinutes = stamp.madeAtUtcOffsetMinutes;
    facts.version = stamp.version;
    return facts;
}
