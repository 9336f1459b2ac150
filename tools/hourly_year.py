"""A year (2025) of hourly powers with their times, as Czech Excel exports them: heat-led
operation, more in winter and by day, stopped on some summer nights (0 kW, below the
characteristic). The year the picture of the report shows (tools/report-picture) and its
printing is tested on (tests/mevratc/report_test.py); seeded, so always the same rows."""

import datetime
import math
import random


def year_of_hours():
    """The profile's lines, CR LF ended, its header first."""
    rng = random.Random(2025)
    yield "Datum;Vykon [kW]\r\n"
    for hour in range(8760):
        at = datetime.datetime(2025, 1, 1) + datetime.timedelta(hours=hour)
        season = math.cos(2 * math.pi * (hour / 24 - 15) / 365)  # coldest in mid-January
        daytime = 6 <= hour % 24 < 22
        power = 17 + 8 * season + (4 if daytime else -5) + rng.gauss(0, 2.5)
        if season < -0.5 and not daytime and rng.random() < 0.6:
            power = 0  # stopped: below the characteristic
        cell = ("%.1f" % min(max(power, 0), 30)).replace(".", ",")
        yield "%d.%d.%d %d:00;%s\r\n" % (at.day, at.month, at.year, at.hour, cell)
