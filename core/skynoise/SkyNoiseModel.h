#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Expected.h"

namespace velnori {

// The radio sky behind the Moon: the diffuse emission of the Galaxy (and what the model
// holds of the cosmic background) as a Rayleigh-Jeans brightness temperature, from the
// low-resolution Global Sky Model 2016 (H. Zheng et al., MNRAS 464, 3486, 2017; MIT
// licence, the notice in gsm2016-sky.LICENSE beside the file). data/tools/convert_gsm2016.py
// made the file the program reads from the model's own maps; data/README.md gives its
// format.
//
// The model is six component maps, each with a spectral weight and a common normalisation
// tabulated at a few frequencies. At a frequency f between two tabulated ones the weights
// are interpolated linearly in log10 f, the normalisation's log10 likewise; the intensity
// is the normalisation times the weighted sum of the maps (MJy/sr), and the temperature
// I 1e-20 / (2 k_B (f / c)^2) with the model's k_B = 1.38065e-23 J/K and the program's one
// speed of light (the model's authors round it to 2.99792e8 m/s, 3 ppm in the temperature).
// The maps are held on an equatorial grid (ICRS, the J2000 axes) and
// interpolated bilinearly between its nodes; against the full model that stays within 4 %
// from 22 MHz to 3 GHz and 7 % up to 10 GHz near the ecliptic (data/README.md). Below
// about 23 MHz the model falls below 0 K in parts of the galactic plane; the program takes
// 0 K there.

inline constexpr std::string_view SkyNoiseFileName = "gsm2016-sky.bin";
inline constexpr std::string_view SkyNoiseLicenceName = "gsm2016-sky.LICENSE";

// The frequencies the sky temperature is given for, MHz.
inline constexpr double LowestSkyNoiseMHz = 10.0;
inline constexpr double HighestSkyNoiseMHz = 10000.0;

// A direction as a unit vector in the ICRS axes (x toward right ascension 0 on the
// equator, z toward the north pole).
using SkyDirection = std::array<double, 3>;

// The unit vector of an equatorial place (degrees), and back: right ascension 0 to below
// 360, declination -90 to 90.
SkyDirection DirectionOf(double rightAscensionDeg, double declinationDeg);
double RightAscensionDeg(const SkyDirection& direction);
double DeclinationDeg(const SkyDirection& direction);

class SkyNoiseBand;

class SkyNoiseModel {
public:
    // The model from the bytes of its file, every part checked: the format line, each
    // header line and its count of numbers, numbers that are finite and in order (the
    // tabulated and the coldest sky's frequencies rising and covering 10 MHz to 10 GHz, the
    // normalisations and scales above 0, the coldest temperatures at or above 0), the
    // length of the maps against the grid, and their CRC-32. Refused with a sentence that
    // names the file (fileName, as the caller shows it) and what is wrong with it.
    static Expected<SkyNoiseModel, std::string> Read(std::string_view bytes, std::string_view fileName);

    // The model at one frequency (MHz), or why there is none: a frequency outside 10 MHz to
    // 10 GHz (or not a number) is refused with a sentence saying so.
    Expected<SkyNoiseBand, std::string> At(double frequencyMHz) const;

    // The grid's spacing, degrees, and its node count.
    double StepDeg() const { return stepDeg_; }
    std::size_t NodeCount() const { return values_.size(); }

private:
    friend class SkyNoiseBand;
    static constexpr std::size_t Components = 6;
    using Node = std::array<float, Components>;

    SkyNoiseModel() = default;
    const Node& NodeAt(std::size_t ra, std::size_t dec) const { return values_[dec * raCount_ + ra]; }

    std::size_t raCount_ = 0;   // nodes along a parallel, right ascension i * stepDeg_
    std::size_t decCount_ = 0;  // parallels, declination -90 + j * stepDeg_
    double stepDeg_ = 0.0;
    std::vector<Node> values_;                             // the components at each node, parallels south first
    std::vector<double> log10Ghz_;                         // the tabulated frequencies
    std::vector<double> log10Normalisation_;               // at each
    std::vector<std::array<double, Components>> weights_;  // at each
    std::vector<double> coldestLog10Mhz_;                  // the coldest sky's frequencies
    std::vector<double> coldestK_;                         // and its temperature at each, K
};

// The model at one frequency: the sky temperature (K) toward a direction, and the coldest
// sky of the model there. It points into the model it came from, which must outlive it.
class SkyNoiseBand {
public:
    double FrequencyMHz() const { return frequencyMHz_; }

    // The coldest sky of the model at the frequency, K: the lowest of its pixels (0 where
    // the model falls below 0 K), interpolated between the 100 frequencies a decade the file
    // holds it at.
    double ColdestK() const { return coldestK_; }

    // The sky temperature toward a direction (a unit vector, ICRS axes), K, at or above 0:
    // the model interpolated bilinearly between the four grid nodes around it. The pole
    // rows stand for the poles, so a direction near a pole is interpolated toward them.
    // Any right ascension is taken modulo 360 degrees, a declination beyond a pole as the
    // pole; a place that is not finite gives NaN.
    double TemperatureK(const SkyDirection& direction) const;
    double TemperatureK(double rightAscensionDeg, double declinationDeg) const;

    // The sky temperature seen through a Gaussian beam of the given full width at half
    // maximum (degrees) pointed at the direction, K: the temperature averaged over the sky
    // with the weight exp(-theta^2 / (2 sigma^2)), theta the angle from the beam's axis and
    // sigma = width / (2 sqrt(2 ln 2)), out to 3 sigma (99 % of the weight). Worked on rings
    // of points around the axis, each ring's points spaced as the rings are, at most 3
    // degrees apart (3 to 12 rings: 32 points for a beam of 5 degrees or less, 83 for 10,
    // 450 from 26; some 9 us for 10 degrees). A width of 0 (or below, or not a number) is no beam:
    // TemperatureK.
    double BeamTemperatureK(const SkyDirection& direction, double beamwidthDeg) const;

private:
    friend class SkyNoiseModel;
    SkyNoiseBand(const SkyNoiseModel& model, double frequencyMHz, const std::array<double, 6>& coefficients,
                 double coldestK)
        : model_(&model), frequencyMHz_(frequencyMHz), coefficients_(coefficients), coldestK_(coldestK) {}

    const SkyNoiseModel* model_;
    double frequencyMHz_;
    std::array<double, 6> coefficients_;  // K per unit of each component
    double coldestK_;
};

// Reads and checks the model's file at `path` (SkyNoiseModel::Read), or says why it could
// not be read, naming the file.
Expected<SkyNoiseModel, std::string> LoadSkyNoiseModel(const std::string& path);

// The sky noise model as the program has it: loaded once where it starts and shared by
// every sky it computes in, or none and the sentence saying why (which the figures that
// need it show in its place).
struct SkyBackground {
    std::shared_ptr<const SkyNoiseModel> model;
    std::string missing = "no sky noise model was loaded";  // why there is no model; empty when there is one
};

// The sky of the background's model at a frequency, or why there is none: the model's
// refusal of the frequency, or why there is no model.
Expected<SkyNoiseBand, std::string> BandAt(const SkyBackground& background, double frequencyMHz);

// The background of the file at `path`: the model, or none and LoadSkyNoiseModel's sentence.
SkyBackground SkyBackgroundOf(const std::string& path);

// What the About box says of the sky noise model: where it comes from and its licence, or
// why there is none.
std::string SkyNoiseAbout(const SkyBackground& background);

}  // namespace velnori
