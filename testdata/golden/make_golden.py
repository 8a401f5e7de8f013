#!/usr/bin/env python3
"""Writes the golden pass table for the two example stations.

An independent transcription of the almanac formulas and the table's rules in Python
(double precision, no fused multiply-add, the C library's sin/cos/tan/atan), kept apart
from the C++ code so that the test compares two separate writings of the same rules.

    python3 testdata/golden/make_golden.py > testdata/golden/home-remote-20240602-0700.txt
"""
import datetime
import math
from decimal import Decimal, ROUND_HALF_UP

PI = 3.1415926
DEG = PI / 180
SIDEREAL = 1.00274
MONTH_START = [0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 0]
EPOCH = datetime.date(1899, 12, 30)
WEEKDAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]  # datetime.weekday()


def Int(x):
    return float(math.floor(x))


def fields(moment):
    days = math.floor(moment)
    seconds = math.floor((moment - days) * 86400 + 0.5)
    if seconds >= 86400:
        seconds -= 86400
        days += 1
    date = EPOCH + datetime.timedelta(days=days)
    return date, seconds // 3600, seconds // 60 % 60


def fixed(value, decimals):
    exact = Decimal(abs(value)).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    text = f"{exact:.{decimals}f}"
    return ("-" if value < 0 else "") + text


def at(text, width):
    return text.rjust(width)


def angle_of_sine(s):
    s = max(-1.0, min(1.0, s))
    return math.atan(s / math.sqrt(1 - s * s))


class Observer:
    def __init__(self, lat, lon, freq, step):
        self.step = step
        self.wavelength = 300 / freq
        self.lon = lon * DEG
        phi = lat * DEG
        self.phi = phi
        delta = -692.743 * math.sin(2 * phi) + 1.1633 * math.sin(4 * phi) - 0.0026 * math.sin(6 * phi)
        pg = phi + delta * 2 * PI / 1296000
        rho = 0.998327073 + 0.00167644 * math.cos(2 * pg) - 0.000003519 * math.cos(4 * pg)
        self.x = rho * math.cos(pg) * math.cos(self.lon)
        self.y = rho * math.cos(pg) * math.sin(self.lon)
        self.z = rho * math.sin(pg)


def horizon(phi, H, dec):
    while H > PI:
        H = H - 2 * PI
    while H <= -PI:
        H = H + 2 * PI
    s = math.sin(dec) * math.sin(phi) + math.cos(dec) * math.cos(phi) * math.cos(H)
    e = angle_of_sine(s)
    c = (math.sin(dec) - math.sin(phi) * math.sin(e)) / (math.cos(phi) * math.cos(e))
    c = max(-1.0, min(1.0, c))
    A = math.atan(math.sqrt(1 - c * c) / c)
    if A < 0:
        A = A + PI
    if H > 0:
        A = 2 * PI - A
    return A, e


previous_range = 0.0


def step(obs, moment, tz):
    global previous_range
    date, h, m = fields(moment)
    tau = (60 * h + m) * (2 * PI) / 1440
    y = date.year - 1900
    D = 365 * y + MONTH_START[date.month] + date.day + Int((y - 1) / 4)
    if y / 4 - Int(y / 4) <= 0.2 and date.month > 2:
        D = D + 1
    T0 = (D - 36525.5) / 36525
    c = 0.279057 + 100.002139 * T0 + 0.093104 * (T0 * T0 / 86400)
    theta0 = 2 * PI * (c - Int(c))
    n = D - 36525.5 + tau * 0.5 / PI
    L = 280.46 + 0.985647 * n
    L = L - 360 * Int(L / 360)
    if L < 0:
        L = L + 360
    g = DEG * (357.528 + 0.9856 * n)
    g = g - 2 * PI * Int(g * 0.5 / PI)
    if g < 0:
        g = g + 2 * PI
    ls = DEG * (L + 1.915 * math.sin(g) + 0.02 * math.sin(2 * g))
    ls = ls - 2 * PI * Int(ls * 0.5 / PI)
    q = 1 + Int(ls * 2 / PI)
    eps = DEG * (23.439 - 0.0000004 * n)
    a_sun = math.atan(math.cos(eps) * math.tan(ls))
    if q in (2, 3):
        a_sun = a_sun + PI
    if q == 4:
        a_sun = a_sun + 2 * PI
    d_sun = angle_of_sine(math.sin(eps) * math.sin(ls))
    T = T0 + tau / (PI * 73050)
    A1 = 134.9 + 477198.85 * T
    A2 = 259.2 - 413335.38 * T
    A3 = 235.7 + 890534.23 * T
    A4 = 269.9 + 954398 * T
    A5 = 357.5 + 35999.1 * T
    A6 = 186.6 + 966404.05 * T
    lm = DEG * (218.32 + 481267.883 * T + 6.29 * math.sin(DEG * A1) - 1.27 * math.sin(DEG * A2)
                + 0.66 * math.sin(DEG * A3) + 0.21 * math.sin(DEG * A4) - 0.19 * math.sin(DEG * A5)
                - 0.11 * math.sin(DEG * A6))
    B1 = 93.3 + 483202.03 * T
    B2 = 228.2 + 960400.87 * T
    B3 = 318.3 + 6003.18 * T
    B4 = 217.6 - 407332 * T
    bm = DEG * (5.13 * math.sin(DEG * B1) + 0.28 * math.sin(DEG * B2) - 0.28 * math.sin(DEG * B3)
                - 0.17 * math.sin(DEG * B4))
    par = DEG * (0.9508 + 0.0518 * math.cos(DEG * A1) + 0.0095 * math.cos(DEG * A2)
                 + 0.0078 * math.cos(DEG * A3) + 0.0028 * math.cos(DEG * A4))
    r = 1 / math.sin(par)
    l = math.cos(bm) * math.cos(lm)
    mm = 0.9175 * math.cos(bm) * math.sin(lm) - 0.3978 * math.sin(bm)
    nn = 0.3978 * math.cos(bm) * math.sin(lm) + 0.9175 * math.sin(bm)
    a_moon = math.atan(mm / l)
    if l < 0:
        a_moon = a_moon + PI
    if a_moon < 0:
        a_moon = a_moon + 2 * PI
    d_moon = angle_of_sine(nn)
    theta = theta0 + tau * SIDEREAL
    X = r * math.cos(d_moon) * math.cos(a_moon)
    Y = r * math.cos(d_moon) * math.sin(a_moon)
    Z = r * math.sin(d_moon)
    Xe = X * math.cos(theta) + Y * math.sin(theta)
    Ye = -X * math.sin(theta) + Y * math.cos(theta)
    dx = Xe - obs.x
    dy = Ye - obs.y
    dz = Z - obs.z
    rng = math.sqrt(dx * dx + dy * dy + dz * dz) * 6373
    flux = (383100 / rng) * (383100 / rng)
    v = (previous_range - rng) * 1000 / obs.step / 60
    dop = 2 * v / obs.wavelength / 1000
    if previous_range < 300000:
        dop = 100.0
    previous_range = rng
    d_topo = math.atan(dz / math.sqrt(dx * dx + dy * dy))
    h_moon = obs.lon - math.atan(dy / dx)
    if dx < 0:
        h_moon = h_moon - PI
    if h_moon < -PI:
        h_moon = h_moon + 2 * PI
    h_sun = theta + obs.lon - a_sun
    sa, se = horizon(obs.phi, h_sun, d_sun)
    ma, me = horizon(obs.phi, h_moon, d_topo)
    tenth = lambda x: Int(10 * x / DEG) / 10
    ld, lh, lmin = fields(moment - tz)
    ud, uh, umin = fields(moment)
    local = f" {ld.month:02d}{ld.day:02d} {WEEKDAYS[ld.weekday()]} {lh:02d}:{lmin:02d} "
    utc = f"{ud.month:02d}{ud.day:02d} {uh:02d}:{umin:02d}"
    return [local, utc, at(fixed(tenth(sa), 1), 6), at(fixed(tenth(se), 1), 7), at(fixed(tenth(ma), 1), 6),
            at(fixed(tenth(me), 1), 7), at(fixed(rng, 0), 8), at(fixed(flux, 2), 5), at(fixed(dop, 2), 7)]


def dms(x):
    w = float(math.trunc(x))
    return w + (x - w) * 100 / 60


def table(st1, st2, date, hh, mi, step_min, freq, tz):
    start_local = (date - EPOCH).days + (hh * 3600 + mi * 60) / 86400
    d = step_min / 1440
    kept = []
    for lat, lon, which in ((st2[0], st2[1], 2), (st1[0], st1[1], 1)):
        obs = Observer(dms(lat), dms(lon), freq, step_min)
        moment = start_local + tz
        moment = moment - d
        step(obs, moment, tz)
        moment = moment + d
        rows = []
        for i in range(144):
            t = step(obs, moment, tz)
            if which == 2:
                kept.append((t[4], t[5]))
            else:
                row = "".join(t[:6]) + kept[i][0] + kept[i][1] + "".join(t[6:])
                if float(t[5]) > 0 and float(kept[i][1]) > 0:
                    row = "*" + row[1:]
                rows.append(row)
            moment = moment + d
    return rows


if __name__ == "__main__":
    print("# Home (35.40, 139.45) / Remote (-33.52, 151.12), start 2024/06/02 07:00 local, step 10,")
    print("# 1296 MHz, time zone -9 hours; written by make_golden.py from the formulas, apart from the C++ code.")
    for r in table((35.40, 139.45), (-33.52, 151.12), datetime.date(2024, 6, 2), 7, 0, 10, 1296.0, -9 / 24):
        print(r)
