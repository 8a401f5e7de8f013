/*
 * Turns the bytes of a sky noise file into a checked grid of six component values per node, and
 * that grid into temperatures at a frequency, toward a direction or through a beam.
 * SkyBackgroundOf loads the model through LoadSkyNoiseModel and Read, and a failure at any step
 * travels up as a sentence for the user. BandAt then asks the model for one frequency: At folds
 * everything that depends on frequency into six coefficients, so that a SkyNoiseBand has just the
 * position left to interpolate. The band keeps a pointer to the model's grid, so the model must
 * stay alive and in place while a band is in use.
 */
#include "SkyNoiseModel.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <optional>

#include "EmeConstants.h"
#include "FileAccess.h"
#include "NumberPattern.h"

namespace velnori {
namespace {

constexpr std::string_view FormatLine = "velnori-sky-noise 1";
constexpr double BoltzmannJPerK = 1.38065e-23;  // the model's own value, not CODATA's
constexpr double JanskyScale = 1e-20;           // W m^-2 Hz^-1 sr^-1 per MJy/sr
constexpr double HzPerMHz = 1e6;
constexpr double MHzPerGHz = 1e3;
constexpr double DegPerRad = 180.0 / std::numbers::pi;
constexpr std::size_t Components = 6;
// The file holds a few hundred KB; a file many times that is not this model.
constexpr std::size_t LargestFileBytes = 16u << 20;
constexpr std::size_t MostNodesAlong = 7200;  // a grid finer than 0.05 degree is not this model's

// The header's lines by their key, each with the words after it.
using Header = std::map<std::string, std::vector<std::string>, std::less<>>;

// Splits at spaces alone, with runs of them taken as one. A tab or carriage return stays inside
// its word, where the number parsing later refuses it.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        // Trailing spaces bring the loop here with start at the line's end, which must not add an
        // empty word.
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// Reads the numbers of a header line, each a whole decimal text of a finite number.
class HeaderReader {
public:
    explicit HeaderReader(const Header& header) : header_(header) {}

    // A count of 0 asks for one or more numbers, however many there are. Any other count must
    // match exactly, so callers can index the result up to that count without a further check.
    std::optional<std::vector<double>> Numbers(std::string_view key, std::size_t count) {
        const auto line = header_.find(key);
        if (line == header_.end()) return Fail("its header has no line \"" + std::string(key) + "\"");
        if (count != 0 && line->second.size() != count) {
            return Fail("its line \"" + std::string(key) + "\" holds " + std::to_string(line->second.size()) +
                        " numbers, not " + std::to_string(count));
        }
        if (line->second.empty()) return Fail("its line \"" + std::string(key) + "\" holds no number");
        std::vector<double> values;
        for (const std::string& word : line->second) {
            double value = 0.0;
            // from_chars takes no leading space or plus sign and ignores the locale. It stops at
            // the first character that does not fit, so "1.5x" is caught by comparing end, and it
            // accepts "inf" and "nan", which is why isfinite is asked as well.
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
            if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
                return Fail("its line \"" + std::string(key) + "\" holds \"" + word + "\", which is not a number");
            }
            values.push_back(value);
        }
        return values;
    }

    const std::string& Failure() const { return failure_; }

private:
    std::nullopt_t Fail(std::string reason) {
        // The first reason is kept and later ones dropped, so Read can ask for several lines in a
        // row, test once, and still report the earliest fault.
        if (failure_.empty()) failure_ = std::move(reason);
        return std::nullopt;
    }

    // Held by reference: the header must outlive the reader.
    const Header& header_;
    std::string failure_;
};

// Strictly rising: two equal neighbours fail too, since IntervalOf would divide by their
// difference of 0. An empty or one-value list passes, so callers test the size themselves.
bool Rising(const std::vector<double>& values) {
    return std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()) == values.end();
}

bool AllAbove(const std::vector<double>& values, double least) {
    return std::all_of(values.begin(), values.end(), [&](double v) { return v > least; });
}

bool NoneNegative(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return v >= 0.0; });
}

// The index i of the interval [values[i], values[i + 1]] that holds x, the first or the
// last for an x beyond them, and x's share of the way along it.
std::pair<std::size_t, double> IntervalOf(const std::vector<double>& values, double x) {
    // Needs two or more strictly rising values; with fewer, size() - 2 wraps around. For {1, 2,
    // 4}, x = 3 gives interval 1 and share 0.5; x = 4 finds nothing above it, is held to interval
    // 1 and gets share 1. An x beyond the ends gets a share below 0 or above 1, which
    // extrapolates.
    const auto above = std::upper_bound(values.begin(), values.end(), x);
    std::size_t i = above == values.begin() ? 0 : static_cast<std::size_t>(above - values.begin()) - 1;
    i = std::min(i, values.size() - 2);
    return {i, (x - values[i]) / (values[i + 1] - values[i])};
}

}  // namespace

SkyDirection DirectionOf(double rightAscensionDeg, double declinationDeg) {
    const double ra = rightAscensionDeg / DegPerRad;
    const double dec = declinationDeg / DegPerRad;
    return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

double RightAscensionDeg(const SkyDirection& d) {
    const double ra = std::atan2(d[1], d[0]) * DegPerRad;
    if (ra >= 0.0) return ra;
    return ra + 360.0 < 360.0 ? ra + 360.0 : 0.0;  // a hair below 0 is 0, not 360
}

// The arc tangent over the equatorial length does not depend on the vector's length and stays
// accurate near the poles, where an arc sine of z loses digits.
double DeclinationDeg(const SkyDirection& d) {
    return std::atan2(d[2], std::sqrt(d[0] * d[0] + d[1] * d[1])) * DegPerRad;
}

// Every check comes before the model is built, so a refused file leaves nothing half filled. The
// order matters: the grid and the frequencies set the counts that later lines and the maps are
// held to.
Expected<SkyNoiseModel, std::string> SkyNoiseModel::Read(std::string_view bytes, std::string_view fileName) {
    auto refuse = [&](const std::string& reason) {
        return "The sky model \"" + std::string(fileName) + "\" cannot be used: " + reason + ".";
    };
    if (bytes.substr(0, FormatLine.size() + 1) != std::string(FormatLine) + "\n") {
        return refuse("it does not begin with the line \"" + std::string(FormatLine) +
                      "\" (it is not the program's sky noise file, or of another version)");
    }
    // The header: lines of a key and its words, up to the first empty line.
    const std::size_t end = bytes.find("\n\n");
    if (end == std::string_view::npos) return refuse("its header does not end (no empty line follows it)");
    Header header;
    // The part taken keeps the newline of its last line, so the find in the loop succeeds for each
    // line. The first empty line can come no earlier than right after the format line, which gives
    // a length of 0, not a wrapped one.
    std::string_view text = bytes.substr(FormatLine.size() + 1, end + 1 - (FormatLine.size() + 1));
    while (!text.empty()) {
        const std::size_t lineEnd = text.find('\n');
        std::vector<std::string> words = Words(text.substr(0, lineEnd));
        text.remove_prefix(lineEnd + 1);
        // A line of spaces alone does not end the header, as it is no "\n\n", and is passed over
        // here.
        if (words.empty()) continue;
        std::string key = std::move(words.front());
        words.erase(words.begin());
        // The key is copied into the map, not moved, because the refusal still needs it. Keys that
        // nothing below asks for are accepted without complaint.
        if (!header.emplace(key, std::move(words)).second) return refuse("its header has two lines \"" + key + "\"");
    }
    const std::string_view maps = bytes.substr(end + 2);

    HeaderReader read(header);
    const auto grid = read.Numbers("grid", 3);
    const auto components = read.Numbers("components", 1);
    const auto frequencies = read.Numbers("frequencies_ghz", 0);
    // These three are dereferenced just below, so they are tested before the remaining lines are
    // read.
    if (!grid || !components || !frequencies) return refuse(read.Failure());
    if ((*components)[0] != static_cast<double>(Components)) {
        return refuse("it holds " + ShortestText((*components)[0]) + " components, not the model's 6");
    }
    const double raCount = (*grid)[0];
    const double decCount = (*grid)[1];
    const double step = (*grid)[2];
    // Whole numbers from 2 to 7200 convert to size_t exactly and leave a cell to interpolate in.
    // They also bound the maps to 7200 * 7200 * 12 = 622,080,000 bytes, so the products below fit
    // even 32 bits.
    auto wholeCount = [](double n) { return n == std::floor(n) && n >= 2.0 && n <= MostNodesAlong; };
    // Right ascension wraps, so its nodes times the step make 360 with no repeated column;
    // declination has a row at both poles, so it has one node more than steps. At 1.5 degrees that
    // is 240 by 121: 240 * 1.5 = 360 and 120 * 1.5 = 180.
    if (!wholeCount(raCount) || !wholeCount(decCount) || std::fabs(raCount * step - 360.0) > 1e-9 ||
        std::fabs((decCount - 1.0) * step - 180.0) > 1e-9) {
        return refuse("its grid of " + ShortestText(raCount) + " by " + ShortestText(decCount) + " nodes " +
                      ShortestText(step) + " degrees apart does not cover the sky once");
    }
    const std::size_t nodes = frequencies->size();
    const auto normalisation = read.Numbers("normalisation", nodes);
    std::array<std::optional<std::vector<double>>, Components> weights;
    for (std::size_t k = 0; k < Components; ++k) weights[k] = read.Numbers("weights" + std::to_string(k), nodes);
    const auto scale = read.Numbers("scale", Components);
    const auto offset = read.Numbers("offset", Components);
    const auto coldestMhz = read.Numbers("coldest_mhz", 0);
    // Without coldest_mhz there is no count to ask for; the reader already holds that failure and
    // reports it below.
    const auto coldestK = coldestMhz ? read.Numbers("coldest_k", coldestMhz->size()) : std::nullopt;
    const auto crcLine = header.find("crc32");
    // One test covers all the lines read since the last one, and must stay ahead of the first
    // dereference of their values.
    if (!read.Failure().empty()) return refuse(read.Failure());
    if (crcLine == header.end() || crcLine->second.size() != 1) return refuse("its header has no line \"crc32\"");

    if (nodes < 2 || !AllAbove(*frequencies, 0.0) || !Rising(*frequencies)) {
        return refuse("its frequencies_ghz are not two or more rising frequencies");
    }
    // Covering the whole range here means that At, which refuses frequencies outside it,
    // interpolates inside the table and does not extrapolate.
    if ((*frequencies)[0] * MHzPerGHz > LowestSkyNoiseMHz || frequencies->back() * MHzPerGHz < HighestSkyNoiseMHz) {
        return refuse("its frequencies_ghz do not cover 10 MHz to 10 GHz");
    }
    if (!AllAbove(*normalisation, 0.0) || !AllAbove(*scale, 0.0)) {
        return refuse("its normalisation and scale must be above 0");
    }
    if (coldestMhz->size() < 2 || !AllAbove(*coldestMhz, 0.0) || !Rising(*coldestMhz) ||
        coldestMhz->front() > LowestSkyNoiseMHz || coldestMhz->back() < HighestSkyNoiseMHz) {
        return refuse("its coldest_mhz are not rising frequencies from 10 MHz to 10 GHz");
    }
    if (!NoneNegative(*coldestK)) return refuse("its coldest_k holds a temperature below 0 K");

    const auto nodeCount = static_cast<std::size_t>(raCount) * static_cast<std::size_t>(decCount);
    const std::size_t expected = nodeCount * Components * 2;
    // An exact match keeps every index of the decoding loop inside the maps. A grid of 240 by 121
    // has 29,040 nodes and needs 348,480 bytes.
    if (maps.size() != expected) {
        return refuse("its maps hold " + std::to_string(maps.size()) + " bytes where the grid needs " +
                      std::to_string(expected));
    }
    std::uint32_t crc = 0;
    // Base 16 takes digits of either case but no "0x", and a value beyond 32 bits comes back as an
    // error.
    const auto [crcEnd, crcError] =
        std::from_chars(crcLine->second[0].data(), crcLine->second[0].data() + crcLine->second[0].size(), crc, 16);
    if (crcError != std::errc() || crcEnd != crcLine->second[0].data() + crcLine->second[0].size()) {
        return refuse("its line \"crc32\" holds \"" + crcLine->second[0] + "\", not eight hexadecimal digits");
    }
    // The inner call yields zlib's starting value. The sum covers the maps alone, and their
    // length, already matched to the grid, fits uInt.
    const auto sum =
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(maps.data()), static_cast<uInt>(maps.size()));
    if (sum != crc) return refuse("its maps do not match their CRC-32 (the file is damaged)");

    SkyNoiseModel model;
    model.raCount_ = static_cast<std::size_t>(raCount);
    model.decCount_ = static_cast<std::size_t>(decCount);
    model.stepDeg_ = step;
    model.values_.resize(nodeCount);
    // The maps one component after the other, each node a 16-bit little-endian step.
    for (std::size_t k = 0; k < Components; ++k) {
        for (std::size_t n = 0; n < nodeCount; ++n) {
            // In a grid of 29,040 nodes, component 1 of node 0 starts at byte 58,080. The bytes
            // 0x34 0x12 there make 0x1234 = 4660 steps; without the unsigned char casts a byte of
            // 0x80 or more could be sign-extended and spoil the sum.
            const std::size_t at = 2 * (k * nodeCount + n);
            const unsigned steps = static_cast<unsigned char>(maps[at]) |
                                   static_cast<unsigned>(static_cast<unsigned char>(maps[at + 1])) << 8;
            // The file runs component by component, memory node by node: a lookup then finds all
            // six values of a node side by side.
            model.values_[n][k] = static_cast<float>((*offset)[k] + (*scale)[k] * steps);
        }
    }
    for (std::size_t i = 0; i < nodes; ++i) {
        // These three tables are parallel, one entry per tabulated frequency, and must grow
        // together. The logarithms are finite because both inputs were checked to be above 0.
        model.log10Ghz_.push_back(std::log10((*frequencies)[i]));
        model.log10Normalisation_.push_back(std::log10((*normalisation)[i]));
        std::array<double, Components> w{};
        for (std::size_t k = 0; k < Components; ++k) w[k] = (*weights[k])[i];
        model.weights_.push_back(w);
    }
    // This table has its own frequencies, kept in log10 of MHz where the one above is in GHz; At
    // must look each up in its own unit.
    for (std::size_t i = 0; i < coldestMhz->size(); ++i) {
        model.coldestLog10Mhz_.push_back(std::log10((*coldestMhz)[i]));
        model.coldestK_.push_back((*coldestK)[i]);
    }
    return model;
}

Expected<SkyNoiseBand, std::string> SkyNoiseModel::At(double frequencyMHz) const {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(frequencyMHz >= LowestSkyNoiseMHz && frequencyMHz <= HighestSkyNoiseMHz)) {
        return std::string("the sky model covers 10 MHz to 10 GHz");
    }
    // The model's interpolation: linear in log10 of the frequency in GHz.
    const auto [i, t] = IntervalOf(log10Ghz_, std::log10(frequencyMHz / MHzPerGHz));
    // Interpolating the logarithm gives a geometric mean: halfway between normalisations of 1 and
    // 100 it is 10, not 50.5.
    const double log10Norm = (1.0 - t) * log10Normalisation_[i] + t * log10Normalisation_[i + 1];
    const double hz = frequencyMHz * HzPerMHz;
    // The model's f / c, 1/m. Its authors round c to 2.99792e8 m/s; the program's one speed of
    // light moves its temperatures by 3 parts in a million.
    const double wavelength = hz / SpeedOfLightMetresPerSecond;
    // Kelvin per MJy/sr of intensity, times the normalisation. At 300 MHz, where f / c is close to
    // 1 per metre, 1 MJy/sr comes to about 362 K.
    const double kelvinPerUnit =
        std::pow(10.0, log10Norm) * JanskyScale / (2.0 * BoltzmannJPerK * wavelength * wavelength);
    std::array<double, Components> coefficients{};
    for (std::size_t k = 0; k < Components; ++k) {
        coefficients[k] = kelvinPerUnit * ((1.0 - t) * weights_[i][k] + t * weights_[i + 1][k]);
    }
    // The coldest sky between two of its frequencies as a power law (linearly where one of
    // them is 0 K): its chord in log-log lies below the lowest pixel, not above it.
    const auto [j, s] = IntervalOf(coldestLog10Mhz_, std::log10(frequencyMHz));
    // Between 8 K and 2 K the halfway value is 4 K by the power law. With an end at 0 K the
    // product would be 0 across the whole interval, so the straight line is used: a quarter of the
    // way from 0 K to 2 K gives 0.5 K.
    const double below = coldestK_[j], above = coldestK_[j + 1];
    const double coldest = below > 0.0 && above > 0.0 ? std::pow(below, 1.0 - s) * std::pow(above, s)
                                                      : std::max(0.0, (1.0 - s) * below + s * above);
    return SkyNoiseBand(*this, frequencyMHz, coefficients, coldest);
}

double SkyNoiseBand::TemperatureK(double rightAscensionDeg, double declinationDeg) const {
    const SkyNoiseModel& m = *model_;
    if (!std::isfinite(rightAscensionDeg) || !std::isfinite(declinationDeg)) return NAN;
    if (!(rightAscensionDeg >= 0.0 && rightAscensionDeg < 360.0)) {
        // fmod keeps the sign of its input: 750 becomes 30, but -30 stays -30 and needs the turn
        // added to reach 330.
        rightAscensionDeg = std::fmod(rightAscensionDeg, 360.0);
        if (rightAscensionDeg < 0.0) rightAscensionDeg += 360.0;
        if (rightAscensionDeg >= 360.0) rightAscensionDeg = 0.0;  // -1e-20 + 360
    }
    const double x = rightAscensionDeg / m.stepDeg_;
    const double cellX = std::floor(x);
    const double tx = x - cellX;
    const auto i0 = std::min(static_cast<std::size_t>(cellX), m.raCount_ - 1);
    // The last column's neighbour is the first one, closing the circle. On a 1.5-degree grid,
    // 359.25 degrees gives x = 239.5, which blends columns 239 and 0 equally.
    const std::size_t i1 = i0 + 1 == m.raCount_ ? 0 : i0 + 1;
    const double y = (std::clamp(declinationDeg, -90.0, 90.0) + 90.0) / m.stepDeg_;
    // Held to the last row but one so that j0 + 1 exists. At declination 90 on a 1.5-degree grid y
    // is 120, j0 is 119 and ty is 1, which gives the pole row the full weight.
    const auto j0 = std::min(static_cast<std::size_t>(std::max(std::floor(y), 0.0)), m.decCount_ - 2);
    const double ty = y - static_cast<double>(j0);
    const SkyNoiseModel::Node& a = m.NodeAt(i0, j0);
    const SkyNoiseModel::Node& b = m.NodeAt(i1, j0);
    const SkyNoiseModel::Node& c = m.NodeAt(i0, j0 + 1);
    const SkyNoiseModel::Node& d = m.NodeAt(i1, j0 + 1);
    // The four weights sum to 1: tx = 0.25 and ty = 0.5 give 0.375, 0.125, 0.375 and 0.125. The
    // first two belong to the southern row, the last two to the northern.
    const double wa = (1.0 - tx) * (1.0 - ty), wb = tx * (1.0 - ty), wc = (1.0 - tx) * ty, wd = tx * ty;
    double kelvin = 0.0;
    for (std::size_t k = 0; k < Components; ++k) {
        kelvin += coefficients_[k] * (wa * a[k] + wb * b[k] + wc * c[k] + wd * d[k]);
    }
    // The floor is applied to the finished sum, since single components may rightly contribute
    // negative amounts.
    return std::max(kelvin, 0.0);
}

double SkyNoiseBand::TemperatureK(const SkyDirection& direction) const {
    // The place to a millionth of a degree is more than the grid needs: single precision.
    constexpr float DegPerRadF = static_cast<float>(DegPerRad);
    const auto x = static_cast<float>(direction[0]);
    const auto y = static_cast<float>(direction[1]);
    const auto z = static_cast<float>(direction[2]);
    float ra = std::atan2(y, x) * DegPerRadF;
    // A tiny negative angle can round to exactly 360 here; the overload called below takes that to
    // 0.
    if (ra < 0.0f) ra += 360.0f;
    // Rounding can leave z just beyond 1, for which asin would return NaN.
    const float dec = std::asin(std::clamp(z, -1.0f, 1.0f)) * DegPerRadF;
    return TemperatureK(static_cast<double>(ra), static_cast<double>(dec));
}

double SkyNoiseBand::BeamTemperatureK(const SkyDirection& d, double beamwidthDeg) const {
    if (!(beamwidthDeg > 0.0)) return TemperatureK(d);
    // Full width at half maximum to sigma, in radians. A beam of 10 degrees has a sigma of 4.25
    // degrees and a reach of 12.74, which makes 5 rings 2.55 degrees apart.
    const double sigma = beamwidthDeg / DegPerRad / (2.0 * std::sqrt(2.0 * std::numbers::ln2));
    // No point of the sky is more than pi from the axis; a wider reach would count directions
    // twice.
    const double reach = std::min(3.0 * sigma, std::numbers::pi);
    // The model's sky has no detail finer than some 5 degrees: points 3 degrees apart take
    // it in (within 0.6 % of points ten times as dense), and fewer than 3 rings would
    // leave the beam's own shape too coarse.
    constexpr double LargestSpacing = 3.0 / DegPerRad;
    const int rings = std::clamp(static_cast<int>(std::ceil(reach / LargestSpacing)), 3, 12);
    const double spacing = reach / rings;
    // Two unit vectors across the axis: e1 away from the axis least aligned with it.
    const std::size_t least = std::fabs(d[0]) <= std::fabs(d[1]) && std::fabs(d[0]) <= std::fabs(d[2]) ? 0
                              : std::fabs(d[1]) <= std::fabs(d[2])                                     ? 1
                                                                                                       : 2;
    SkyDirection axis{};
    axis[least] = 1.0;
    // The smallest component of a unit vector is at most 0.577, so this cross product is at least
    // 0.816 long and the division by its norm is well conditioned.
    SkyDirection e1{d[1] * axis[2] - d[2] * axis[1], d[2] * axis[0] - d[0] * axis[2], d[0] * axis[1] - d[1] * axis[0]};
    const double norm = std::hypot(e1[0], e1[1], e1[2]);
    for (double& v : e1) v /= norm;
    // Already of unit length, being the cross product of two perpendicular unit vectors; this
    // relies on d being one.
    const SkyDirection e2{d[1] * e1[2] - d[2] * e1[1], d[2] * e1[0] - d[0] * e1[2], d[0] * e1[1] - d[1] * e1[0]};

    double sum = 0.0;
    double weights = 0.0;
    for (int ring = 0; ring < rings; ++ring) {
        // Rings are sampled at their middle, so no point falls on the axis itself, where
        // sin(theta) and with it the weight would be 0.
        const double theta = (ring + 0.5) * spacing;
        // As many points as keep their distance along the ring at or below the ring spacing, but
        // at least 6. The 5 rings of a 10-degree beam get 6, 10, 16, 22 and 29.
        const int points = std::max(6, static_cast<int>(std::ceil(2.0 * std::numbers::pi * std::sin(theta) / spacing)));
        // The Gaussian's weight of the ring's area, shared among its points.
        const double weight = std::exp(-theta * theta / (2.0 * sigma * sigma)) * std::sin(theta) / points;
        const double cosTheta = std::cos(theta);
        const double sinTheta = std::sin(theta);
        for (int p = 0; p < points; ++p) {
            // Every second ring is turned by half a point's step, so that points of neighbouring
            // rings do not line up along the same radii.
            const double phi = 2.0 * std::numbers::pi * (p + 0.5 * (ring % 2)) / points;
            const double a = sinTheta * std::cos(phi);
            const double b = sinTheta * std::sin(phi);
            const SkyDirection toward{cosTheta * d[0] + a * e1[0] + b * e2[0], cosTheta * d[1] + a * e1[1] + b * e2[1],
                                      cosTheta * d[2] + a * e1[2] + b * e2[2]};
            sum += weight * TemperatureK(toward);
            weights += weight;
        }
    }
    // Dividing by the weights actually summed makes up for the tail cut off at the reach: a
    // uniform sky comes back at its own temperature.
    return sum / weights;
}

Expected<SkyNoiseModel, std::string> LoadSkyNoiseModel(const std::string& path) {
    const FileBytes file = ReadWholeFile(path, LargestFileBytes);
    if (!file.ok) return "The sky model \"" + path + "\" cannot be read: " + file.reason + ".";
    // The model copies what it needs into its own vectors, so the file's bytes may go once Read
    // returns.
    return SkyNoiseModel::Read(file.bytes, path);
}

// The band points into the shared model without sharing its ownership: the caller must keep a
// background that holds it for as long as the band is used.
Expected<SkyNoiseBand, std::string> BandAt(const SkyBackground& background, double frequencyMHz) {
    if (!background.model) return background.missing;
    return background.model->At(frequencyMHz);
}

SkyBackground SkyBackgroundOf(const std::string& path) {
    auto model = LoadSkyNoiseModel(path);
    if (!model) return {nullptr, model.error()};
    // The model is moved to its final shared place before any band is made from it, so the
    // pointers that bands keep stay valid.
    return {std::make_shared<const SkyNoiseModel>(std::move(*model)), {}};
}

// With a model the text ends in a colon and does not hold the licence itself.
std::string SkyNoiseAbout(const SkyBackground& background) {
    if (!background.model) return "No sky temperature behind the Moon: " + background.missing;
    return "The sky temperature behind the Moon is the Global Sky Model 2016 (H. Zheng et al., MNRAS 464, 3486, "
           "2017; github.com/jeffzhen/gsm2016), its low-resolution maps on a 1.5-degree grid, under the MIT "
           "licence:";
}

}  // namespace velnori
