# The arithmetic of mevratc --csv in plain awk, as a yardstick for its speed: the same table
# preparation, range test, linear segment search, interpolation and "%.6g" rows (in awk's
# double precision throughout, so not the dialog's float results).
# Usage: awk -v datafile=data.txt -f profile.awk < profile > rows.csv
BEGIN {
    while ((getline line < datafile) > 0) {
        k = split(line, f)
        for (i = 1; i <= k; i++) v[++n] = f[i] + 0
    }
    for (k = 0; k < 29; k++) {
        P[k] = v[k + 1] * 0.965 - 2.65
        T[k] = v[30 + k]
        M[k] = v[59 + k]
    }
    for (i = 0; i < 28; i++) {
        d = P[i + 1] - P[i]
        TS[i] = (T[i + 1] - T[i]) / d
        MS[i] = (M[i + 1] - M[i]) / d
    }
    print "Výkon [kW],Realny el. vykon [kW],Výstupní teplota [st. C],Hmotnostní tok [kg/s],Energie ve spalinach [kW],Mimo rozsah"
}
/^[ \t]*$/ || /^#/ { next }
{
    p = $1 + 0
    b = p * 0.965 - 2.65
    rows++
    if (!(b >= P[0]) || b > P[28]) {
        printf "%.6g,%.6g,0,0,0,1\n", p, b
        out++
        next
    }
    for (i = 0; i < 27 && !(P[i] <= b && !(b > P[i + 1])); i++)
        ;
    t = (b - P[i]) * TS[i] + T[i]
    m = (b - P[i]) * MS[i] + M[i]
    e = ((t + 273.15) * m) * 0.5107
    sum += e
    printf "%.6g,%.6g,%.6g,%.6g,%.6g,0\n", p, b, t, m, e
}
END { printf "rows %d, out of range %d, flue-gas energy %.3f kWh\n", rows, out, sum > "/dev/stderr" }
