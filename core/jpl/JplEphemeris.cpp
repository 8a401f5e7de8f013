/*
 * Turns rows of Chebyshev coefficients into positions, velocities and libration angles at a TDB
 * moment. Open compares the table's header with DE405's constants, builds the object and tries it
 * on one worked moment before handing it out as const. Each query goes through Evaluate, which
 * gets its row from RowOf; a row not seen before is read and checked by LoadRow under a mutex and
 * published through an atomic pointer, so later queries take no lock. A published row is never
 * replaced, so its pointer holds for the life of the ephemeris.
 */
#include "JplEphemeris.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "CasacoreTable.h"
#include "EmeConstants.h"

namespace velnori {
namespace {

// DE405's record layout, as the table's column keyword "Description" holds it: for each
// item (Mercury, Venus, the Earth-Moon barycentre, Mars, Jupiter, Saturn, Uranus, Neptune,
// Pluto, the Moon, the Sun, nutations, librations) its first coefficient counted from 1 in
// JPL's record (whose first two numbers, the dates, the table leaves out), its
// coefficients per component and its pieces per record.
constexpr std::array<int, 39> De405Layout = {3,  171, 231, 309, 342, 366, 387, 405, 423, 441, 753, 819, 899,
                                             14, 10,  13,  11,  8,   7,   6,   6,   6,   13,  11,  10,  10,
                                             4,  2,   2,   1,   1,   1,   1,   1,   1,   8,   2,   4,   4};
constexpr std::size_t ItemCount = 13;
// These four are indices from 0 into the list of items above, and LayoutOf uses them to pick an
// item's column in each of the layout's three rows.
constexpr std::size_t EarthMoonBarycentre = 2;
constexpr std::size_t Moon = 9;
constexpr std::size_t Sun = 10;
constexpr std::size_t Librations = 12;
constexpr std::size_t De405Coefficients = 1018;  // a row: JPL's 1016 and two zeros
// The largest number of coefficients per component in the layout, Mercury's. It sizes the arrays
// of polynomials in Evaluate, which would be overrun by an item with more terms.
constexpr std::size_t MostTerms = 14;
constexpr double RecordDays = 32.0;
constexpr double SecondsPerDay = 86400.0;
// Subtracted from the table's MJDs to get the program's days: 2000-01-01 is MJD 51544, and 51544 -
// 15018 = 36526.
constexpr double MjdOfDayZero = 15018.0;  // MJD of 1899-12-30 00:00

// DE405's astronomical unit, km, as JPL gives it; its speed of light is the program's.
constexpr double De405Au = 149597870.691;

// The worked position: the Moon about the Earth and the Sun about the Earth at
// JD 2451545.0 TDB (2000-01-01 12:00), km, ICRF axes, as an independent reading of DE405's
// coefficients gives them (testdata/sky/make_reference.py; its Moon agrees with NOVAS
// 3.1's geometric distance of the Moon then to a millimetre).
constexpr double WorkedTdb = 36526.5;  // days since 1899-12-30
constexpr std::array<double, 3> WorkedMoonKm = {-291608.3884572, -266716.82923742, -76102.4813232};
// Written to nine digits, so its largest component is rounded to a whole kilometre. That is why
// Open allows the Sun 1 km but the Moon 1 m.
constexpr std::array<double, 3> WorkedSunKm = {2.64990342e+07, -1.32757418e+08, -5.75567174e+07};

// A row that failed its checks: not read again.
const double FailedRow[1] = {0.0};

double Length(const std::array<double, 3>& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The text in what goes in without a full stop, since one is added here.
std::string Refusal(const std::string& folder, const std::string& what) {
    return "The JPL DE405 table \"" + folder + "\" cannot be used: " + what + ".";
}

// The item's place in a row: its first coefficient (from 0), terms and pieces.
struct ItemLayout {
    std::size_t first;
    std::size_t terms;
    std::size_t pieces;
};
// The 3 taken off is one for counting from 1 and two for the dates the table leaves out. The
// Moon's 441, 13 and 8 become first coefficient 438, 13 terms and 8 pieces; its 3 x 13 x 8 = 312
// numbers end at 750, where the Sun's begin.
ItemLayout LayoutOf(std::size_t item) {
    return {static_cast<std::size_t>(De405Layout[item]) - 3, static_cast<std::size_t>(De405Layout[ItemCount + item]),
            static_cast<std::size_t>(De405Layout[2 * ItemCount + item])};
}

}  // namespace

// Defaulted here, where CasacoreTable is a complete type; the header only declares it.
JplEphemeris::~JplEphemeris() = default;

Expected<std::shared_ptr<const JplEphemeris>, std::string> JplEphemeris::Open(const std::string& folder) {
    std::error_code error;
    // With an error_code this does not throw, and a folder that cannot be examined counts as not
    // there.
    if (!std::filesystem::is_directory(folder, error)) {
        return "The JPL DE405 table \"" + folder + "\" is not there (Debian's casacore-data-jpl-de405 installs it).";
    }
    std::string problem;
    auto table = CasacoreTable::Open(folder, problem);
    if (!table) return Refusal(folder, problem);
    const JplTableHeader& header = table->Header();
    // A missing keyword gives NaN, which is unequal to every number and fails every less-than
    // test, so the checks below refuse it without a case of its own.
    const auto number = [&](const char* name) {
        const auto found = header.numbers.find(name);
        return found == header.numbers.end() ? std::nan("") : found->second;
    };

    if (number("DENUM") != 405.0 || header.type.find("DE405") == std::string::npos) {
        return Refusal(folder, "it is not JPL's DE405 (its keywords DENUM and VS_TYPE say otherwise)");
    }
    // Comparing both ranges to their ends also refuses a layout that is empty or of another
    // length.
    if (!std::equal(header.layout.begin(), header.layout.end(), De405Layout.begin(), De405Layout.end())) {
        return Refusal(folder, "its record layout (the keyword \"Description\" of column \"x\") is not DE405's");
    }
    const std::vector<double>& start = header.startMjd;
    if (start.empty()) return Refusal(folder, "it has no rows");
    if (header.coefficientCount != De405Coefficients) {
        return Refusal(folder, "a row holds " + std::to_string(header.coefficientCount) +
                                   " coefficients, not DE405's " + std::to_string(De405Coefficients));
    }
    // RowOf finds a row by division alone, so one gap or repeated row would make it read
    // coefficients of other dates.
    for (std::size_t k = 1; k < start.size(); ++k) {
        if (start[k] != start[0] + RecordDays * static_cast<double>(k)) {
            return Refusal(folder, "its rows do not follow each other every 32 days (row " + std::to_string(k) + ")");
        }
    }
    const double ratio = number("EMRAT");
    // The tests are written as "not less than the tolerance" so that NaN is refused as well.
    if (!(std::fabs(ratio - 81.30056) < 1e-6) || !(std::fabs(number("AU") - De405Au) < 1e-3) ||
        number("CLIGHT") != SpeedOfLightKmPerSecond) {
        return Refusal(folder, "its constants EMRAT, AU and CLIGHT are not DE405's");
    }

    std::shared_ptr<JplEphemeris> ephemeris(new JplEphemeris());
    ephemeris->folder_ = folder;
    // Moving the pointer leaves the table where it is, so the references header and start stay
    // valid below.
    ephemeris->table_ = std::move(table);
    ephemeris->firstTdb_ = start.front() - MjdOfDayZero;
    ephemeris->endTdb_ = start.back() + RecordDays - MjdOfDayZero;
    ephemeris->earthMoonMassRatio_ = ratio;
    ephemeris->auKm_ = number("AU");
    // Atomics can be neither copied nor moved, so the vector is made at its full size at once and
    // never grows. All pointers start as null, meaning not read yet.
    ephemeris->rows_ = std::vector<std::atomic<const double*>>(start.size());
    ephemeris->storage_.resize(start.size());

    // From here the object is complete enough to evaluate: LoadRow needs auKm_, rows_ and
    // storage_, and RowOf needs the two limits.
    if (!ephemeris->Covers(WorkedTdb)) return Refusal(folder, "it does not reach 2000-01-01");
    const auto moon = ephemeris->MoonAt(WorkedTdb);
    const auto earth = ephemeris->EarthAt(WorkedTdb);
    const auto sun = ephemeris->SunAt(WorkedTdb);
    if (!moon || !earth || !sun) return Refusal(folder, "its row of 2000-01-01 cannot be read or fails its checks");
    std::array<double, 3> moonMiss{};
    std::array<double, 3> sunMiss{};
    for (std::size_t i = 0; i < 3; ++i) {
        moonMiss[i] = moon->positionKm[i] - WorkedMoonKm[i];
        // Both places are about the solar system's barycentre, so their difference is the Sun seen
        // from the Earth. EarthAt takes off the Moon's share, so this tries the mass ratio too.
        sunMiss[i] = sun->positionKm[i] - earth->positionKm[i] - WorkedSunKm[i];
    }
    if (!(Length(moonMiss) < 0.001) || !(Length(sunMiss) < 1.0)) {
        return Refusal(folder, "it does not give DE405's Moon and Sun of 2000-01-01 12:00 TDB");
    }
    return std::shared_ptr<const JplEphemeris>(std::move(ephemeris));
}

// A row that failed its checks counts as well, since its pointer is not null. After a successful
// Open the count is at least 1, from the worked moment.
std::size_t JplEphemeris::RowsRead() const {
    std::size_t count = 0;
    for (const auto& row : rows_) {
        if (row.load(std::memory_order_acquire) != nullptr) ++count;
    }
    return count;
}

const double* JplEphemeris::RowOf(double tdb, double& dayInRow) const {
    // NaN fails both comparisons in Covers, so it ends here and never reaches the conversion to an
    // index.
    if (!Covers(tdb)) return nullptr;
    // In days since 1899-12-30, whose row starts are whole numbers: the day within the
    // row comes out exact.
    const double index = std::min(std::floor((tdb - firstTdb_) / RecordDays), static_cast<double>(rows_.size() - 1));
    // With a first day of 1959-12-10, which is day 21894, the worked moment 36526.5 lies 14632.5
    // days in: row 457, which starts at 14624, and day 8.5 within it. The minimum above keeps a
    // quotient rounded up near the table's end inside the last row.
    const auto row = static_cast<std::size_t>(index);
    dayInRow = tdb - (firstTdb_ + RecordDays * index);
    // Acquire pairs with the release in LoadRow, so a thread that sees the pointer also sees the
    // coefficients behind it.
    const double* coefficients = rows_[row].load(std::memory_order_acquire);
    if (!coefficients) coefficients = LoadRow(row);
    return coefficients == FailedRow ? nullptr : coefficients;
}

const double* JplEphemeris::LoadRow(std::size_t row) const {
    const std::lock_guard<std::mutex> lock(readLock_);
    // Another thread may have finished this row while this one waited for the lock. A failed row
    // is returned here too, as its marker is not null.
    if (const double* loaded = rows_[row].load(std::memory_order_acquire)) return loaded;
    std::vector<double> values;
    std::string problem;
    bool good = table_->ReadRow(row, values, problem) && values.size() == De405Coefficients &&
                std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    if (good) {
        auto copy = std::make_unique<double[]>(values.size());
        std::copy(values.begin(), values.end(), copy.get());
        // Plausible places at the row's first day: the series' value at -1 is the
        // alternating sum of the coefficients.
        const auto startOf = [&](std::size_t item) {
            const ItemLayout layout = LayoutOf(item);
            std::array<double, 3> p{};
            for (std::size_t c = 0; c < 3; ++c) {
                double sign = 1.0;
                for (std::size_t k = 0; k < layout.terms; ++k) {
                    // No offset for a piece is added, because an item's first piece begins with
                    // the row and x = -1 is its start.
                    p[c] += sign * copy[layout.first + c * layout.terms + k];
                    sign = -sign;
                }
            }
            return p;
        };
        const std::array<double, 3> moon = startOf(Moon);
        const std::array<double, 3> barycentre = startOf(EarthMoonBarycentre);
        const std::array<double, 3> sun = startOf(Sun);
        const double moonKm = Length(moon);
        // The difference of two barycentric places is the barycentre's distance from the Sun in
        // km, divided by the table's own astronomical unit.
        const double sunAu = Length({barycentre[0] - sun[0], barycentre[1] - sun[1], barycentre[2] - sun[2]}) / auKm_;
        good = moonKm > 350000.0 && moonKm < 410000.0 && sunAu > 0.97 && sunAu < 1.03;
        if (good) {
            // Ownership is stored first and the pointer published after it, so readers without the
            // lock only see finished rows. The array has its own allocation, and its address does
            // not change when the owner moves.
            storage_[row] = std::move(copy);
            rows_[row].store(storage_[row].get(), std::memory_order_release);
            return storage_[row].get();
        }
    }
    // Any failure, of reading, size, finiteness or plausibility, ends here and is lasting. The
    // reason in problem is dropped, and callers get only an empty result.
    rows_[row].store(FailedRow, std::memory_order_release);
    return FailedRow;
}

// Both value and ratePerSecond must have room for the given number of components, and neither is
// touched when the row is not available.
bool JplEphemeris::Evaluate(std::size_t item, std::size_t components, double tdb, double* value,
                            double* ratePerSecond) const {
    double day = 0.0;
    const double* row = RowOf(tdb, day);
    if (!row) return false;
    const ItemLayout layout = LayoutOf(item);
    const double pieceDays = RecordDays / static_cast<double>(layout.pieces);
    // The item's piece, and then x from -1 at its start to 1 at its end. For the Moon at day 8.5
    // the pieces last 4 days, so it is piece 2, which starts at day 8, and x = 2 x 0.5 / 4 - 1 =
    // -0.75.
    const double piece = std::min(std::floor(day / pieceDays), static_cast<double>(layout.pieces - 1));
    const double x = 2.0 * (day - piece * pieceDays) / pieceDays - 1.0;
    // The Chebyshev polynomials and their derivatives at x.
    std::array<double, MostTerms> t{};
    std::array<double, MostTerms> dt{};
    t[0] = 1.0;
    t[1] = x;
    dt[1] = 1.0;
    // Each polynomial comes from the two before it, and its derivative from the same rule
    // differentiated. At x = -0.75 the third ones are 2 x 0.5625 - 1 = 0.125 and -1.5 - 1.5 = -3.
    for (std::size_t k = 2; k < layout.terms; ++k) {
        t[k] = 2.0 * x * t[k - 1] - t[k - 2];
        dt[k] = 2.0 * t[k - 1] + 2.0 * x * dt[k - 1] - dt[k - 2];
    }
    // A piece holds all terms of its first component, then of the next, before the following piece
    // begins. For the Moon's piece 2 that is 438 + 2 x 3 x 13 = 516.
    const double* coefficients = row + layout.first + static_cast<std::size_t>(piece) * components * layout.terms;
    const double perSecond = 2.0 / (pieceDays * SecondsPerDay);  // d x / d t
    for (std::size_t c = 0; c < components; ++c) {
        const double* a = coefficients + c * layout.terms;
        double sum = 0.0;
        double rate = 0.0;
        // Summed from the highest term down, so that the usually small ones are added first and
        // lose less to rounding. The test comes before the decrement because k is unsigned.
        for (std::size_t k = layout.terms; k-- > 0;) {
            sum += a[k] * t[k];
            rate += a[k] * dt[k];
        }
        value[c] = sum;
        ratePerSecond[c] = rate * perSecond;
    }
    return true;
}

std::optional<BodyState> JplEphemeris::MoonAt(double tdb) const {
    BodyState moon;
    if (!Evaluate(Moon, 3, tdb, moon.positionKm.data(), moon.velocityKmps.data())) return std::nullopt;
    return moon;
}

std::optional<BodyState> JplEphemeris::EarthAt(double tdb) const {
    BodyState barycentre;
    BodyState moon;
    if (!Evaluate(EarthMoonBarycentre, 3, tdb, barycentre.positionKm.data(), barycentre.velocityKmps.data()) ||
        !Evaluate(Moon, 3, tdb, moon.positionKm.data(), moon.velocityKmps.data())) {
        return std::nullopt;
    }
    // The Moon's series is about the Earth, and the barycentre lies this fraction of the way to
    // the Moon. With a ratio of 81.30056 it is about 0.01215, or some 4860 km for a Moon 400000 km
    // away.
    const double share = 1.0 / (1.0 + earthMoonMassRatio_);
    BodyState earth;
    for (std::size_t i = 0; i < 3; ++i) {
        earth.positionKm[i] = barycentre.positionKm[i] - share * moon.positionKm[i];
        earth.velocityKmps[i] = barycentre.velocityKmps[i] - share * moon.velocityKmps[i];
    }
    return earth;
}

std::optional<BodyState> JplEphemeris::SunAt(double tdb) const {
    BodyState sun;
    if (!Evaluate(Sun, 3, tdb, sun.positionKm.data(), sun.velocityKmps.data())) return std::nullopt;
    return sun;
}

// The angles are returned as the series gives them, not folded into one turn. Evaluate's rates are
// already per second, so they need no conversion.
std::optional<LunarLibration> JplEphemeris::LibrationAt(double tdb) const {
    LunarLibration libration;
    if (!Evaluate(Librations, 3, tdb, libration.anglesRad.data(), libration.ratesRadPerSecond.data())) {
        return std::nullopt;
    }
    return libration;
}

}  // namespace velnori
