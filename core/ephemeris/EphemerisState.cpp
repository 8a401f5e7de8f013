#include "EphemerisState.h"

#include <cmath>

#include "Calendar.h"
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

// The last two digits of a field that is not negative.
char* PutTwo(char* p, int v) {
    p[0] = static_cast<char>('0' + v / 10 % 10);
    p[1] = static_cast<char>('0' + v % 10);
    return p + 2;
}

void AssignText(std::string& text, const char* begin, const char* end) {
    text.assign(begin, static_cast<std::size_t>(end - begin));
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
    // Wavelength, metres, with 300, not 299.792458. A frequency of 0 gives an infinite
    // wavelength, and with it a Doppler of 0 rather than a division fault.
    st.Wavelength = 300.0 / st.FrequencyMHz;
    st.LongitudeRad = st.LongitudeDeg * st.DEG;
    st.LatitudeRad = st.LatitudeDeg * st.DEG;
    const double phi = st.LatitudeRad;
    st.LatitudeSin = std::sin(phi);
    st.LatitudeCos = std::cos(phi);
    // Geodetic minus geocentric latitude, arcseconds
    const double delta = -692.743 * std::sin(2.0 * phi) + 1.1633 * std::sin(4.0 * phi) - 0.0026 * std::sin(6.0 * phi);
    st.GeocentricLatitude = phi + delta * 2.0 * PI / 1296000.0;
    const double phiG = st.GeocentricLatitude;
    // Distance from the Earth's centre: 0.00167644, not 0.001676438, and the argument is the
    // geocentric latitude
    st.Rho = 0.998327073 + 0.00167644 * std::cos(2.0 * phiG) - 0.000003519 * std::cos(4.0 * phiG);
    // The observer in the Earth-fixed frame
    const double lambda = st.LongitudeRad;
    const double cosPhiG = std::cos(phiG);
    st.ObserverX = st.Rho * cosPhiG * std::cos(lambda);
    st.ObserverY = st.Rho * cosPhiG * std::sin(lambda);
    st.ObserverZ = st.Rho * std::sin(phiG);
}

Horizon HorizonFromEquatorial(const EphemerisState& st, double H, double dec) {
    const double PI = st.PI;
    // The hour angle into (-PI, PI], by whole turns. The table's hour angles lie within a
    // few turns; one far beyond them (from an absurd longitude) is first reduced by a
    // remainder, since taking turns off one by one would never reach the range.
    if (std::isfinite(H)) {
        if (std::fabs(H) > 64.0 * PI) H = std::remainder(H, 2.0 * PI);
        while (H > PI) H = H - 2.0 * PI;
        while (H <= -PI) H = H + 2.0 * PI;
    }
    // Elevation from its sine
    const double sinDec = std::sin(dec);
    const double s = ClampUnit(sinDec * st.LatitudeSin + std::cos(dec) * st.LatitudeCos * std::cos(H));
    const double e = AngleOfSine(s, PI);
    // At the zenith or the nadir the azimuth has no value: north is given.
    if (s == 1.0 || s == -1.0) return {0.0, e};
    // Azimuth east of the meridian from its cosine c. Rounding can carry c a hair past +-1
    // on the meridian; it is brought back, so the object stands exactly north or south
    // there. c = 0 is an object exactly east or west: a quarter turn, whatever the sign of
    // the 0. The denominator cannot vanish with the system's PI (cos(90 * DEG) is 2.7e-8,
    // not 0), so even an observer at latitude +-90 gets the limit of the formula at the
    // pole; the guard only keeps a zero from ever being divided by.
    const double denominator = st.LatitudeCos * std::cos(e);
    double A = 0.0;
    if (denominator != 0.0) {
        const double c = ClampUnit((sinDec - st.LatitudeSin * std::sin(e)) / denominator);
        if (c == 0.0) {
            A = PI / 2.0;
        } else if (c == -1.0) {
            A = PI;
        } else if (c != 1.0 && std::isfinite(c)) {
            A = std::atan(std::sqrt(1.0 - c * c) / c);
            if (A < 0) A = A + PI;
        }
    }
    // West of the meridian the azimuth is the turn less it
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

MomentSky SkyAtMoment(const EphemerisState& st, Moment moment) {
    const double PI = st.PI;
    const double DEG = st.DEG;

    MomentSky sky;
    sky.moment = moment;
    sky.utc = FieldsOf(moment);
    const CalendarFields& f = sky.utc;
    const int M = f.month;
    // Time of day, radians
    const double tau = (60.0 * f.hour + f.minute) * (2.0 * PI) / 1440.0;
    const double D = DayCount(st, f.year, M, f.day);
    // Julian centuries from 2000 January 1, 12h UT, to 0h UT of the date
    const double T0 = (D - 36525.5) / 36525.0;
    // Sidereal time at 0h UT, radians
    const double c = 0.279057 + 100.002139 * T0 + 0.093104 * (T0 * T0 / 86400.0);
    const double theta0 = 2.0 * PI * (c - Int(c));
    // Days from 2000 January 1, 12h UT
    const double n = D - 36525.5 + tau * 0.5 / PI;
    // Sun's mean longitude, degrees, into one turn
    double L = 280.46 + 0.985647 * n;
    L = L - 360.0 * Int(L / 360.0);
    if (L < 0) L = L + 360.0;
    // Sun's mean anomaly, radians, into one turn
    double g = DEG * (357.528 + 0.9856 * n);
    g = g - 2.0 * PI * Int(g * 0.5 / PI);
    if (g < 0) g = g + 2.0 * PI;
    // Sun's ecliptic longitude, into one turn
    double lambdaSun = DEG * (L + 1.915 * std::sin(g) + 0.02 * std::sin(2.0 * g));
    lambdaSun = lambdaSun - 2.0 * PI * Int(lambdaSun * 0.5 / PI);
    // The quadrant of the longitude, 1 to 4
    const double q = 1.0 + Int(lambdaSun * 2.0 / PI);
    // Obliquity of the ecliptic
    const double eps = DEG * (23.439 - 0.0000004 * n);
    // Sun's right ascension, in the quadrant of its longitude
    double alphaSun = std::atan(std::cos(eps) * std::tan(lambdaSun));
    if (q == 2.0 || q == 3.0) alphaSun = alphaSun + PI;
    if (q == 4.0) alphaSun = alphaSun + 2.0 * PI;
    sky.sunRightAscension = alphaSun;
    sky.sunDeclination = AngleOfSine(std::sin(eps) * std::sin(lambdaSun), PI);
    // Julian centuries to the moment
    const double T = T0 + tau / (PI * 73050.0);
    // Moon's ecliptic longitude, latitude and horizontal parallax from their series,
    // arguments in degrees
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
    // Moon's distance from the Earth's centre, Earth radii
    const double r = 1.0 / std::sin(parallax);
    // Direction cosines on the equator, then right ascension and declination
    const double cosBeta = std::cos(betaMoon);
    const double sinBeta = std::sin(betaMoon);
    const double sinLambda = std::sin(lambdaMoon);
    const double l = cosBeta * std::cos(lambdaMoon);
    const double m = 0.9175 * cosBeta * sinLambda - 0.3978 * sinBeta;
    const double nMoon = 0.3978 * cosBeta * sinLambda + 0.9175 * sinBeta;
    // l = 0 leaves m / l infinite and its arctangent a quarter turn, as it should be.
    double alphaMoon = std::atan(m / l);
    if (l < 0) alphaMoon = alphaMoon + PI;
    if (alphaMoon < 0) alphaMoon = alphaMoon + 2.0 * PI;
    const double deltaMoon = AngleOfSine(nMoon, PI);
    // Greenwich sidereal time, not brought into one turn
    const double theta = theta0 + tau * st.SiderealRatio;
    sky.siderealTime = theta;
    // The Moon in the equatorial frame, then turned by the sidereal time into the
    // Earth-fixed one
    const double cosDelta = std::cos(deltaMoon);
    const double X = r * cosDelta * std::cos(alphaMoon);
    const double Yc = r * cosDelta * std::sin(alphaMoon);
    const double cosTheta = std::cos(theta);
    const double sinTheta = std::sin(theta);
    sky.moonX = X * cosTheta + Yc * sinTheta;
    sky.moonY = -X * sinTheta + Yc * cosTheta;
    sky.moonZ = r * std::sin(deltaMoon);
    return sky;
}

double RangeFromObserver(const EphemerisState& st, const MomentSky& sky) {
    const double dx = sky.moonX - st.ObserverX;
    const double dy = sky.moonY - st.ObserverY;
    const double dz = sky.moonZ - st.ObserverZ;
    // 6373 km per Earth radius, not 6378
    return std::sqrt(dx * dx + dy * dy + dz * dz) * 6373.0;
}

Horizon MoonFromObserver(const EphemerisState& st, const MomentSky& sky) {
    const double PI = st.PI;
    const double dx = sky.moonX - st.ObserverX;
    const double dy = sky.moonY - st.ObserverY;
    const double dz = sky.moonZ - st.ObserverZ;
    // Topocentric declination and hour angle. dx = 0 leaves dy / dx infinite and its
    // arctangent a quarter turn.
    const double deltaTopo = std::atan(dz / std::sqrt(dx * dx + dy * dy));
    double Hmoon = st.LongitudeRad - std::atan(dy / dx);
    if (dx < 0) Hmoon = Hmoon - PI;
    if (Hmoon < -PI) Hmoon = Hmoon + 2.0 * PI;
    return HorizonFromEquatorial(st, Hmoon, deltaTopo);
}

void ObserverStep(EphemerisState& st, const MomentSky& sky) {
    st.CurrentMoment = sky.moment;
    st.Range = RangeFromObserver(st, sky);
    st.Flux = (383100.0 / st.Range) * (383100.0 / st.Range);
    // Range rate, m/s, and the echo's Doppler, kHz. Over a step of 0 minutes no rate can be
    // formed; it is taken as 0 rather than divided by zero.
    const double v = st.StepMinutes != 0.0 ? (st.PreviousRange - st.Range) * 1000.0 / st.StepMinutes / 60.0 : 0.0;
    st.Doppler = 2.0 * v / st.Wavelength / 1000.0;
    if (st.PreviousRange < 300000.0) st.Doppler = 100.0;
    if (!std::isfinite(st.Doppler)) st.Doppler = 0.0;
    st.PreviousRange = st.Range;
    const Horizon moon = MoonFromObserver(st, sky);
    // Sun's hour angle, not reduced here, and the Sun in the observer's sky
    const double Hsun = sky.siderealTime + st.LongitudeRad - sky.sunRightAscension;
    const Horizon sun = HorizonFromEquatorial(st, Hsun, sky.sunDeclination);
    st.SunAzimuth = TruncatedDegrees(st, sun.azimuth);
    st.SunElevation = TruncatedDegrees(st, sun.elevation);
    st.MoonAzimuth = TruncatedDegrees(st, moon.azimuth);
    st.MoonElevation = TruncatedDegrees(st, moon.elevation);
}

// The date patterns " mmdd ddd hh:nn " and "mmdd hh:nn" written field by field: every
// field has its fixed width, so the texts are always 16 and 10 characters.
char* WriteLocalText(char* out, Moment localMoment) {
    const CalendarFields f = FieldsOf(localMoment);
    char* p = out;
    *p++ = ' ';
    p = PutTwo(p, f.month);
    p = PutTwo(p, f.day);
    *p++ = ' ';
    const std::string_view weekday = WeekdayName(f.weekday);
    *p++ = weekday[0];
    *p++ = weekday[1];
    *p++ = weekday[2];
    *p++ = ' ';
    p = PutTwo(p, f.hour);
    *p++ = ':';
    p = PutTwo(p, f.minute);
    *p++ = ' ';
    return p;
}

char* WriteUtcText(char* out, const CalendarFields& utc) {
    char* p = PutTwo(out, utc.month);
    p = PutTwo(p, utc.day);
    *p++ = ' ';
    p = PutTwo(p, utc.hour);
    *p++ = ':';
    return PutTwo(p, utc.minute);
}
char* WriteAzimuthText(char* out, double degrees) { return WriteFixedRightAligned(out, degrees, 1, 6); }
char* WriteElevationText(char* out, double degrees) { return WriteFixedRightAligned(out, degrees, 1, 7); }
char* WriteRangeText(char* out, double km) { return WriteFixedRightAligned(out, km, 0, 8); }
char* WriteFluxText(char* out, double flux) { return WriteFixedRightAligned(out, flux, 2, 5); }
char* WriteDopplerText(char* out, double kHz) { return WriteFixedRightAligned(out, kHz, 2, 7); }
char* WriteAzimuthText(char* out, double degrees, double& shown) {
    return WriteFixedRightAligned(out, degrees, 1, 6, shown);
}
char* WriteElevationText(char* out, double degrees, double& shown) {
    return WriteFixedRightAligned(out, degrees, 1, 7, shown);
}
char* WriteRangeText(char* out, double km, double& shown) { return WriteFixedRightAligned(out, km, 0, 8, shown); }
char* WriteFluxText(char* out, double flux, double& shown) { return WriteFixedRightAligned(out, flux, 2, 5, shown); }
char* WriteDopplerText(char* out, double kHz, double& shown) { return WriteFixedRightAligned(out, kHz, 2, 7, shown); }

void BuildRowTexts(EphemerisState& st, const CalendarFields& utc, double timeZoneOffset) {
    char b[RowTextCapacity];
    RowTexts& t = st.Texts;
    AssignText(t.LocalText, b, WriteLocalText(b, st.CurrentMoment - timeZoneOffset));
    AssignText(t.UtcText, b, WriteUtcText(b, utc));
    AssignText(t.SunAzimuthText, b, WriteAzimuthText(b, st.SunAzimuth));
    AssignText(t.SunElevationText, b, WriteElevationText(b, st.SunElevation));
    AssignText(t.MoonAzimuthText, b, WriteAzimuthText(b, st.MoonAzimuth));
    AssignText(t.MoonElevationText, b, WriteElevationText(b, st.MoonElevation));
    AssignText(t.RangeText, b, WriteRangeText(b, st.Range));
    AssignText(t.FluxText, b, WriteFluxText(b, st.Flux));
    AssignText(t.DopplerText, b, WriteDopplerText(b, st.Doppler));
}

void EphemerisStep(EphemerisState& st, Moment moment, double timeZoneOffset) {
    const MomentSky sky = SkyAtMoment(st, moment);
    ObserverStep(st, sky);
    BuildRowTexts(st, sky.utc, timeZoneOffset);
}

}  // namespace velnori
