/*
 * Turns a computed pass table into what a chart draws: curves over hours, shaded bands, axis ticks
 * and labels. BuildChartData comes first and fixes the origin, the midnight before the earliest
 * row; the x values here are hours from it, and the label, band and curve functions convert with
 * the same origin. Extra curves go through CurvePoints and CurvePieces, and the pieces then go to
 * CurveTicks for their axis. Rows keep the table's order, which may run backward in time, so code
 * here looks for the least and greatest times instead of taking the first and last row.
 */
#include "ChartData.h"

#include <algorithm>
#include <cmath>

#include "DatePattern.h"
#include "NumberPattern.h"

namespace velnori {
namespace {

std::string DurationText(Moment from, Moment to) {
    // Rounding to whole minutes comes before the split into hours, so 59.6 minutes give "1 h" and
    // not "60 min". 135 minutes give "2 h 15 min".
    const long minutes = std::lround((to - from) * MinutesPerDay);
    const long h = minutes / 60;
    const long m = minutes % 60;
    if (h == 0) return std::to_string(m) + " min";
    if (m == 0) return std::to_string(h) + " h";
    return std::to_string(h) + " h " + std::to_string(m) + " min";
}

ChartBand MakeBand(const ChartData& c, int first, int last) {
    ChartBand b;
    b.firstRow = first;
    b.lastRow = last;
    // In a table that runs backward the first row is the later one, so the times are ordered here
    // while firstRow and lastRow keep table order. A band of a single row has no width and reads
    // "0 min".
    b.startLocal = std::min(c.local[static_cast<std::size_t>(first)], c.local[static_cast<std::size_t>(last)]);
    b.endLocal = std::max(c.local[static_cast<std::size_t>(first)], c.local[static_cast<std::size_t>(last)]);
    b.x0 = (b.startLocal - c.origin) * HoursPerDay;
    b.x1 = (b.endLocal - c.origin) * HoursPerDay;
    b.text = FormatMoment(b.startLocal, "mmdd hh:nn") + " - " + FormatMoment(b.endLocal, "mmdd hh:nn") + " local, " +
             DurationText(b.startLocal, b.endLocal);
    return b;
}

// The runs of consecutive rows that `in` takes, in time order.
template <class Predicate>
std::vector<ChartBand> Runs(const ChartData& c, std::size_t n, Predicate in) {
    std::vector<ChartBand> runs;
    for (std::size_t i = 0; i < n;) {
        if (!in(i)) {
            ++i;
            continue;
        }
        // j moves to the last row of the run, and the search resumes behind it. If rows 1, 2 and 4
        // of five qualify, the runs are 1 to 2 and 4 to 4.
        std::size_t j = i;
        while (j + 1 < n && in(j + 1)) ++j;
        runs.push_back(MakeBand(c, static_cast<int>(i), static_cast<int>(j)));
        i = j + 1;
    }
    // A backward table yields its latest run first, so the runs are put in time order here.
    std::sort(runs.begin(), runs.end(),
              [](const ChartBand& a, const ChartBand& b) { return a.startLocal < b.startLocal; });
    return runs;
}

}  // namespace

ChartData BuildChartData(const PassTable& table, double minimum1Deg, double minimum2Deg) {
    ChartData c;
    c.minimum1 = minimum1Deg;
    c.minimum2 = minimum2Deg;
    const std::size_t n = table.rows.size();
    // An empty table leaves every list empty, which the functions below test for. It must return
    // here, as the earliest row is dereferenced further down.
    if (n == 0) return c;
    // Each row at the second it shows, which drops what the repeated additions of the
    // step leave over.
    for (const PassRow& row : table.rows) {
        c.local.push_back(std::round(row.local * SecondsPerDay) / SecondsPerDay);
    }
    const auto [lo, hi] = std::minmax_element(c.local.begin(), c.local.end());
    // The whole part of a moment is its midnight, so the earliest row lies from 0 up to 24 hours.
    c.origin = std::floor(*lo);
    for (std::size_t i = 0; i < n; ++i) {
        const PassRow& row = table.rows[i];
        c.x.push_back((c.local[i] - c.origin) * HoursPerDay);
        c.utc.push_back(row.utc);
        c.moon1.push_back(row.values.moon1ElevationDeg);
        c.moon2.push_back(row.values.moon2ElevationDeg);
        c.sun.push_back(row.values.sunElevationDeg);
        c.moon1Azimuth.push_back(row.values.moon1AzimuthDeg);
        c.moon2Azimuth.push_back(row.values.moon2AzimuthDeg);
        c.sunAzimuth.push_back(row.values.sunAzimuthDeg);
    }
    c.xMin = (*lo - c.origin) * HoursPerDay;
    c.xMax = (*hi - c.origin) * HoursPerDay;
    // Taken from the first two rows, without sign since the table may run backward; a single row
    // has no step.
    c.stepHours = n > 1 ? std::fabs(c.x[1] - c.x[0]) : 0.0;
    // The origin's own midnight, at 0, is not listed. The small margin keeps a midnight that falls
    // on the last row.
    for (double midnight = 24.0; midnight <= c.xMax + 1e-9; midnight += 24.0) c.midnights.push_back(midnight);

    // Runs reads c.local and c.origin through MakeBand, so both must be filled by now. These bands
    // follow the table's own marks; limitBands follow the two minimums, and a Moon exactly at its
    // minimum counts.
    c.bands = Runs(c, n, [&](std::size_t i) { return table.rows[i].marked; });
    c.limitBands = Runs(c, n, [&](std::size_t i) { return c.moon1[i] >= minimum1Deg && c.moon2[i] >= minimum2Deg; });
    return c;
}

// Splits a curve whose values wrap around, so that no line is drawn across the whole chart where
// it jumps from one end to the other. It needs high above low; CurvePieces checks that before
// calling.
std::vector<ChartPiece> WrappedPieces(const std::vector<double>& x, const std::vector<double>& y, double low,
                                      double high) {
    std::vector<ChartPiece> pieces;
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0) return pieces;
    const double period = high - low;
    pieces.emplace_back();
    pieces.back().x.push_back(x[0]);
    pieces.back().y.push_back(y[0]);
    for (std::size_t i = 1; i < n; ++i) {
        const double from = y[i - 1];
        const double to = y[i];
        // A jump of more than half the period is taken as a wrap, since the way round is then
        // shorter. Points must be close enough together that real motion stays below that; exactly
        // half is drawn as it is.
        if (std::fabs(to - from) > period / 2) {
            // Up past the high end when the value grows, down past the low end when it shrinks.
            const bool up = to < from;
            const double unwrapped = up ? to + period : to - period;
            const double edge = up ? high : low;
            // The crossing is found on the straight line to the unwrapped value. From 350 at x = 1
            // to 10 at x = 2 the target is 370, so the edge 360 is met halfway, at 1.5. One piece
            // ends at (1.5, 360) and the next starts at (1.5, 0).
            const double xAt = x[i - 1] + (edge - from) / (unwrapped - from) * (x[i] - x[i - 1]);
            pieces.back().x.push_back(xAt);
            pieces.back().y.push_back(edge);
            pieces.emplace_back();
            pieces.back().x.push_back(xAt);
            pieces.back().y.push_back(up ? low : high);
        }
        pieces.back().x.push_back(x[i]);
        pieces.back().y.push_back(to);
    }
    return pieces;
}

std::vector<ChartPiece> AzimuthPieces(const std::vector<double>& x, const std::vector<double>& azimuthDeg) {
    return WrappedPieces(x, azimuthDeg, 0.0, 360.0);
}

Expected<ChartPiece, std::string> CurvePoints(const ChartData& chart, const ChartCurve& curve) {
    if (curve.name.empty()) return std::string("A curve for the chart has no name.");
    if (curve.utc.size() != curve.values.size()) {
        return "The curve \"" + curve.name + "\" has " + std::to_string(curve.utc.size()) + " moments but " +
               std::to_string(curve.values.size()) + " values; it needs one value per moment.";
    }
    ChartPiece piece;
    for (std::size_t i = 0; i < curve.utc.size(); ++i) {
        if (!std::isfinite(curve.utc[i])) {
            return "The curve \"" + curve.name + "\" has a moment that is not a number (point " +
                   std::to_string(i + 1) + ").";
        }
        // A value that is not finite is skipped without breaking the curve, so its neighbours are
        // joined. A moment that is not finite is an error instead, as it has no place on the axis.
        if (!std::isfinite(curve.values[i])) continue;
        // Local time by the offset of the row nearest in time (rows are in table order,
        // which may run backward).
        double offset = 0.0;
        double nearest = INFINITY;
        // On a tie the earlier row in the table wins. Without rows the offset stays 0 and the
        // moment is used as UTC. The offset is UTC minus local, so nine hours ahead is -0.375 and
        // subtracting it adds the nine hours.
        for (std::size_t r = 0; r < chart.utc.size(); ++r) {
            if (std::fabs(chart.utc[r] - curve.utc[i]) < nearest) {
                nearest = std::fabs(chart.utc[r] - curve.utc[i]);
                offset = chart.utc[r] - chart.local[r];
            }
        }
        piece.x.push_back((curve.utc[i] - offset - chart.origin) * HoursPerDay);
        piece.y.push_back(curve.values[i]);
    }
    return piece;
}

Expected<std::vector<ChartPiece>, std::string> CurvePieces(const ChartData& chart, const ChartCurve& curve) {
    auto points = CurvePoints(chart, curve);
    if (!points) return points.error();
    // Written as a negated comparison so that a limit that is NaN also means no wrapping. The
    // single piece may be empty when all values were skipped.
    if (!(curve.wrapHigh > curve.wrapLow)) return std::vector<ChartPiece>{std::move(*points)};
    return WrappedPieces(points->x, points->y, curve.wrapLow, curve.wrapHigh);
}

namespace {

// A tick's label to the decimals, a zero never written "-0" or "-0.0".
std::string TickLabel(double value, int decimals) {
    std::string label = FormatFixed(value, decimals);
    // Only a label made up of nothing but signs, zeros and points loses its minus: "-0.0" becomes
    // "0.0", while "-0.5" stays.
    if (label.find_first_not_of("-0.") == std::string::npos && label[0] == '-') label.erase(0, 1);
    return label;
}

}  // namespace

ChartTicks NiceTicks(double low, double high, int most) {
    // A range with zero inside needs at least three ticks, one on each side and zero itself, so a
    // smaller limit could not be met by any step.
    most = std::max(most, 3);
    if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0.0;
    if (low > high) std::swap(low, high);
    if (high - low < 1e-9 * std::max(1.0, std::fabs(high))) {
        // No width: one unit around the value, or a tenth of it when it is large.
        const double half = std::max(1.0, std::fabs(high) * 0.1);
        low -= half;
        high += half;
    }
    // The least round step that covers the range in at most `most` ticks.
    const double rough = (high - low) / (most - 1);
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    ChartTicks t;
    long long first = 0;
    long long last = 0;
    // For 3 to 47 in 7 ticks the rough step is 7.3 and the power 1. Steps 1, 2, 2.5 and 5 need 45,
    // 24, 19 and 11 ticks, so the power becomes 10, and step 10 fits with 6 ticks, 0 to 50.
    for (int tries = 0; tries < 4; ++tries, power *= 10.0) {
        bool found = false;
        for (double mantissa : {1.0, 2.0, 2.5, 5.0}) {
            t.step = mantissa * power;
            // The small margins keep a limit that already lies on a tick from gaining another step
            // through rounding error.
            first = static_cast<long long>(std::floor(low / t.step + 1e-9));
            last = static_cast<long long>(std::ceil(high / t.step - 1e-9));
            if (last - first + 1 <= most) {
                found = true;
                break;
            }
        }
        // Leaving here skips the multiplication by 10, so power is still the one that made the
        // step, which the decimals below rely on.
        if (found) break;
    }
    // Decimals: as many as the step has after the point (2.5 times a power of ten has one
    // more than its power).
    const bool quarter = std::fabs(t.step / power - 2.5) < 1e-9;
    int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(power) + 1e-9)));
    // Step 0.25 has power 0.1 and gets two decimals, 2.5 gets one, and 25 needs none.
    if (quarter && power < 10.0) decimals += 1;
    t.min = static_cast<double>(first) * t.step;
    t.max = static_cast<double>(last) * t.step;
    for (long long k = first; k <= last; ++k) {
        // Multiplied afresh for each tick, so rounding errors do not add up along the axis.
        const double value = static_cast<double>(k) * t.step;
        t.values.push_back(value);
        t.labels.push_back(TickLabel(value, decimals));
    }
    return t;
}

ChartTicks EvenTicks(double low, double high, int count) {
    count = std::max(count, 2);
    if (!std::isfinite(low) || !std::isfinite(high) || !(high > low)) {
        low = 0.0;
        high = 1.0;
    }
    ChartTicks t;
    t.min = low;
    t.max = high;
    t.step = (high - low) / (count - 1);
    std::vector<double> values;
    // The last tick is high itself, not a computed sum, so the axis ends exactly on its limit.
    for (int k = 0; k < count; ++k) values.push_back(k + 1 == count ? high : low + k * t.step);
    int decimals = 0;
    // Tells whether the labels at d decimals read back as their values. The search stops at three
    // decimals, so sixths such as 0.1667 are shown rounded.
    auto exact = [&values](int d) {
        for (double v : values) {
            if (std::fabs(std::stod(FormatFixed(v, d)) - v) > 1e-9 * std::max(1.0, std::fabs(v))) return false;
        }
        return true;
    };
    while (decimals < 3 && !exact(decimals)) ++decimals;
    for (double v : values) {
        t.values.push_back(v);
        t.labels.push_back(TickLabel(v, decimals));
    }
    return t;
}

ChartTicks CurveTicks(const ChartCurve& curve, const std::vector<ChartPiece>& pieces) {
    // A wrapping curve shows its full range whatever its values are: 0 to 360 gives ticks every
    // 60.
    if (curve.wrapHigh > curve.wrapLow) return EvenTicks(curve.wrapLow, curve.wrapHigh, 7);
    double low = INFINITY;
    double high = -INFINITY;
    for (const ChartPiece& piece : pieces) {
        for (double y : piece.y) {
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    // Without a point low is still above high, and the axis falls back to 0 to 1.
    return low <= high ? NiceTicks(low, high, 7) : NiceTicks(0.0, 1.0, 7);
}

std::string ChartFileStem(const ChartData& chart) {
    if (chart.local.empty()) return "velnori-chart";
    return "velnori-chart-" + FormatMoment(chart.origin, "yyyymmdd");
}

std::optional<double> PresentX(const ChartData& chart, Moment localNow) {
    if (chart.x.empty()) return std::nullopt;
    const double x = (localNow - chart.origin) * HoursPerDay;
    // The last row covers its minute.
    if (x < chart.xMin || x >= chart.xMax + 1.0 / 60.0) return std::nullopt;
    return x;
}

std::optional<int> NearestRow(const ChartData& chart, double x) {
    if (chart.x.empty()) return std::nullopt;
    std::size_t best = 0;
    for (std::size_t i = 1; i < chart.x.size(); ++i) {
        // A full scan works for tables in either direction. The strict comparison keeps the
        // earlier row on a tie.
        if (std::fabs(chart.x[i] - x) < std::fabs(chart.x[best] - x)) best = i;
    }
    return static_cast<int>(best);
}

std::string RowSummary(const PassRow& row, std::string_view station1, std::string_view station2) {
    // The texts come from the row's own fields and are not formatted again here, so the summary
    // agrees with them.
    auto f = [&](Column c) { return std::string(row.Field(c)); };
    const std::string degree = "\xC2\xB0";
    auto place = [&](Column azimuth, Column elevation) {
        return "az " + f(azimuth) + degree + ", el " + f(elevation) + degree;
    };
    return f(Column::Local) + " local, " + f(Column::Utc) + " UTC" + (row.marked ? "  *" : "") + "\nSun at " +
           std::string(station1) + ": " + place(Column::SunAzimuth, Column::SunElevation) + "\nMoon at " +
           std::string(station1) + ": " + place(Column::Moon1Azimuth, Column::Moon1Elevation) + "\nMoon at " +
           std::string(station2) + ": " + place(Column::Moon2Azimuth, Column::Moon2Elevation) + "\nRange " +
           f(Column::Range) + " km, flux " + f(Column::Flux) + ", Doppler " + f(Column::Doppler) + " kHz";
}

std::string HourLabel(const ChartData& chart, double x) {
    // With the origin on 02/08, x = 33.5 is 09:30 of the next day; DayLabel gives "0209" for it.
    return FormatMoment(chart.origin + x / HoursPerDay, "hh:nn");
}

std::string DayLabel(const ChartData& chart, double x) { return FormatMoment(chart.origin + x / HoursPerDay, "mmdd"); }

}  // namespace velnori
