#pragma once

namespace velnori {

// The constants of the EME figures. Unlike the classic table's, they are full values.

// The speed of light, exact by the definition of the metre: the one value of it in the
// program, every other unit of it derived from this.
inline constexpr double SpeedOfLightMetresPerSecond = 299792458.0;
inline constexpr double MetresPerKm = 1000.0;
inline constexpr double SpeedOfLightKmPerSecond = SpeedOfLightMetresPerSecond / MetresPerKm;

// The Moon's mean radius, km (IAU Working Group on Cartographic Coordinates).
inline constexpr double MoonRadiusKm = 1737.4;

// The Moon's radar reflectivity: the share of its geometric cross-section, pi r^2, that
// scatters like an ideal sphere (0.065 at the amateur bands).
inline constexpr double MoonReflectivity = 0.065;

// The Moon's range at a close perigee, km: the path loss of a contact is compared with the
// loss at this range from both stations.
inline constexpr double PerigeeRangeKm = 356400.0;

// The Sun this near the Moon or nearer puts its noise into the beam of an EME antenna:
// within SunNearBeamwidths of the station's beamwidth (its first sidelobes lie inside
// two), or within SunNearMoonDeg, degrees, for a station whose beamwidth is not set.
inline constexpr double SunNearMoonDeg = 5.0;
inline constexpr double SunNearBeamwidths = 3.0;

// The polarisation loss between two linear antennas is shown up to this, dB; crossed
// planes would have no bound.
inline constexpr double PolarisationLossCapDb = 30.0;

// The highest frequency the figures take, Hz (1 THz, above every radio band). It keeps the
// Dopplers finite.
inline constexpr double MaxFrequencyHz = 1e12;

}  // namespace velnori
