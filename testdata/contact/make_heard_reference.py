#!/usr/bin/python3
"""Writes heard_reference.csv: what two stations hear of each other and of their own
echoes by way of the Moon, computed independently of the program from JPL DE405.

Needs what testdata/sky/make_reference.py needs (python3-casacore, casacore-data-jpl-de405,
python3-skyfield, python3-numpy), and reads DE405 through it:

    /usr/bin/python3 testdata/contact/make_heard_reference.py > testdata/contact/heard_reference.csv

The Doppler as heard is the rate of the light's whole path: for a reception at t the
bounce t_b and the sending t_e are found by iterating the light times on DE405's
geocentric Moon and Skyfield's stations (WGS84, UT1 = UTC + UT1-UTC, polar motion 0) in
the geocentric frame, the path c (t - t_e) is differenced over t +- 10 s, and the shift is
-f (dL/dt) / c.

The spread is found without the Moon's angular velocity: points on the Moon's limb as the
hearer sees it at the bounce are fixed to the Moon's body by DE405's own libration angles
(the Euler angles phi, theta, psi of the Moon's principal axes, 3-1-3), carried with the
body over t_b +- 10 s, and each point's Doppler taken from the difference of its ranges;
the spread is the largest less the smallest over 720 points of the limb.
"""

import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'sky'))
import make_reference as sky  # noqa: E402  (DE405 through casacore, the UTC to Skyfield time)
from skyfield.api import wgs84  # noqa: E402

C_KM_S = 299792.458
MOON_RADIUS_KM = 1737.4
FREQUENCY_HZ = 10368.1e6
STEP_S = 10.0
LIBRATION = (899, 10, 4)  # first coefficient (from 1, the dates included), per component, sub-intervals


def moon_km(t, seconds):
    """DE405's geocentric Moon, km, `seconds` after Skyfield's time t (TDB)."""
    _, moon, _ = sky.EPHEMERIS.earth_moon(t.whole, t.tdb_fraction + seconds / sky.SECONDS_PER_DAY)
    return moon[0]


def librations(t, seconds):
    """DE405's libration angles phi, theta, psi (radians) `seconds` after t."""
    first, count, parts = LIBRATION
    e = sky.EPHEMERIS
    mjd_whole = t.whole - 2400000.5
    fraction = t.tdb_fraction + seconds / sky.SECONDS_PER_DAY
    row = int(np.searchsorted(e.start, mjd_whole + fraction, side='right')) - 1
    into = (mjd_whole - e.start[row]) + fraction
    length = e.days / parts
    part = min(int(into // length), parts - 1)
    x = 2.0 * (into - part * length) / length - 1.0
    begin = first - 3 + part * 3 * count
    c = e.coefficients[row][begin:begin + 3 * count].reshape(3, count)
    return np.polynomial.chebyshev.chebval(x, c.T)


def rz(a):
    c, s = math.cos(a), math.sin(a)
    return np.array([[c, s, 0.0], [-s, c, 0.0], [0.0, 0.0, 1.0]])


def rx(a):
    c, s = math.cos(a), math.sin(a)
    return np.array([[1.0, 0.0, 0.0], [0.0, c, s], [0.0, -s, c]])


def body_matrix(t, seconds):
    """ICRF vectors into the Moon's principal axes."""
    phi, theta, psi = librations(t, seconds)
    return rz(psi) @ rx(theta) @ rz(phi)


class Station:
    def __init__(self, lat, lon, height, moment, dut1):
        self.site = wgs84.latlon(lat, lon, elevation_m=height)
        self.moment = moment
        self.dut1 = dut1
        self.cache = {}

    def km(self, seconds):
        """The station in the geocentric frame, km, `seconds` after the moment."""
        if seconds not in self.cache:
            t = sky.utc_time(self.moment + seconds / sky.SECONDS_PER_DAY, self.dut1)
            self.cache[seconds] = self.site.at(t).position.km
        return self.cache[seconds]


def path_km(t, hearer, sender, seconds):
    """The light's path from the sender by the Moon to the hearer, heard `seconds` after t."""
    here = hearer.km(seconds)
    down = 0.0
    for _ in range(5):
        down = np.linalg.norm(moon_km(t, seconds - down / C_KM_S) - here)
    bounce = seconds - down / C_KM_S
    moon = moon_km(t, bounce)
    up = 0.0
    for _ in range(5):
        up = np.linalg.norm(moon - sender.km(round(bounce - up / C_KM_S, 7)))
    return down + up, bounce


def heard_doppler_hz(t, hearer, sender):
    after, _ = path_km(t, hearer, sender, STEP_S)
    before, _ = path_km(t, hearer, sender, -STEP_S)
    rate_mps = (after - before) / (2.0 * STEP_S) * 1000.0
    return -FREQUENCY_HZ * rate_mps / (C_KM_S * 1000.0)


def spread_hz(t, hearer, sender):
    """Largest less smallest Doppler over the limb that the hearer sees at the bounce."""
    _, bounce = path_km(t, hearer, sender, 0.0)
    bounce = round(bounce, 7)
    centre = moon_km(t, bounce)
    line = centre - hearer.km(bounce)
    u = line / np.linalg.norm(line)
    e1 = np.cross(u, [0.0, 0.0, 1.0])
    e1 /= np.linalg.norm(e1)
    e2 = np.cross(u, e1)
    fixed = body_matrix(t, bounce)
    matrices = {s: body_matrix(t, bounce + s) for s in (-STEP_S, STEP_S)}
    centres = {s: moon_km(t, bounce + s) for s in (-STEP_S, STEP_S)}
    stations = {s: (hearer.km(round(bounce + s, 7)), sender.km(round(bounce + s, 7))) for s in (-STEP_S, STEP_S)}
    shifts = []
    for k in range(720):
        a = 2.0 * math.pi * k / 720.0
        point = fixed @ (MOON_RADIUS_KM * (math.cos(a) * e1 + math.sin(a) * e2))  # body axes
        ranges = {}
        for s in (-STEP_S, STEP_S):
            where = centres[s] + matrices[s].T @ point
            ranges[s] = sum(np.linalg.norm(where - station) for station in stations[s])
        rate_mps = (ranges[STEP_S] - ranges[-STEP_S]) / (2.0 * STEP_S) * 1000.0
        shifts.append(-FREQUENCY_HZ * rate_mps / (C_KM_S * 1000.0))
    return max(shifts) - min(shifts)


def cases():
    """Moment (days since 1899-12-30 UTC), UT1-UTC, and two stations (lat, lon, height m)."""
    return [
        (45446.9166666667, 0.0, (35.6667, 139.75, 40.0), (-33.8667, 151.2, 0.0)),
        (45446.6, -0.2, (35.6667, 139.75, 40.0), (52.2, 6.9, 10.0)),
        (38353.25, 0.35, (60.2, 24.9, 30.0), (-34.6, -58.4, 20.0)),
        (41275.75, -0.6, (40.0, -105.3, 1650.0), (51.5, -0.1, 0.0)),
        (47119.1, 0.1, (-77.8, 166.7, 10.0), (78.2, 15.6, 20.0)),
        (49000.4, 0.0, (0.0, 0.0, 0.0), (0.0, 90.0, 0.0)),
        (52000.55, 0.8, (19.8, -155.5, 4200.0), (-24.6, -70.4, 5000.0)),
        (55123.3, -0.45, (48.1, 11.6, 520.0), (48.1, 11.6, 520.0)),
        (42500.0, 0.25, (64.1, -21.9, 50.0), (-45.9, 170.5, 100.0)),
        (58000.95, 0.0, (28.6, 77.2, 215.0), (37.8, -122.4, 10.0)),
    ]


def main():
    sky.check_against_novas()
    print('# What the stations hear at %.1f MHz by way of the Moon, from JPL DE405 (casacore-data-jpl-de405) and '
          'Skyfield %s; written by testdata/contact/make_heard_reference.py' %
          (FREQUENCY_HZ / 1e6, __import__('skyfield').__version__))
    print('# moment: days since 1899-12-30 00:00 UTC; stations in degrees and m; Dopplers and spreads in Hz')
    print('moment,ut1_minus_utc_s,lat1,lon1,height1_m,lat2,lon2,height2_m,echo1_hz,echo2_hz,doppler_2_to_1_hz,'
          'doppler_1_to_2_hz,echo_spread1_hz,echo_spread2_hz,spread_2_to_1_hz,spread_1_to_2_hz')
    for moment, dut1, one, two in cases():
        s1 = Station(*one, moment, dut1)
        s2 = Station(*two, moment, dut1)
        t = sky.utc_time(moment, dut1)
        values = [heard_doppler_hz(t, s1, s1), heard_doppler_hz(t, s2, s2), heard_doppler_hz(t, s1, s2),
                  heard_doppler_hz(t, s2, s1), spread_hz(t, s1, s1), spread_hz(t, s2, s2), spread_hz(t, s1, s2),
                  spread_hz(t, s2, s1)]
        fields = [repr(moment), repr(dut1)] + [repr(v) for v in one + two] + ['%.4f' % v for v in values]
        print(','.join(fields))


if __name__ == '__main__':
    main()
