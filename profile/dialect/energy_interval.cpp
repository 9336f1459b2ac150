/*
 * Settles one interval for both the power and the demand column, so their units and the head's
 * step must already be in the dialect when it runs.
 */
#include "profile/dialect/energy_interval.h"

#include "profile/dialect/message_cells.h"
#include "profile/messages.h"

bool DecideEnergyInterval(const HeadTable& head, const DialectOptions& options, ProfileDialect& dialect,
                          std::string& error) {
    if (!IsEnergy(dialect.unit) && !(dialect.demandColumn >= 0 && IsEnergy(dialect.demandUnit))) return true;
    // A step of 900 s gives 15 minutes; a step of 0 leads to the refusal below.
    dialect.conversionMinutes = options.intervalMinutes > 0 ? options.intervalMinutes
                                                            : double(dialect.headStepSeconds) / 60;
    if (dialect.conversionMinutes > 0) return true;
    const bool power = IsEnergy(dialect.unit);
    const int column = power ? dialect.powerColumn : dialect.demandColumn;
    error = EnergyWithoutIntervalMessage(ColumnLabel(head.headings, column),
                                         UnitName(power ? dialect.unit : dialect.demandUnit));
    return false;
}
