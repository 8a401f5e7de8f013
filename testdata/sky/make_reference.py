#!/usr/bin/python3
"""Writes, beside itself, two files computed independently of the program from JPL's
DE405:

- reference.csv: the Moon and the Sun seen from random stations at random moments;
- de405_states.csv: DE405's own Moon, Earth, Sun and lunar librations at chosen TDB
  moments (record and piece boundaries, the table's first and last days, random ones),
  read from the coefficients with numpy's Chebyshev routines: the reference of the
  program's own reader (core/jpl).

Needs Debian's python3-casacore (its tables module reads DE405's Chebyshev
coefficients from casacore's table), casacore-data-jpl-de405 (the table itself),
python3-skyfield (light time, aberration, deflection, IAU 2006/2000A precession and
nutation, the Earth's rotation and the WGS84 station) and python3-numpy:

    apt-get install python3-casacore casacore-data-jpl-de405 python3-skyfield python3-numpy
    /usr/bin/python3 testdata/sky/make_reference.py

Skyfield is given DE405 through small vector functions below; before any case is
written the reader is checked against the NOVAS 3.1 values for DE405 that Skyfield's
own test suite holds (test_against_novas.py).

Every case has its UT1-UTC; the Earth's rotation is taken from UT1 = UTC + UT1-UTC and
polar motion is 0. The range is the geometric distance from the station to the Moon's
centre, both at the moment (barycentric places of the same TDB); the range rate its rate
of change, from the two bodies' velocities. The directions are Skyfield's apparent ones
(light time, aberration of the station's barycentric velocity, deflection).
"""

import math
import os
import random
import sys

import numpy as np
import casacore.tables as tables
from skyfield.api import load, wgs84
from skyfield.framelib import itrs
from skyfield.vectorlib import VectorFunction

DE405 = '/usr/share/casacore/data/ephemerides/DE405'
C_KM_S = 299792.458
SECONDS_PER_DAY = 86400.0
MOMENT_JD = 2415018.5  # Julian date of the program's day 0, 1899-12-30 00:00

# The layout of a DE405 record: first coefficient (counting from 1, the two dates of a
# record included), coefficients per component, sub-intervals per 32-day record.
LAYOUT = {'jupiter': (342, 8, 1), 'saturn': (366, 7, 1), 'emb': (231, 13, 2), 'moon': (441, 13, 8),
          'sun': (753, 11, 2), 'librations': (899, 10, 4)}


class De405:
    """DE405 positions and velocities, km and km/s, from casacore's table. The table's
    rows hold a record each without its two dates, starting at the row's MJD (TDB)."""

    def __init__(self):
        table = tables.table(DE405, ack=False)
        self.start = table.getcol('MJD')
        self.coefficients = table.getcol('x')
        self.emrat = table.getkeyword('EMRAT')
        self.au_km = table.getkeyword('AU')
        self.days = self.start[1] - self.start[0]

    def body(self, name, jd_whole, jd_fraction):
        first, count, parts = LAYOUT[name]
        mjd_whole = jd_whole - 2400000.5
        row = int(np.searchsorted(self.start, mjd_whole + jd_fraction, side='right')) - 1
        if row < 0 or row >= len(self.start):
            raise ValueError('moment outside DE405')
        into = (mjd_whole - self.start[row]) + jd_fraction  # days into the record
        length = self.days / parts
        part = min(int(into // length), parts - 1)
        x = 2.0 * (into - part * length) / length - 1.0
        begin = first - 3 + part * 3 * count
        c = self.coefficients[row][begin:begin + 3 * count].reshape(3, count)
        position = np.polynomial.chebyshev.chebval(x, c.T)
        derivative = np.polynomial.chebyshev.chebder(c.T)
        velocity = np.polynomial.chebyshev.chebval(x, derivative) * 2.0 / (length * SECONDS_PER_DAY)
        return position, velocity

    def earth_moon(self, jd_whole, jd_fraction):
        """Barycentric Earth, geocentric Moon, barycentric Sun: (p, v) each, km, km/s."""
        emb = self.body('emb', jd_whole, jd_fraction)
        moon = self.body('moon', jd_whole, jd_fraction)
        sun = self.body('sun', jd_whole, jd_fraction)
        share = 1.0 / (1.0 + self.emrat)
        earth = (emb[0] - moon[0] * share, emb[1] - moon[1] * share)
        return earth, moon, sun


EPHEMERIS = De405()
AU_KM = EPHEMERIS.au_km


# The bodies whose gravity Skyfield lets bend the light (the Sun, Jupiter, Saturn, and
# the Earth near the horizon), looked up by name.
BODIES = {}


class Body(VectorFunction):
    """A body of DE405 as Skyfield's vector function from the solar-system barycentre."""

    center = 0
    ephemeris = BODIES

    def __init__(self, target, which):
        self.target = target
        self.which = which

    def _at(self, t):
        if self.which in ('jupiter', 'saturn'):
            p, v = EPHEMERIS.body(self.which, t.whole, t.tdb_fraction)
        else:
            earth, moon, sun = EPHEMERIS.earth_moon(t.whole, t.tdb_fraction)
            if self.which == 'earth':
                p, v = earth
            elif self.which == 'moon':
                p, v = earth[0] + moon[0], earth[1] + moon[1]
            else:
                p, v = sun
        return p / AU_KM, v * SECONDS_PER_DAY / AU_KM, None, None


earth = Body(399, 'earth')
moon = Body(301, 'moon')
sun = Body(10, 'sun')
BODIES.update({'earth': earth, 'moon': moon, 'sun': sun, 'jupiter barycenter': Body(5, 'jupiter'),
               'saturn barycenter': Body(6, 'saturn')})
ts = load.timescale(builtin=True)


def check_against_novas():
    """NOVAS 3.1 with DE405, as Skyfield's test suite holds them: the geometric
    geocentric distance of the Moon (au of 149597870.691 km) and its astrometric
    right ascension (hours) and declination (degrees), at four TT Julian dates."""
    novas = [
        (2440423.345833333, 0.0026034424248854585, 12.472463241145173, -4.546618838170065),
        (2448031.5, 0.0024815092296598847, 23.676443817409496, 1.8587554901327035),
        (2451545.0, 0.002690202988513297, 14.830020573942235, -10.900635500943373),
        (2456164.5, 0.0024739078649309238, 16.39102815233177, -20.93676001523414),
    ]
    for jd, distance_au, ra_hours, dec_deg in novas:
        t = ts.tt_jd(jd)
        e = earth.at(t)
        geometric = (moon.at(t).position.km - e.position.km)
        error_m = abs(np.linalg.norm(geometric) - distance_au * 149597870.691) * 1000.0
        ra, dec, _ = e.observe(moon).radec()
        error_arcsec = max(abs(ra.hours - ra_hours) * 15.0, abs(dec.degrees - dec_deg)) * 3600.0
        if error_m > 1.0 or error_arcsec > 0.001:
            sys.exit('DE405 reader disagrees with NOVAS at JD %r: %.3f m, %.6f arcsec' % (jd, error_m, error_arcsec))
        print('# NOVAS check JD %.6f: distance %.4f m, direction %.6f arcsec' % (jd, error_m, error_arcsec),
              file=sys.stderr)


def utc_time(moment, dut1):
    """Skyfield's time of a UTC moment (days since 1899-12-30), with UT1 = UTC + dut1."""
    day = math.floor(moment)
    seconds = round((moment - day) * SECONDS_PER_DAY, 6)
    y, m, d = calendar_date(day)
    t = ts.utc(y, m, d, 0, 0, seconds)
    tt_minus_utc = ((t.whole - (MOMENT_JD + day)) + t.tt_fraction) * SECONDS_PER_DAY - seconds
    t.delta_t = tt_minus_utc - dut1
    return t


def calendar_date(day):
    """The proleptic Gregorian date of whole day `day` since 1899-12-30."""
    jd = int(day) + 2415019  # Julian day number
    a = jd + 32044
    b = (4 * a + 3) // 146097
    c = a - 146097 * b // 4
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    return 100 * b + d - 4800 + m // 10, m + 3 - 12 * (m // 10), e - (153 * m + 2) // 5 + 1


def case_values(moment, lat, lon, height, dut1):
    t = utc_time(moment, dut1)
    site = wgs84.latlon(lat, lon, elevation_m=height)
    observer = (earth + site).at(t)

    apparent = observer.observe(moon).apparent()
    el, az, _ = apparent.altaz()
    ha, dec, _ = apparent.hadec()
    geometric = moon.at(t) - observer
    rho = geometric.position.km
    rho_rate = geometric.velocity.km_per_s
    range_km = np.linalg.norm(rho)
    rate_mps = np.dot(rho, rho_rate) / range_km * 1000.0

    sun_apparent = observer.observe(sun).apparent()
    sun_el, sun_az, _ = sun_apparent.altaz()

    geocentre = earth.at(t).observe(moon).apparent()
    geo_dec, geo_lon, _ = geocentre.frame_latlon(itrs)
    gha = (-geo_lon.degrees) % 360.0
    ha_deg = (ha.hours * 15.0 + 180.0) % 360.0 - 180.0
    return [az.degrees % 360.0, el.degrees, range_km, rate_mps, dec.degrees, ha_deg,
            sun_az.degrees % 360.0, sun_el.degrees, geo_dec.degrees, gha]


def cases():
    rng = random.Random(20240602)
    first = 26665  # 1973-01-01
    last = 58440   # 2059-12-31
    out = []
    for _ in range(600):
        minute = rng.randrange(first * 1440, (last + 1) * 1440)
        dut1 = 0.0 if rng.random() < 0.2 else round(rng.uniform(-0.9, 0.9), 4)
        height = 0.0 if rng.random() < 0.5 else round(rng.uniform(0.0, 3000.0), 1)
        out.append((minute / 1440.0, round(rng.uniform(-70.0, 70.0), 6), round(rng.uniform(-180.0, 180.0), 6),
                    height, dut1))
    # Poles, the date line, a high site and large offsets of UT1.
    extremes = [(90.0, 0.0, 0.0, 0.0), (-90.0, 0.0, 0.0, 0.0), (89.99, 45.0, 0.0, 0.3), (-89.99, -120.0, 50.0, -0.3),
                (0.0, 180.0, 0.0, 0.0), (0.0, -180.0, 0.0, 0.0), (78.2, 15.6, 20.0, 0.1), (-77.8, 166.7, 10.0, -0.5),
                (-24.6, -70.4, 5000.0, 0.0), (35.0, 0.0, 0.0, 0.9), (35.0, 0.0, 0.0, -0.9), (0.0, 0.0, 8848.0, 0.0)]
    for lat, lon, height, dut1 in extremes:
        minute = rng.randrange(first * 1440, (last + 1) * 1440)
        out.append((minute / 1440.0, lat, lon, height, dut1))
    return out


def write_cases(out):
    print('# The Moon and the Sun from JPL DE405 (casacore-data-jpl-de405) through Skyfield %s; '
          'written by testdata/sky/make_reference.py' % __import__('skyfield').__version__, file=out)
    print('# moment: days since 1899-12-30 00:00 UTC; angles in degrees, azimuth from north through east, '
          'geometric elevation; range km (geometric, both at the moment), range rate m/s; hour angles west '
          'positive', file=out)
    print('moment,latitude,longitude,height_m,ut1_minus_utc_s,moon_az,moon_el,moon_range_km,moon_range_rate_mps,'
          'moon_dec,moon_ha,sun_az,sun_el,moon_geo_dec,moon_gha', file=out)
    for moment, lat, lon, height, dut1 in cases():
        values = case_values(moment, lat, lon, height, dut1)
        fields = [repr(moment), repr(lat), repr(lon), repr(height), repr(dut1)]
        fields += ['%.9f' % v for v in values[:2]] + ['%.6f' % values[2], '%.6f' % values[3]]
        fields += ['%.9f' % v for v in values[4:]]
        print(','.join(fields), file=out)


def state_moments():
    """TDB moments, days since 1899-12-30: the table's first day and just before its end,
    a record's boundary and both sides of it, a boundary of the Moon's 4-day pieces, of
    the Sun's 16-day ones, of the librations' 8-day ones, 2000-01-01 12:00 and random
    moments over the whole table."""
    first = EPHEMERIS.start[0] - (MOMENT_JD - 2400000.5)
    end = EPHEMERIS.start[-1] + EPHEMERIS.days - (MOMENT_JD - 2400000.5)
    record = EPHEMERIS.start[457] - (MOMENT_JD - 2400000.5)  # 1999-12-23
    moments = [first, first + 0.25, record - 1e-6, record, record + 1e-6, record + 4.0, record + 8.0,
               record + 16.0, record + 12.5, 36526.5, end - 1e-3]
    rng = random.Random(20250105)
    moments += [round(rng.uniform(first, end), 6) for _ in range(40)]
    return moments


def write_states(out):
    print('# JPL DE405 (casacore-data-jpl-de405) read with numpy\'s Chebyshev routines; written by '
          'testdata/sky/make_reference.py', file=out)
    print('# tdb: days since 1899-12-30 00:00 TDB; the Moon about the Earth, the Earth and the Sun about the '
          'barycentre, ICRF axes, km and km/s; librations phi, theta, psi (rad) and their rates (rad/s)', file=out)
    names = ['moon', 'earth', 'sun']
    header = ['tdb']
    for name in names:
        header += ['%s_%s' % (name, c) for c in ('x', 'y', 'z', 'vx', 'vy', 'vz')]
    header += ['phi', 'theta', 'psi', 'phi_rate', 'theta_rate', 'psi_rate']
    print(','.join(header), file=out)
    for tdb in state_moments():
        # The Julian date in two parts, both exact: the day's start and the fraction.
        whole = MOMENT_JD + math.floor(tdb)
        fraction = tdb - math.floor(tdb)
        earth_state, moon_state, sun_state = EPHEMERIS.earth_moon(whole, fraction)
        libration = EPHEMERIS.body('librations', whole, fraction)
        fields = [repr(tdb)]
        for p, v in (moon_state, earth_state, sun_state, libration):
            fields += [repr(float(x)) for x in p] + [repr(float(x)) for x in v]
        print(','.join(fields), file=out)


def main():
    check_against_novas()
    folder = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(folder, 'de405_states.csv'), 'w') as out:
        write_states(out)
    with open(os.path.join(folder, 'reference.csv'), 'w') as out:
        write_cases(out)


if __name__ == '__main__':
    main()
