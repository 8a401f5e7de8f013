#include "EphemerisState.h"

#include <cmath>

#include "Calendar.h"
#include "DatePattern.h"
#include "NumberPattern.h"

namespace velnori {
namespace {

// Int(x): the largest whole number not greater than x. Within the range of a 64-bit
// integer a truncating cast and a correction give exactly floor(x), without a call.
double Int(double x) {
    if (std::fabs(x) < 4.0e18) {
        const auto t = static_cast<double>(static_cast<std::int64_t>(x));
        return t > x ? t - 1.0 : t;
    }
    return std::floor(x);
}

// A sine or cosine that rounding carried a hair past 1 in magnitude is brought back, so
// that 1 - x*x never goes negative under a square root.
double ClampUnit(double x) {
    if (x > 1.0) return 1.0;
    if (x < -1.0) return -1.0;
    return x;
}

// The angle whose sine is s, as arctan(s / sqrt(1 - s^2)), s first brought back into
// [-1, 1]. At s = +-1 (an object at the zenith or nadir, or at a pole of the sky) the
// quotient has no value; the angle is then exactly a quarter turn of the system's PI.
double AngleOfSine(double s, double pi) {
    s = ClampUnit(s);
    const double root = std::sqrt(1.0 - s * s);
    if (root == 0.0) return s > 0 ? pi / 2.0 : -pi / 2.0;
    return std::atan(s / root);
}

void BuildRowTexts(EphemerisState& st, const CalendarFields& utc, double timeZoneOffset) {
    static const DatePattern localPattern(" mmdd ddd hh:nn ");
    static const DatePattern utcPattern("mmdd hh:nn");
    RowTexts& t = st.Texts;
    localPattern.AssignTo(t.LocalText, FieldsOf(st.CurrentMoment - timeZoneOffset));
    utcPattern.AssignTo(t.UtcText, utc);
    AssignFixedRightAligned(t.SunAzimuthText, st.SunAzimuth, 1, 6);
    AssignFixedRightAligned(t.SunElevationText, st.SunElevation, 1, 7);
    AssignFixedRightAligned(t.MoonAzimuthText, st.MoonAzimuth, 1, 6);
    AssignFixedRightAligned(t.MoonElevationText, st.MoonElevation, 1, 7);
    AssignFixedRightAligned(t.RangeText, st.Range, 0, 8);
    AssignFixedRightAligned(t.FluxText, st.Flux, 2, 5);
    AssignFixedRightAligned(t.DopplerText, st.Doppler, 2, 7);
}

}  // namespace

void InitConstants(EphemerisState& st) {
    st.PI = 3.1415926;
    st.DEG = st.PI / 180.0;
    st.SiderealRatio = 1.00274;
    st.RowCount = 144.0;
    st.MonthStartDays = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 0};
}

void SetObserver(EphemerisState& st, const CalcInputs& in) {
    st.LatitudeDeg = in.latitude;
    st.LongitudeDeg = in.longitude;
    st.FrequencyMHz = in.frequency;
    st.StepMinutes = in.step;

    const double PI = st.PI;
    // A1: 300, not 299.792458. A frequency of 0 gives an infinite wavelength, and with it
    // a Doppler of 0 rather than a division fault.
    st.Wavelength = 300.0 / st.FrequencyMHz;
    // A2
    st.LongitudeRad = st.LongitudeDeg * st.DEG;
    st.LatitudeRad = st.LatitudeDeg * st.DEG;
    const double phi = st.LatitudeRad;
    // A3: latitude correction, arcseconds
    const double delta = -692.743 * std::sin(2.0 * phi) + 1.1633 * std::sin(4.0 * phi) - 0.0026 * std::sin(6.0 * phi);
    // A4
    st.GeocentricLatitude = phi + delta * 2.0 * PI / 1296000.0;
    const double phiG = st.GeocentricLatitude;
    // A5: 0.00167644, not 0.001676438; the argument is the geocentric latitude
    st.Rho = 0.998327073 + 0.00167644 * std::cos(2.0 * phiG) - 0.000003519 * std::cos(4.0 * phiG);
    // A6
    const double lambda = st.LongitudeRad;
    st.ObserverX = st.Rho * std::cos(phiG) * std::cos(lambda);
    st.ObserverY = st.Rho * std::cos(phiG) * std::sin(lambda);
    st.ObserverZ = st.Rho * std::sin(phiG);
}

Horizon HorizonFromEquatorial(const EphemerisState& st, double H, double dec) {
    const double PI = st.PI;
    const double phi = st.LatitudeRad;
    // C1: hour angle into (-PI, PI], by whole turns. The table's hour angles lie within a
    // few turns; one far beyond them (from an absurd longitude) is first reduced by a
    // remainder, since taking turns off one by one would never reach the range.
    if (std::isfinite(H)) {
        if (std::fabs(H) > 64.0 * PI) H = std::remainder(H, 2.0 * PI);
        while (H > PI) H = H - 2.0 * PI;
        while (H <= -PI) H = H + 2.0 * PI;
    }
    // C2
    const double s = ClampUnit(std::sin(dec) * std::sin(phi) + std::cos(dec) * std::cos(phi) * std::cos(H));
    const double e = AngleOfSine(s, PI);
    // At the zenith or the nadir the azimuth has no value: north is given.
    if (s == 1.0 || s == -1.0) return {0.0, e};
    // C3: c is the cosine of the azimuth. Rounding can carry it a hair past +-1 on the
    // meridian; it is brought back, so the object stands exactly north or south there.
    // c = 0 is an object exactly east or west: a quarter turn, whatever the sign of the 0.
    // The denominator cannot vanish with the system's PI (cos(90 * DEG) is 2.7e-8, not 0),
    // so even an observer at latitude +-90 gets the limit of the formula at the pole; the
    // guard only keeps a zero from ever being divided by.
    const double denominator = std::cos(phi) * std::cos(e);
    double A = 0.0;
    if (denominator != 0.0) {
        const double c = ClampUnit((std::sin(dec) - std::sin(phi) * std::sin(e)) / denominator);
        if (c == 0.0) {
            A = PI / 2.0;
        } else if (c == -1.0) {
            A = PI;
        } else if (c != 1.0 && std::isfinite(c)) {
            A = std::atan(std::sqrt(1.0 - c * c) / c);
            if (A < 0) A = A + PI;
        }
    }
    // C4: west of the meridian
    if (H > 0) A = 2.0 * PI - A;
    return {A, e};
}

double TruncatedDegrees(const EphemerisState& st, double radians) {
    // The quarter and half turns that the degenerate cases give (PI / 2, PI) come out as
    // exactly 90.0 and 180.0.
    return Int(10.0 * radians / st.DEG) / 10.0;
}

double DayCount(const EphemerisState& st, std::int64_t year, int month, int day) {
    const double y = static_cast<double>(year) - 1900.0;
    double D = 365.0 * y + st.MonthStartDays[static_cast<std::size_t>(month)] + day + Int((y - 1.0) / 4.0);
    if (y / 4.0 - Int(y / 4.0) <= 0.2 && month > 2) D = D + 1.0;
    return D;
}

void EphemerisStep(EphemerisState& st, Moment moment, double timeZoneOffset) {
    const double PI = st.PI;
    const double DEG = st.DEG;

    // B1
    st.CurrentMoment = moment;
    const CalendarFields f = FieldsOf(moment);
    const int M = f.month;
    // B2: time of day, radians
    const double tau = (60.0 * f.hour + f.minute) * (2.0 * PI) / 1440.0;
    // B3
    const double D = DayCount(st, f.year, M, f.day);
    // B4: Julian centuries from 2000 January 1, 12h UT, to 0h UT of the date
    const double T0 = (D - 36525.5) / 36525.0;
    // B5: sidereal time at 0h UT
    const double c = 0.279057 + 100.002139 * T0 + 0.093104 * (T0 * T0 / 86400.0);
    const double theta0 = 2.0 * PI * (c - Int(c));
    // B6: days from 2000 January 1, 12h UT
    const double n = D - 36525.5 + tau * 0.5 / PI;
    // B7: Sun's mean longitude, degrees, into one turn
    double L = 280.46 + 0.985647 * n;
    L = L - 360.0 * Int(L / 360.0);
    if (L < 0) L = L + 360.0;
    // B8: Sun's mean anomaly, radians, into one turn
    double g = DEG * (357.528 + 0.9856 * n);
    g = g - 2.0 * PI * Int(g * 0.5 / PI);
    if (g < 0) g = g + 2.0 * PI;
    // B9: Sun's ecliptic longitude, into one turn
    double lambdaSun = DEG * (L + 1.915 * std::sin(g) + 0.02 * std::sin(2.0 * g));
    lambdaSun = lambdaSun - 2.0 * PI * Int(lambdaSun * 0.5 / PI);
    // B10
    const double q = 1.0 + Int(lambdaSun * 2.0 / PI);
    // B11: obliquity
    const double eps = DEG * (23.439 - 0.0000004 * n);
    // B12: Sun's right ascension, in the quadrant of its longitude
    double alphaSun = std::atan(std::cos(eps) * std::tan(lambdaSun));
    if (q == 2.0 || q == 3.0) alphaSun = alphaSun + PI;
    if (q == 4.0) alphaSun = alphaSun + 2.0 * PI;
    // B13: Sun's declination
    const double deltaSun = AngleOfSine(std::sin(eps) * std::sin(lambdaSun), PI);
    // B14: Julian centuries to the moment
    const double T = T0 + tau / (PI * 73050.0);
    // B15: Moon series, arguments in degrees
    const double A1 = 134.9 + 477198.85 * T;
    const double A2 = 259.2 - 413335.38 * T;
    const double A3 = 235.7 + 890534.23 * T;
    const double A4 = 269.9 + 954398.0 * T;
    const double A5 = 357.5 + 35999.1 * T;
    const double A6 = 186.6 + 966404.05 * T;
    const double lambdaMoon = DEG * (218.32 + 481267.883 * T + 6.29 * std::sin(DEG * A1) - 1.27 * std::sin(DEG * A2) +
                                     0.66 * std::sin(DEG * A3) + 0.21 * std::sin(DEG * A4) - 0.19 * std::sin(DEG * A5) -
                                     0.11 * std::sin(DEG * A6));
    const double B1 = 93.3 + 483202.03 * T;
    const double B2 = 228.2 + 960400.87 * T;
    const double B3 = 318.3 + 6003.18 * T;
    const double B4 = 217.6 - 407332.0 * T;
    const double betaMoon = DEG * (5.13 * std::sin(DEG * B1) + 0.28 * std::sin(DEG * B2) - 0.28 * std::sin(DEG * B3) -
                                   0.17 * std::sin(DEG * B4));
    const double parallax = DEG * (0.9508 + 0.0518 * std::cos(DEG * A1) + 0.0095 * std::cos(DEG * A2) +
                                   0.0078 * std::cos(DEG * A3) + 0.0028 * std::cos(DEG * A4));
    // B16: Moon's distance from the Earth's centre, Earth radii
    const double r = 1.0 / std::sin(parallax);
    // B17: direction cosines, right ascension and declination
    const double l = std::cos(betaMoon) * std::cos(lambdaMoon);
    const double m = 0.9175 * std::cos(betaMoon) * std::sin(lambdaMoon) - 0.3978 * std::sin(betaMoon);
    const double nMoon = 0.3978 * std::cos(betaMoon) * std::sin(lambdaMoon) + 0.9175 * std::sin(betaMoon);
    // l = 0 leaves m / l infinite and its arctangent a quarter turn, as it should be.
    double alphaMoon = std::atan(m / l);
    if (l < 0) alphaMoon = alphaMoon + PI;
    if (alphaMoon < 0) alphaMoon = alphaMoon + 2.0 * PI;
    const double deltaMoon = AngleOfSine(nMoon, PI);
    // B18: Greenwich sidereal time, not brought into one turn
    const double theta = theta0 + tau * st.SiderealRatio;
    // B19: Moon in the Earth-fixed frame, and seen from the observer
    const double X = r * std::cos(deltaMoon) * std::cos(alphaMoon);
    const double Yc = r * std::cos(deltaMoon) * std::sin(alphaMoon);
    const double Z = r * std::sin(deltaMoon);
    const double Xe = X * std::cos(theta) + Yc * std::sin(theta);
    const double Ye = -X * std::sin(theta) + Yc * std::cos(theta);
    const double dx = Xe - st.ObserverX;
    const double dy = Ye - st.ObserverY;
    const double dz = Z - st.ObserverZ;
    // B20: 6373 km per Earth radius, not 6378
    st.Range = std::sqrt(dx * dx + dy * dy + dz * dz) * 6373.0;
    st.Flux = (383100.0 / st.Range) * (383100.0 / st.Range);
    // B21: range rate, m/s, and the echo's Doppler, kHz. Over a step of 0 minutes no rate
    // can be formed; it is taken as 0 rather than divided by zero.
    const double v = st.StepMinutes != 0.0 ? (st.PreviousRange - st.Range) * 1000.0 / st.StepMinutes / 60.0 : 0.0;
    st.Doppler = 2.0 * v / st.Wavelength / 1000.0;
    if (st.PreviousRange < 300000.0) st.Doppler = 100.0;
    if (!std::isfinite(st.Doppler)) st.Doppler = 0.0;
    st.PreviousRange = st.Range;
    // B22: topocentric declination and hour angle. dx = 0 leaves dy / dx infinite and
    // its arctangent a quarter turn.
    const double deltaTopo = std::atan(dz / std::sqrt(dx * dx + dy * dy));
    double Hmoon = st.LongitudeRad - std::atan(dy / dx);
    if (dx < 0) Hmoon = Hmoon - PI;
    if (Hmoon < -PI) Hmoon = Hmoon + 2.0 * PI;
    // B23: Sun's hour angle, not reduced here
    const double Hsun = theta + st.LongitudeRad - alphaSun;
    // B24
    const Horizon sun = HorizonFromEquatorial(st, Hsun, deltaSun);
    const Horizon moon = HorizonFromEquatorial(st, Hmoon, deltaTopo);
    st.SunAzimuth = TruncatedDegrees(st, sun.azimuth);
    st.SunElevation = TruncatedDegrees(st, sun.elevation);
    st.MoonAzimuth = TruncatedDegrees(st, moon.azimuth);
    st.MoonElevation = TruncatedDegrees(st, moon.elevation);
    // B25
    BuildRowTexts(st, f, timeZoneOffset);
}

}  // namespace velnori
