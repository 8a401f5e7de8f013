#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Expected.h"

namespace velnori {

class CasacoreTable;

// A body at one moment: km and km/s in the axes of the ICRF, to which DE405 is aligned.
struct BodyState {
    std::array<double, 3> positionKm{};
    std::array<double, 3> velocityKmps{};
};

// The Moon's orientation as DE405 integrates it: the Euler angles (z, then x, then z) that
// turn the ICRF's axes into those of the Moon's mantle (its principal axes), and their rates.
struct LunarLibration {
    std::array<double, 3> anglesRad{};          // phi, theta, psi
    std::array<double, 3> ratesRadPerSecond{};  // their rates, of TDB
};

// JPL's planetary and lunar ephemeris DE405 (a work of the U.S. Government, in the public
// domain) as casacore keeps it in a table: one row of Chebyshev coefficients for every 32
// days of TDB, the Moon's geocentric place in eight pieces of 4 days, the Earth-Moon
// barycentre's and the Sun's barycentric places in two of 16 days, the librations in four
// of 8. Debian's casacore-data-jpl-de405 installs the table for 1959-12-10 to 2060-01-30.
//
// Opening reads the table's keywords, layout and dates (about 2 ms) and checks them; a
// row's coefficients (8 KB) are read the first time a moment needs them, checked, and kept
// (all rows: 9 MB). Safe to use from several threads at once. An evaluation costs well
// under a microsecond.
//
// Times are TDB as days since 1899-12-30 00:00 (Julian date = value + 2415018.5), which
// JPL's time argument (Teph) equals to far better than the model needs.
class JplEphemeris {
public:
    // How the program names the source.
    static constexpr std::string_view Name = "JPL DE405";
    // Where Debian's casacore-data-jpl-de405 puts the table.
    static constexpr std::string_view DebianTable = "/usr/share/casacore/data/ephemerides/DE405";

    // The table in `folder` (a casacore table: a folder holding table.dat), checked: it must
    // be DE405 (its keywords DENUM and VS_TYPE), have DE405's record layout, 1018
    // coefficients a row, rows 32 days apart without a gap, DE405's constants (EMRAT, AU,
    // CLIGHT), and give the Moon and the Sun of 2000-01-01 12:00 TDB where DE405 has them
    // (to 1 m and 1 km). Refused with a sentence naming the folder and what was wrong.
    static Expected<std::shared_ptr<const JplEphemeris>, std::string> Open(const std::string& folder);

    ~JplEphemeris();
    JplEphemeris(const JplEphemeris&) = delete;
    JplEphemeris& operator=(const JplEphemeris&) = delete;

    const std::string& Folder() const { return folder_; }

    // The moments covered: from the first row's first day up to, not including, the end
    // of the last row (TDB days since 1899-12-30).
    double FirstTdb() const { return firstTdb_; }
    double EndTdb() const { return endTdb_; }
    bool Covers(double tdb) const { return tdb >= firstTdb_ && tdb < endTdb_; }

    // The Moon about the Earth, the Earth about the solar system's barycentre (the
    // Earth-Moon barycentre less the Moon's share, 1 / (1 + EMRAT)), and the Sun about the
    // barycentre, at a TDB moment. None outside FirstTdb to EndTdb, or where the row of the
    // moment cannot be read or fails its checks (all coefficients finite, the Moon within
    // 350000 to 410000 km of the Earth and the Earth-Moon barycentre within 0.97 to 1.03 au
    // of the Sun at the row's first day); such a row is not read again.
    std::optional<BodyState> MoonAt(double tdb) const;
    std::optional<BodyState> EarthAt(double tdb) const;
    std::optional<BodyState> SunAt(double tdb) const;
    // The Moon's libration angles and rates at a TDB moment, none as above.
    std::optional<LunarLibration> LibrationAt(double tdb) const;

    // The table's constants: the Earth-Moon mass ratio, the astronomical unit (km).
    double EarthMoonMassRatio() const { return earthMoonMassRatio_; }
    double AuKm() const { return auKm_; }

    // The rows read so far, of RowCount().
    std::size_t RowsRead() const;
    std::size_t RowCount() const { return rows_.size(); }

private:
    JplEphemeris() = default;

    // The coefficients of the row that holds a TDB moment, and the moment's day within it;
    // nullptr outside the table or for a row that failed.
    const double* RowOf(double tdb, double& dayInRow) const;
    const double* LoadRow(std::size_t row) const;
    // One item of the record (its index in DE405's layout) with `components` components.
    bool Evaluate(std::size_t item, std::size_t components, double tdb, double* value, double* ratePerSecond) const;

    std::string folder_;
    std::unique_ptr<CasacoreTable> table_;
    double firstTdb_ = 0.0;
    double endTdb_ = 0.0;
    double earthMoonMassRatio_ = 0.0;
    double auKm_ = 0.0;
    mutable std::mutex readLock_;  // casacore's table and the storage of rows
    mutable std::vector<std::atomic<const double*>> rows_;
    mutable std::vector<std::unique_ptr<double[]>> storage_;
};

}  // namespace velnori
