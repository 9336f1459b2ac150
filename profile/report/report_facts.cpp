/*
 * Gathers what a run found out about its input, with the names and the stamp given by the caller,
 * into one flat record for the report. Most fields are plain copies; the backward clock changes,
 * the unit texts and the kilowatt factor are worked out here. The run is only read, so its counts
 * must be final before the call.
 */
#include "profile/report/report_facts.h"

ReportFacts FactsOfRun(const ProfileRun& run, const std::string& profileName,
                       const std::string& characteristicName, const ReportStamp& stamp) {
    ReportFacts facts;
    facts.profileName = profileName;
    facts.characteristicName = characteristicName;
    facts.inputDescription = DescribeDialect(run.dialect, Spelling::kCzech);
    facts.interval = run.interval;
    facts.timestamps = run.timestamps;
    facts.steps = run.steps;
    facts.clockChangesForward = run.steps.clockChangesForward;
    // The run holds the total and the forward changes, so the rest are backward: 3 in total with 2
    // forward leave 1.
    facts.clockChangesBack = run.steps.clockChanges - run.steps.clockChangesForward;
    facts.newestFirst = run.dialect.time.newestFirst;
    facts.slashOrderAssumed = run.dialect.time.orderAssumed;
    facts.hourNumberingAssumed = run.dialect.time.numberingAssumed;
    facts.dateCarried = run.dialect.time.dateCarried;
    facts.repeatedRows = run.facts.repeatedRows;
    facts.firstRepeatedLine = run.facts.firstRepeatedLine;
    facts.otherNameRows = run.facts.otherNameRows;
    facts.repeatedHeaders = run.facts.repeatedHeaders;
    facts.firstRepeatedHeaderLine = run.facts.firstRepeatedHeaderLine;
    // With no source for the unit, both texts keep their initial values, while the factor below is
    // still computed from the dialect.
    if (run.dialect.unitSource != UnitSource::kNone) {
        facts.powerUnit = UnitName(run.dialect.unit);
        facts.powerUnitSource = UnitSourceName(run.dialect, Spelling::kCzech);
    }
    const PowerScale scale = ScaleToKilowatts(run.dialect.unit, run.dialect.conversionMinutes);
    facts.kilowattsPerUnit = scale.multiplier / scale.divisor;
    facts.signTurned = run.dialect.signTurned;
    facts.notNumberRows = run.totals.notNumberRows;
    facts.preamble = run.facts.preamble;
    facts.footer = run.facts.footer;
    facts.madeAt = stamp.madeAt;
    facts.madeAtUtcOffsetMinutes = stamp.madeAtUtcOffsetMinutes;
    facts.program = stamp.program;
    facts.version = stamp.version;
    return facts;
}
