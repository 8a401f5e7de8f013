/*
 * Supplies the accuracy tests with reference cases read from a CSV file and with a collector for
 * the differences they measure. A test loads the cases, adds one difference per case to a Spread,
 * then prints its summary or checks its worst value.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// One case of testdata/sky/reference.csv: a station, a moment and what JPL's DE405 gives
// there (make_reference.py, through Skyfield; see its header line).
struct ReferenceCase {
    double moment = 0.0;  // days since 1899-12-30 00:00 UTC
    double latitude = 0.0;
    double longitude = 0.0;
    double heightM = 0.0;
    double ut1MinusUtc = 0.0;  // s
    double moonAz = 0.0;
    double moonEl = 0.0;
    double moonRangeKm = 0.0;
    double moonRangeRateMps = 0.0;
    double moonDec = 0.0;
    double moonHa = 0.0;
    double sunAz = 0.0;
    double sunEl = 0.0;
    double moonGeoDec = 0.0;
    double moonGha = 0.0;
};

// A missing file records a test failure but does not stop the run: the list then comes back empty.
inline std::vector<ReferenceCase> LoadReferenceCases() {
    std::ifstream in(std::string(VELNORI_TEST_DATA) + "/sky/reference.csv");
    EXPECT_TRUE(in) << "testdata/sky/reference.csv is missing";
    std::vector<ReferenceCase> cases;
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // The first line that is neither blank nor a # comment holds the column names.
        if (header) {
            header = false;
            continue;
        }
        // Spaces let >> split the fields. An empty field would shift the later values forward,
        // leaving the last read to fail and be reported.
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream fields(line);
        ReferenceCase c;
        // The order here must match the file's columns.
        fields >> c.moment >> c.latitude >> c.longitude >> c.heightM >> c.ut1MinusUtc >> c.moonAz >> c.moonEl >>
            c.moonRangeKm >> c.moonRangeRateMps >> c.moonDec >> c.moonHa >> c.sunAz >> c.sunEl >> c.moonGeoDec >>
            c.moonGha;
        EXPECT_FALSE(fields.fail()) << line;
        cases.push_back(c);
    }
    return cases;
}

// The worst and the median of a set of differences, for the summary a test prints.
struct Spread {
    std::vector<double> values;

    void Add(double v) { values.push_back(v); }
    // Takes the largest value, not the largest magnitude, so callers add absolute differences.
    double Worst() const { return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end()); }
    double Median() const {
        if (values.empty()) return 0.0;
        // nth_element reorders its input, hence the copy. An even count gives the upper of the two
        // middle values: 4, 1, 3, 2 gives 3.
        std::vector<double> v = values;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    }
    // scale converts units for display only, such as 3600 for degrees shown as arcseconds.
    std::string Summary(const char* name, const char* unit, double scale = 1.0) const {
        char text[160];
        std::snprintf(text, sizeof text, "  %-34s worst %10.4f  median %10.4f %s\n", name, Worst() * scale,
                      Median() * scale, unit);
        return text;
    }
};
