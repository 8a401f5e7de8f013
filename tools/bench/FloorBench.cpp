// The speed floor of a pass table on the machine the bench runs on: what a table of two
// 145-step passes cannot go below. A synthetic step of 40 libm calls shaped like a
// low-precision Sun and Moon step (24 sines, 8 cosines, 4 two-argument arctangents and 4
// square roots; its coefficients are placeholders, not an ephemeris), and a table of 144
// rows of 85 characters, eleven numbers each, written with std::to_chars into one string.
// The floor of one table is 290 such steps and one such text (FloorOfOneTable); only its
// ratio to a benchmark of the program timed in the same run means something.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace velnori {

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr double FloorStartDay = 9131.5;  // 2025-01-01 00:00 UT, in days since J2000.0

double Wrap(double x) { return x - TwoPi * static_cast<double>(static_cast<long>(x * (1.0 / TwoPi))); }

__attribute__((noinline)) double Step40(double d) {
    const double Mm = Wrap(2.3555 + 0.2280271 * d);  // Moon mean anomaly
    const double Ms = Wrap(6.2401 + 0.0172020 * d);  // Sun mean anomaly
    const double F = Wrap(1.6279 + 0.2308957 * d);   // Moon argument of latitude
    const double D = Wrap(5.1985 + 0.2127691 * d);   // mean elongation
    const double L0 = Wrap(3.8104 + 0.2299715 * d);  // Moon mean longitude
    const double Ls = Wrap(4.8950 + 0.0172028 * d);  // Sun mean longitude
    const double Om = Wrap(2.1824 - 0.0009242 * d);  // node

    // Moon longitude series: 12 sines
    const double dl = 0.1098 * std::sin(Mm) + 0.0222 * std::sin(2 * D - Mm) + 0.0115 * std::sin(2 * D) +
                      0.0037 * std::sin(2 * Mm) - 0.0032 * std::sin(Ms) - 0.0020 * std::sin(2 * F) +
                      0.0010 * std::sin(2 * D - 2 * Mm) + 0.0010 * std::sin(2 * D - Ms - Mm) +
                      0.0009 * std::sin(2 * D + Mm) + 0.0008 * std::sin(2 * D - Ms) - 0.0007 * std::sin(Ms - Mm) -
                      0.0006 * std::sin(D);
    // Moon latitude series: 4 sines
    const double b =
        0.0895 * std::sin(F) + 0.0049 * std::sin(Mm + F) + 0.0048 * std::sin(Mm - F) + 0.0030 * std::sin(2 * D - F);
    // Moon distance series, Earth radii: 3 cosines
    const double r = 60.36 - 3.28 * std::cos(Mm) - 0.58 * std::cos(2 * D - Mm) - 0.46 * std::cos(2 * D);
    // Sun: 3 sines; nutation: 1 sine
    double ls = Ls + 0.0334 * std::sin(Ms) + 0.0003 * std::sin(2 * Ms) + 5e-6 * std::sin(3 * Ms);
    const double dpsi = -8.3e-5 * std::sin(Om);
    const double lm = L0 + dl + dpsi;
    ls += dpsi;

    // Sidereal angle: 1 sine and 1 cosine
    const double theta = Wrap(4.8949613 + 6.3003880990 * d) + 2.4390;  // + east longitude
    const double st = std::sin(theta), ct = std::cos(theta);
    static const double se = 0.3977772, ce = 0.9174821;  // obliquity
    static const double sp = 0.5831, cp = 0.8124;        // observer latitude 35.67 N

    double sum = 0;
    // Moon: sines and cosines of longitude and latitude, the frame rotations, topocentric
    // shift, 2 two-argument arctangents and 2 square roots
    {
        const double cb = std::cos(b), sb = std::sin(b), cl = std::cos(lm), sl = std::sin(lm);
        const double x = r * cb * cl, y = r * cb * sl, z = r * sb;
        double ye = ce * y - se * z, ze = se * y + ce * z;     // ecliptic to equator
        double xh = ct * x + st * ye, yh = -st * x + ct * ye;  // to the hour-angle frame
        xh -= cp;
        ze -= sp;  // topocentric shift
        const double rho = std::sqrt(xh * xh + yh * yh + ze * ze);
        const double n = sp * xh - cp * ze, e = yh, u = cp * xh + sp * ze;  // to the horizon
        const double az = std::atan2(e, -n), el = std::atan2(u, std::sqrt(n * n + e * e));
        sum += az + el + rho;
    }
    // Sun: sine and cosine of the longitude, a cosine for the distance, the rotations,
    // 2 two-argument arctangents and 2 square roots
    {
        const double cl = std::cos(ls), sl = std::sin(ls);
        const double rs = 1.00014 - 0.01671 * std::cos(Ms);
        const double x = rs * cl, y = rs * sl;
        const double ye = ce * y, ze = se * y;
        const double xh = ct * x + st * ye, yh = -st * x + ct * ye;
        const double rho = std::sqrt(xh * xh + yh * yh + ze * ze);
        const double n = sp * xh - cp * ze, e = yh, u = cp * xh + sp * ze;
        const double az = std::atan2(e, -n), el = std::atan2(u, std::sqrt(n * n + e * e));
        sum += az + el + rho;
    }
    return sum;
}

// Fixed-point v in width, blanks on the left.
char* PutFixed(char* p, double v, int width, int prec) {
    char tmp[40];
    char* e = std::to_chars(tmp, tmp + sizeof tmp, v, std::chars_format::fixed, prec).ptr;
    for (int pad = width - static_cast<int>(e - tmp); pad > 0; --pad) *p++ = ' ';
    std::memcpy(p, tmp, static_cast<std::size_t>(e - tmp));
    return p + (e - tmp);
}

// v >= 0 in width digits, zeros on the left.
char* PutZeroPadded(char* p, int v, int width) {
    for (int k = width - 1; k >= 0; --k, v /= 10) p[k] = static_cast<char>('0' + v % 10);
    return p + width;
}

// v with its sign always shown, in width.
char* PutSigned(char* p, int v, int width) {
    char tmp[16];
    tmp[0] = v < 0 ? '-' : '+';
    char* e = std::to_chars(tmp + 1, tmp + sizeof tmp, v < 0 ? -v : v).ptr;
    for (int pad = width - static_cast<int>(e - tmp); pad > 0; --pad) *p++ = ' ';
    std::memcpy(p, tmp, static_cast<std::size_t>(e - tmp));
    return p + (e - tmp);
}

// One row of 85 characters: a date and time, eight angles, a signed whole number and one
// more fixed-point number, all made up from the row number.
int Row85(char* buf, long i) {
    const double v = static_cast<double>(i % 3600) * 0.1;
    char* p = buf;
    p = PutZeroPadded(p, 2025, 4);
    *p++ = '-';
    p = PutZeroPadded(p, 1 + static_cast<int>(i % 12), 2);
    *p++ = '-';
    p = PutZeroPadded(p, 1 + static_cast<int>(i % 28), 2);
    *p++ = ' ';
    p = PutZeroPadded(p, static_cast<int>(i / 6 % 24), 2);
    *p++ = ':';
    p = PutZeroPadded(p, static_cast<int>(i % 6) * 10, 2);
    *p++ = ' ';
    *p++ = ' ';
    p = PutFixed(p, v, 6, 1);
    *p++ = ' ';
    p = PutFixed(p, v * 0.25 - 45.0, 5, 1);
    *p++ = ' ';
    p = PutFixed(p, 360.0 - v, 6, 1);
    *p++ = ' ';
    p = PutFixed(p, 45.0 - v * 0.25, 5, 1);
    *p++ = ' ';
    *p++ = ' ';
    p = PutFixed(p, v * 0.9, 6, 1);
    *p++ = ' ';
    p = PutFixed(p, v * 0.2 - 30.0, 5, 1);
    *p++ = ' ';
    p = PutFixed(p, 300.0 - v * 0.7, 6, 1);
    *p++ = ' ';
    p = PutFixed(p, 20.0 - v * 0.1, 5, 1);
    *p++ = ' ';
    *p++ = ' ';
    p = PutSigned(p, static_cast<int>(i % 1700) - 850, 7);
    *p++ = ' ';
    p = PutFixed(p, -3.0 + v * 0.002, 5, 1);
    *p = 0;
    return static_cast<int>(p - buf);
}

}  // namespace

// 290 synthetic steps from the floor's start day, a minute apart; gives their sum.
double FloorSteps290() {
    double s = 0;
    for (long i = 0; i < 290; ++i) s += Step40(FloorStartDay + static_cast<double>(i) / 1440.0);
    return s;
}

// The 144-row text of the table number `t` into tbl, whose storage is kept from table to
// table; gives its length.
std::size_t FloorTable144(std::string& tbl, long t) {
    char buf[160];
    tbl.clear();
    tbl.reserve(144 * 86);
    for (long r = 0; r < 144; ++r) {
        const int n = Row85(buf, t * 144 + r);
        tbl.append(buf, static_cast<std::size_t>(n));
        tbl.push_back('\n');
    }
    return tbl.size();
}

// The floor of one table: 290 steps and one 144-row text.
double FloorOfOneTable(std::string& tbl, long t) {
    return FloorSteps290() + static_cast<double>(FloorTable144(tbl, t));
}

}  // namespace velnori

namespace {

void BM_FloorStep40(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(velnori::FloorSteps290());
    state.SetItemsProcessed(state.iterations() * 290);
}
BENCHMARK(BM_FloorStep40)->Name("FloorSteps290")->Unit(benchmark::kMicrosecond);

void BM_FloorTable144(benchmark::State& state) {
    std::string tbl;
    long t = 0;
    for (auto _ : state) benchmark::DoNotOptimize(velnori::FloorTable144(tbl, t++));
}
BENCHMARK(BM_FloorTable144)->Name("FloorTable144")->Unit(benchmark::kMicrosecond);

void BM_Floor(benchmark::State& state) {
    std::string tbl;
    long t = 0;
    for (auto _ : state) benchmark::DoNotOptimize(velnori::FloorOfOneTable(tbl, t++));
}
BENCHMARK(BM_Floor)->Name("FloorOfOneTable")->Unit(benchmark::kMicrosecond);

}  // namespace
