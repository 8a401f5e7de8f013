/*
 * Reads a daily series of Earth orientation values (UT1 - UTC and the pole's x and y) from either
 * of two text layouts and interpolates it at a UTC moment. FileIn picks a file in a folder, Load
 * reads it whole and hands its bytes and bare name to Read, and Read checks them line by line,
 * giving either a series or one error text. A series that Read returns holds at least one day, its
 * whole-numbered MJDs strictly rising. At rests on both rules: it searches the days by bisection
 * and takes the first and last without a test.
 */
#include "EarthOrientation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "Calendar.h"
#include "FileAccess.h"

namespace velnori {
namespace {

constexpr double MjdOfDayZero = 15018.0;  // MJD of 1899-12-30
// One arcsecond is about 4.848e-6 radians. The days are kept in arcseconds as the file gives them,
// and only At converts.
constexpr double RadiansPerArcsec = std::numbers::pi / (180.0 * 3600.0);
constexpr double LargestUt1MinusUtc = 10.0;  // s
constexpr double LargestPole = 2.0;          // arcsec
constexpr std::size_t LargestFile = 64u << 20;

// A number of a text, the whole text but for blanks about it; none for a blank field.
std::optional<double> NumberIn(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    // None rather than 0, so that Read can tell a value not given from a measured zero.
    if (text.empty()) return std::nullopt;
    // std::from_chars takes a minus sign but no plus.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be used up, so "12a" is refused. std::from_chars also reads "inf" and
    // "nan", which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The field of columns `first` to `last` (counted from 1, as the IERS's readme counts them).
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
    // A line that stops before the field gives an empty view, which NumberIn reads as blank, so
    // lines with their trailing blanks cut off still work. Columns 8 to 15 of a 12-character line
    // give characters 8 to 12.
    if (line.size() < first) return {};
    return line.substr(first - 1, std::min(last, line.size()) - (first - 1));
}

// The words are views into the line and hold only as long as its text does. A carriage return
// counts as a blank, so a line holding nothing else has no words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The MJD of a calendar date, or none for a date that does not exist.
std::optional<double> MjdOfDate(double year, double month, double day) {
    // A fraction would be lost in the casts below, and day 1.5 would pass as day 1.
    if (year != std::floor(year) || month != std::floor(month) || day != std::floor(day)) return std::nullopt;
    const auto y = static_cast<std::int64_t>(year);
    const int m = static_cast<int>(month);
    const int d = static_cast<int>(day);
    if (!IsCalendarDate(y, m, d)) return std::nullopt;
    return static_cast<double>(DayNumber(y, m, d)) + MjdOfDayZero;
}

std::string AtLine(const std::string& name, std::size_t line, const std::string& what) {
    return "The Earth orientation file " + name + ", line " + std::to_string(line) + ": " + what + ".";
}

bool IsFinalsName(const std::string& name) {
    const std::string file = std::filesystem::path(name).filename().string();
    return file.rfind("finals", 0) == 0;
}

}  // namespace

// The two finals names come first, in this order, then files whose name begins with "eopc04". The
// calls take an error code, so a folder that cannot be opened gives none instead of an exception.
std::optional<std::string> EarthOrientation::FileIn(const std::string& folder) {
    std::error_code error;
    for (const char* name : {"finals2000A.all", "finals.all"}) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        if (std::filesystem::is_regular_file(path, error)) return path.string();
    }
    std::vector<std::string> series;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string file = entry->path().filename().string();
        if (file.rfind("eopc04", 0) == 0 && entry->is_regular_file(error)) series.push_back(entry->path().string());
    }
    if (series.empty()) return std::nullopt;
    // Directory order is unspecified; the smallest path makes the choice the same on each run.
    return *std::min_element(series.begin(), series.end());
}

Expected<EarthOrientation, std::string> EarthOrientation::Read(std::string_view text, const std::string& name) {
    EarthOrientation series;
    series.name_ = name;
    // The name alone decides the layout, so a finals file under another name is read as words, not
    // columns.
    const bool finals = IsFinalsName(name);
    std::size_t lineNumber = 0;
    bool ended = false;  // finals: a day without UT1 - UTC came
    while (!text.empty()) {
        const std::size_t cut = text.find('\n');
        const std::string_view line = text.substr(0, cut);
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
        ++lineNumber;
        // Blank lines are passed over but counted, so that the line numbers in errors match the
        // file.
        if (Words(line).empty()) continue;

        EarthOrientationDay day;
        std::optional<double> mjdOfDate;
        if (finals) {
            // Two-digit years: 19xx up to MJD 51543, 20xx from 51544.
            const auto mjd = NumberIn(Columns(line, 8, 15));
            const auto year = NumberIn(Columns(line, 1, 2));
            const auto month = NumberIn(Columns(line, 3, 4));
            const auto dayOfMonth = NumberIn(Columns(line, 5, 6));
            if (!mjd || !year || !month || !dayOfMonth) {
                return AtLine(name, lineNumber, "no date and MJD in columns 1 to 15");
            }
            mjdOfDate = MjdOfDate(*year + (*mjd <= 51543.0 ? 1900.0 : 2000.0), *month, *dayOfMonth);
            day.mjd = *mjd;
            auto ut1 = NumberIn(Columns(line, 155, 165));
            auto x = NumberIn(Columns(line, 135, 144));
            auto y = NumberIn(Columns(line, 145, 154));
            // The three values come from one set of columns: if one is missing in the first set,
            // all three are taken again from the second, never mixed.
            if (!ut1 || !x || !y) {
                ut1 = NumberIn(Columns(line, 59, 68));
                x = NumberIn(Columns(line, 19, 27));
                y = NumberIn(Columns(line, 38, 46));
            }
            if (!ut1) {
                ended = true;
                continue;
            }
            // Days without UT1-UTC may stand only at the end of the file; one in the middle is an
            // error as soon as a later day has a value.
            if (ended) return AtLine(name, lineNumber, "a day with UT1-UTC after days without");
            if (!x || !y) return AtLine(name, lineNumber, "UT1-UTC without the pole's x and y");
            day.ut1MinusUtcSeconds = *ut1;
            day.poleXArcsec = *x;
            day.poleYArcsec = *y;
        } else {
            const std::vector<std::string_view> words = Words(line);
            const auto year = NumberIn(words[0]);
            // Such a line is skipped before the first day of data and refused after it. The seven
            // words required make the reads up to words[6] below valid.
            if (line.front() == '#' || !year || words.size() < 7) {
                if (series.days_.empty()) continue;  // the header
                return AtLine(name, lineNumber, "not a line of data (YR MM DD [HH] MJD x y UT1-UTC ...)");
            }
            const auto month = NumberIn(words[1]);
            const auto dayOfMonth = NumberIn(words[2]);
            if (!month || !dayOfMonth) return AtLine(name, lineNumber, "no date in its first three fields");
            mjdOfDate = MjdOfDate(*year, *month, *dayOfMonth);
            // 20 C04 has the hour before the MJD, 14 C04 none.
            const auto fourth = NumberIn(words[3]);
            const auto fifth = NumberIn(words[4]);
            // With an hour, "2024 6 1 0 60462 ..." has the date's own MJD fifth, so the numbers
            // start at index 4, and the eight words asked for cover index 7. Without one, "2024 6
            // 1 60462 ..." starts at 3. An hour of 12 fails the test, is taken for the MJD and is
            // refused below as disagreeing with the date.
            const bool withHour =
                words.size() >= 8 && fourth && *fourth == 0.0 && fifth && mjdOfDate && *fifth == *mjdOfDate;
            const std::size_t first = withHour ? 4 : 3;
            const auto mjd = NumberIn(words[first]);
            const auto x = NumberIn(words[first + 1]);
            const auto y = NumberIn(words[first + 2]);
            const auto ut1 = NumberIn(words[first + 3]);
            if (!mjd || !x || !y || !ut1) return AtLine(name, lineNumber, "a number that cannot be read");
            // The file has x and y before UT1-UTC; the struct takes UT1-UTC first.
            day = {*mjd, *ut1, *x, *y};
        }
        // The date gives a whole MJD, so this exact comparison also refuses an MJD with a
        // fraction.
        if (!mjdOfDate || *mjdOfDate != day.mjd) {
            char mjd[32];
            std::snprintf(mjd, sizeof mjd, "%.2f", day.mjd);
            return AtLine(name, lineNumber, std::string("its date and its MJD ") + mjd + " disagree");
        }
        if (!(std::fabs(day.ut1MinusUtcSeconds) <= LargestUt1MinusUtc)) {
            return AtLine(name, lineNumber, "UT1-UTC beyond 10 s");
        }
        if (!(std::fabs(day.poleXArcsec) <= LargestPole && std::fabs(day.poleYArcsec) <= LargestPole)) {
            return AtLine(name, lineNumber, "the pole beyond 2 arcsec");
        }
        // A repeated or earlier day would break the bisection in At. A gap is accepted here, and
        // At gives none inside it.
        if (!series.days_.empty() && !(day.mjd > series.days_.back().mjd)) {
            return AtLine(name, lineNumber, "its day does not follow the one before");
        }
        series.days_.push_back(day);
    }
    if (series.days_.empty()) return "The Earth orientation file " + name + " holds no day of data.";
    return series;
}

Expected<std::shared_ptr<const EarthOrientation>, std::string> EarthOrientation::Load(const std::string& path) {
    const FileBytes file = ReadWholeFile(path, LargestFile);
    if (!file.ok) return "The Earth orientation file " + path + " cannot be read: " + file.reason;
    // Read gets the name without its folder, so its errors show only that. It copies the numbers
    // out, so the series does not depend on the file's bytes afterwards.
    auto series = Read(file.bytes, std::filesystem::path(path).filename().string());
    if (!series) return series.error();
    return std::make_shared<const EarthOrientation>(std::move(*series));
}

std::optional<EarthOrientationAt> EarthOrientation::At(Moment utc) const {
    const double mjd = utc + MjdOfDayZero;
    // Written as a negation so that a moment that is NaN also gives none.
    if (!(mjd >= days_.front().mjd && mjd <= days_.back().mjd)) return std::nullopt;
    auto after = std::lower_bound(days_.begin(), days_.end(), mjd,
                                  [](const EarthOrientationDay& d, double m) { return d.mjd < m; });
    const auto toRadians = [](double arcsec) { return arcsec * RadiansPerArcsec; };
    // A moment exactly on a day takes that day's values as they stand. This answers the first day,
    // which has none before it, and days at the edge of a gap; past this point std::prev is valid.
    if (after->mjd == mjd) {
        return EarthOrientationAt{after->ut1MinusUtcSeconds, toRadians(after->poleXArcsec),
                                  toRadians(after->poleYArcsec)};
    }
    const auto before = std::prev(after);
    if (after->mjd - before->mjd != 1.0) return std::nullopt;
    const double f = mjd - before->mjd;
    // A leap second between the two days: UT1 - UTC steps by a whole second at the later
    // day's start, and UT1 itself runs on smoothly.
    double later = after->ut1MinusUtcSeconds;
    // From -0.40 s to 0.59 s the difference 0.99 rounds to a step of 1, so the later value becomes
    // -0.41 and noon gives -0.405, where plain interpolation would give 0.095. On ordinary days
    // the step is 0.
    const double step = std::round(later - before->ut1MinusUtcSeconds);
    later -= step;
    const auto between = [f](double a, double b) { return a + f * (b - a); };
    return EarthOrientationAt{between(before->ut1MinusUtcSeconds, later),
                              toRadians(between(before->poleXArcsec, after->poleXArcsec)),
                              toRadians(between(before->poleYArcsec, after->poleYArcsec))};
}

}  // namespace velnori
