#!/usr/bin/python3
"""Converts the low-resolution Global Sky Model 2016 into the sky noise file the program
reads (gsm2016-sky.bin), and writes the reference values the program's tests compare with.

The model (H. Zheng et al., "An improved model of diffuse galactic radio emission from
10 MHz to 5 THz", MNRAS 464, 3486, 2017; github.com/jeffzhen/gsm2016, MIT licence) is six
component maps (HEALPix, Nside 64, NESTED order, Galactic coordinates) and a table of each
component's spectral weight and a normalisation at 29 frequencies. At a frequency f:
  norm(f) and the weights w_k(f) are interpolated between the two tabulated frequencies
  around f, linearly in log10(f): log10(norm) for the normalisation, the weights as they are;
  I = norm(f) * sum_k w_k(f) * map_k                           (MJy/sr)
  T = I * 1e-20 / (2 k_B (f / c)^2)                            (K, Rayleigh-Jeans)
with k_B = 1.38065e-23 J/K and c = 2.99792e8 m/s, as the authors' own script has it.

What the file keeps, for 10 MHz to 10 GHz:
- each component map sampled on an equatorial grid (ICRS, which is J2000 to 0.02"), a node
  every 1.5 degrees of right ascension and declination from the south pole to the north,
  each node's value the model's bilinear interpolation between the four nearest HEALPix
  pixels (healpy.get_interp_val), held as 16-bit steps of a scale and offset per component;
- the spectral table from 10 MHz to the first tabulated frequency above 10 GHz;
- the coldest sky of the model, the lowest of its pixels at 100 frequencies a decade (below
  about 23 MHz some pixels of the galactic plane fall below 0 K; the coldest is then 0 K).
The program then evaluates the model as above at a place by bilinear interpolation of the
grid. GRID_CHECK below is how close that comes to the full model near the ecliptic.

Needs Debian's python3-numpy, python3-healpy and python3-astropy:

    apt-get install python3-numpy python3-healpy python3-astropy
    /usr/bin/python3 data/tools/convert_gsm2016.py GSM_FOLDER data/gsm2016-sky.bin \\
        --reference testdata/skynoise/reference.csv --check

GSM_FOLDER holds lowres_maps.txt and spectra.txt of the model's data/ folder.
"""

import argparse
import math
import os
import sys
import zlib

import numpy as np
import healpy as hp
from astropy.coordinates import SkyCoord, ICRS, BarycentricMeanEcliptic
import astropy.units as u

K_BOLTZMANN = 1.38065e-23
C_LIGHT = 2.99792e8
NSIDE = 64
COMPONENTS = 6
STEP_DEG = 1.5
LOWEST_MHZ = 10.0
HIGHEST_MHZ = 10000.0
COLDEST_PER_DECADE = 100
FORMAT = 'velnori-sky-noise 1'


class Gsm2016:
    def __init__(self, folder):
        self.maps = np.loadtxt(os.path.join(folder, 'lowres_maps.txt'))
        self.spectra = np.loadtxt(os.path.join(folder, 'spectra.txt'))
        if self.maps.shape != (COMPONENTS, hp.nside2npix(NSIDE)) or self.spectra.shape[0] != 2 + COMPONENTS:
            sys.exit('convert_gsm2016: %s does not hold the low-resolution model' % folder)

    def coefficients(self, mhz):
        """K per unit of each component map at a frequency: norm * w_k * RJ conversion."""
        ghz = mhz / 1000.0
        nodes = np.log10(self.spectra[0])
        x = math.log10(ghz)
        i = int(np.searchsorted(nodes, x, side='right')) - 1
        i = min(max(i, 0), len(nodes) - 2)
        t = (x - nodes[i]) / (nodes[i + 1] - nodes[i])
        log_norm = (1 - t) * math.log10(self.spectra[1, i]) + t * math.log10(self.spectra[1, i + 1])
        weights = (1 - t) * self.spectra[2:, i] + t * self.spectra[2:, i + 1]
        hz = ghz * 1e9
        return 10.0 ** log_norm * weights * 1e-20 / (2.0 * K_BOLTZMANN * (hz / C_LIGHT) ** 2)

    def sky(self, mhz):
        """The model's temperature in every pixel, K."""
        return self.coefficients(mhz) @ self.maps

    def at(self, mhz, ra_deg, dec_deg, beam_deg=0.0):
        """The model at equatorial places, interpolated between pixels; smoothed over a
        Gaussian beam of that full width at half maximum first when one is given."""
        sky = self.sky(mhz)
        nest = True
        if beam_deg > 0:
            sky = hp.smoothing(hp.reorder(sky, n2r=True), fwhm=math.radians(beam_deg))
            nest = False
        theta, phi = galactic_angles(ra_deg, dec_deg)
        return hp.get_interp_val(sky, theta, phi, nest=nest)

    def coldest(self, mhz):
        return max(0.0, float(self.sky(mhz).min()))


def galactic_angles(ra_deg, dec_deg):
    g = SkyCoord(ra=np.atleast_1d(ra_deg) * u.deg, dec=np.atleast_1d(dec_deg) * u.deg, frame=ICRS).galactic
    return np.radians(90.0 - g.b.deg), np.radians(g.l.deg)


def grid_shape():
    return int(round(360.0 / STEP_DEG)), int(round(180.0 / STEP_DEG)) + 1


def sample_grid(model):
    ra_count, dec_count = grid_shape()
    ra, dec = np.meshgrid(np.arange(ra_count) * STEP_DEG, -90.0 + np.arange(dec_count) * STEP_DEG)
    theta, phi = galactic_angles(ra.ravel(), dec.ravel())
    return np.array([hp.get_interp_val(model.maps[k], theta, phi, nest=True)
                     for k in range(COMPONENTS)]).reshape(COMPONENTS, dec_count, ra_count)


def quantise(grid):
    low = grid.min(axis=(1, 2))
    scale = (grid.max(axis=(1, 2)) - low) / 65535.0
    steps = np.round((grid - low[:, None, None]) / scale[:, None, None]).astype('<u2')
    return steps, scale, low


def interpolate_grid(grid, ra_deg, dec_deg):
    """Each component at the places, as the program interpolates the grid."""
    dec_count, ra_count = grid.shape[1:]
    x = np.mod(ra_deg, 360.0) / STEP_DEG
    y = (np.asarray(dec_deg) + 90.0) / STEP_DEG
    i0 = np.floor(x).astype(int) % ra_count
    i1 = (i0 + 1) % ra_count
    tx = x - np.floor(x)
    j0 = np.clip(np.floor(y).astype(int), 0, dec_count - 2)
    ty = y - j0
    j1 = j0 + 1
    return (grid[:, j0, i0] * (1 - tx) * (1 - ty) + grid[:, j0, i1] * tx * (1 - ty) +
            grid[:, j1, i0] * (1 - tx) * ty + grid[:, j1, i1] * tx * ty)


def coldest_frequencies():
    decades = math.log10(HIGHEST_MHZ / LOWEST_MHZ)
    count = int(round(decades * COLDEST_PER_DECADE)) + 1
    return [LOWEST_MHZ * 10.0 ** (k / COLDEST_PER_DECADE) for k in range(count)]


def number_list(values):
    return ' '.join(repr(float(v)) for v in values)


def write_model(model, path):
    steps, scale, offset = quantise(sample_grid(model))
    ra_count, dec_count = grid_shape()
    # The tabulated frequencies that bracket 10 MHz to 10 GHz.
    ghz = model.spectra[0]
    first = int(np.searchsorted(ghz, LOWEST_MHZ / 1000.0, side='right')) - 1
    last = int(np.searchsorted(ghz, HIGHEST_MHZ / 1000.0, side='left'))
    nodes = slice(first, last + 1)
    frequencies = coldest_frequencies()
    data = steps.tobytes()
    lines = [
        FORMAT,
        'source Global Sky Model 2016, low resolution (Zheng et al. 2017, MNRAS 464, 3486); '
        'github.com/jeffzhen/gsm2016 31a243fc9589d3c7219bc9f324bc02839981c337; MIT licence',
        'grid %d %d %r' % (ra_count, dec_count, STEP_DEG),
        'components %d' % COMPONENTS,
        'frequencies_ghz ' + number_list(ghz[nodes]),
        'normalisation ' + number_list(model.spectra[1, nodes]),
    ]
    lines += ['weights%d %s' % (k, number_list(model.spectra[2 + k, nodes])) for k in range(COMPONENTS)]
    lines += [
        'scale ' + number_list(scale),
        'offset ' + number_list(offset),
        'coldest_mhz ' + number_list(frequencies),
        'coldest_k ' + number_list(model.coldest(f) for f in frequencies),
        'crc32 %08x' % (zlib.crc32(data) & 0xffffffff),
        '',
    ]
    with open(path, 'wb') as out:
        out.write(('\n'.join(lines) + '\n').encode('ascii'))
        out.write(data)
    return steps.astype(float) * scale[:, None, None] + offset[:, None, None]


# The places of the reference table: named ones and a walk along the ecliptic, where the
# Moon goes, five degrees either side of it in turn.
def reference_places():
    named = [
        ('galactic centre', SkyCoord(l=0.0 * u.deg, b=0.0 * u.deg, frame='galactic')),
        ('galactic anticentre', SkyCoord(l=180.0 * u.deg, b=0.0 * u.deg, frame='galactic')),
        ('north galactic pole', SkyCoord(l=0.0 * u.deg, b=90.0 * u.deg, frame='galactic')),
        ('south galactic pole', SkyCoord(l=0.0 * u.deg, b=-90.0 * u.deg, frame='galactic')),
        ('Cygnus', SkyCoord(l=80.0 * u.deg, b=1.0 * u.deg, frame='galactic')),
        ('galactic plane l=-30', SkyCoord(l=330.0 * u.deg, b=0.5 * u.deg, frame='galactic')),
    ]
    places = [(name, c.icrs.ra.deg, c.icrs.dec.deg) for name, c in named]
    for k in range(12):
        lon = 15.0 + 30.0 * k
        lat = 5.0 if k % 2 == 0 else -5.0
        c = SkyCoord(lon=lon * u.deg, lat=lat * u.deg, frame=BarycentricMeanEcliptic).icrs
        places.append(('ecliptic %g %+g' % (lon, lat), c.ra.deg, c.dec.deg))
    places += [('near the north pole', 10.0, 89.5), ('near the south pole', 200.0, -89.4),
               ('before 0h', 359.9, 12.0), ('after 0h', 0.1, 12.0)]
    return places


def write_reference(model, path):
    rows = ['place,ra_deg,dec_deg,frequency_mhz,beamwidth_deg,temperature_k']
    places = reference_places()
    for name, ra, dec in places:
        for mhz in (50.0, 144.0, 432.0, 1296.0):
            rows.append('%s,%.6f,%.6f,%g,0,%.6g' % (name, ra, dec, mhz, model.at(mhz, ra, dec)[0]))
    for name, ra, dec in places[:6] + places[6:18:3]:
        for beam in (10.0, 20.0):
            rows.append('%s,%.6f,%.6f,144,%g,%.6g' % (name, ra, dec, beam, model.at(144.0, ra, dec, beam)[0]))
    for mhz in (10.0, 25.0, 50.0, 144.0, 432.0, 1296.0, 10000.0):
        rows.append('coldest,,,%g,0,%.6g' % (mhz, model.coldest(mhz)))
    with open(path, 'w') as out:
        out.write('# The model at places (ICRS) and frequencies, from data/tools/convert_gsm2016.py: bilinear\n'
                  '# between the four nearest pixels of the full HEALPix maps (healpy.get_interp_val); with a\n'
                  '# beamwidth, the map smoothed over that Gaussian beam first (healpy.smoothing). "coldest":\n'
                  '# the lowest pixel of the model at the frequency.\n')
        out.write('\n'.join(rows) + '\n')


def check_grid(model, grid):
    """GRID_CHECK: the grid's values against the full model at 20000 random places within
    7 degrees of the ecliptic, as the largest and the 99th percentile of the relative
    difference."""
    rng = np.random.default_rng(1)
    c = SkyCoord(lon=rng.uniform(0, 360, 20000) * u.deg, lat=rng.uniform(-7, 7, 20000) * u.deg,
                 frame=BarycentricMeanEcliptic).icrs
    ra, dec = c.ra.deg, c.dec.deg
    components = interpolate_grid(grid, ra, dec)
    for mhz in (10.0, 22.0, 50.0, 144.0, 432.0, 1296.0, 3000.0, 10000.0):
        full = model.at(mhz, ra, dec)
        mine = model.coefficients(mhz) @ components
        shown = full > 0
        ratio = np.abs(mine[shown] / full[shown] - 1.0)
        print('%7g MHz: largest %.1f %%, 99th percentile %.2f %%, over 15 %%: %d of %d places' %
              (mhz, 100 * ratio.max(), 100 * np.percentile(ratio, 99), (ratio > 0.15).sum(), shown.sum()))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('gsm_folder')
    parser.add_argument('output')
    parser.add_argument('--reference', help='also write the reference table to this CSV file')
    parser.add_argument('--check', action='store_true', help='print how close the grid comes to the model')
    args = parser.parse_args()
    model = Gsm2016(args.gsm_folder)
    grid = write_model(model, args.output)
    if args.reference:
        write_reference(model, args.reference)
    if args.check:
        check_grid(model, grid)


if __name__ == '__main__':
    main()
