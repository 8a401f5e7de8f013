#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Expected.h"
#include "Moment.h"

namespace velnori {

// The Earth's orientation at a UTC moment as an IERS file gives it.
struct EarthOrientationAt {
    double ut1MinusUtcSeconds = 0.0;  // s
    double poleXRad = 0.0;            // polar motion: the Celestial Intermediate Pole in the ITRS, radians
    double poleYRad = 0.0;
};

// One day of an IERS file, at 0h UTC.
struct EarthOrientationDay {
    double mjd = 0.0;                 // Modified Julian Date of the day, UTC
    double ut1MinusUtcSeconds = 0.0;  // s
    double poleXArcsec = 0.0;         // arcsec
    double poleYArcsec = 0.0;
};

// UT1 - UTC and polar motion day by day from one of the IERS's files of Earth orientation
// parameters, as the IERS publishes them:
// - finals2000A.all or finals.all of the Rapid Service/Prediction Centre (readme.finals2000A:
//   fixed columns; the MJD in columns 8-15, Bulletin A's PM-x, PM-y and UT1-UTC in
//   19-27, 38-46 and 59-68, Bulletin B's in 135-144, 145-154 and 155-165, which are taken
//   where they are given; predictions are taken as given, and a day without UT1-UTC
//   (the file's last lines) ends the series);
// - an EOP C04 series (eopc04...: the 14 C04 columns YR MM DD MJD x y UT1-UTC ..., or
//   the 20 C04 ones YR MM DD HH MJD x y UT1-UTC ..., blank-separated, after a header).
class EarthOrientation {
public:
    // The file of a folder, if any: finals2000A.all, else finals.all, else the first name
    // (in byte order) that begins with "eopc04".
    static std::optional<std::string> FileIn(const std::string& folder);

    // The series of a file's text; `name` is how the file is named (its file name).
    // Refused, naming the file and the line: a line of data whose date and MJD disagree, a
    // number that cannot be read, UT1 - UTC beyond 10 s or the pole beyond 2", days not in
    // order; and a file without one day of data.
    static Expected<EarthOrientation, std::string> Read(std::string_view text, const std::string& name);
    // The file at `path` read (up to 64 MiB) and Read, or the reason it could not be.
    static Expected<std::shared_ptr<const EarthOrientation>, std::string> Load(const std::string& path);

    const std::string& Name() const { return name_; }
    const std::vector<EarthOrientationDay>& Days() const { return days_; }

    // The values at a UTC moment (days since 1899-12-30), from the first day's 0h to the
    // last day's: interpolated linearly between the two days about it, UT1 - UTC across a
    // leap second with its step of one second kept at the day's start. None outside the
    // days, and between two days the file does not have one after the other.
    std::optional<EarthOrientationAt> At(Moment utc) const;

private:
    std::string name_;
    std::vector<EarthOrientationDay> days_;
};

}  // namespace velnori
