/*
 * Turns "velnori.ini" into Preferences and back through QSettings. Loading first rules out files
 * that must not be opened, then a Reader walks the groups: it takes a default for a missing key
 * without a word, and for an unusable value it takes the fallback and adds a problem to the list
 * the load returns. Groups are entered and left in pairs, because QSettings nests them, and the
 * stations' array comes last. Saving writes the settings to a scratch file and puts its text in
 * place of the old file, so the keys of the reading and writing halves have to match.
 */
#include "PreferencesFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "FileAccess.h"
#include "ListNames.h"
#include "TextQuote.h"

namespace velnori {
namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Reads the keys of one file, noting every value that cannot be used.
class Reader {
public:
    // The settings and the problem list are borrowed and must outlive the Reader; the folder's
    // name is copied.
    Reader(QSettings& settings, std::string_view folder, std::vector<FileProblem>& problems)
        : settings_(settings), folder_(folder), problems_(problems) {}

    // A whole number within [least, most]; the default when the key is missing or unusable.
    int Integer(const char* key, int fallback, int least, int most) {
        const std::optional<QString> text = Text(key);
        if (!text) return fallback;
        bool ok = false;
        // toInt also fails on a number too large for an int, so such a value is refused rather
        // than wrapped. For a port within 1 to 65535, "70000" converts but fails the range check,
        // and the default port is used.
        const int value = text->trimmed().toInt(&ok);
        if (!ok || value < least || value > most) {
            Refuse(key, *text, "a whole number from " + std::to_string(least) + " to " + std::to_string(most),
                   std::to_string(fallback));
            return fallback;
        }
        return value;
    }

    // A whole number within [least, most] that may need more than 32 bits (hertz).
    std::int64_t LongInteger(const char* key, std::int64_t fallback, std::int64_t least, std::int64_t most) {
        const std::optional<QString> text = Text(key);
        if (!text) return fallback;
        bool ok = false;
        // Values such as 10368000000 Hz do not fit 32 bits, hence the wider conversion.
        const qlonglong value = text->trimmed().toLongLong(&ok);
        if (!ok || value < least || value > most) {
            Refuse(key, *text, "a whole number from " + std::to_string(least) + " to " + std::to_string(most),
                   std::to_string(fallback));
            return fallback;
        }
        return value;
    }

    // A decimal number within [least, most].
    double Number(const char* key, double fallback, double least, double most) {
        const std::optional<QString> text = Text(key);
        if (!text) return fallback;
        bool ok = false;
        const double value = text->trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < least || value > most) {
            Refuse(key, *text, "a number from " + Shown(least) + " to " + Shown(most), Shown(fallback));
            return fallback;
        }
        return value;
    }

    // A decimal number within [least, most], or none when the key is missing or unusable.
    std::optional<double> OptionalNumber(const char* key, double least, double most) {
        const std::optional<QString> text = Text(key);
        if (!text) return std::nullopt;
        bool ok = false;
        const double value = text->trimmed().toDouble(&ok);
        // The same check as in Number, but a refused value gives none, so the caller can tell it
        // from a number really given.
        if (!ok || !std::isfinite(value) || value < least || value > most) {
            Refuse(key, *text, "a number from " + Shown(least) + " to " + Shown(most), "none");
            return std::nullopt;
        }
        return value;
    }

    // Takes true, false, 1 and 0 in either case of letters; another word, such as "yes", is
    // refused and the fallback is used.
    bool Flag(const char* key, bool fallback) {
        const std::optional<QString> text = Text(key);
        if (!text) return fallback;
        const QString t = text->trimmed().toLower();
        if (t == "true" || t == "1") return true;
        if (t == "false" || t == "0") return false;
        Refuse(key, *text, "true or false", fallback ? "true" : "false");
        return fallback;
    }

    // One of the given words; the index of the word, or of the fallback.
    int Choice(const char* key, const std::vector<std::string_view>& words, int fallback) {
        const std::optional<QString> text = Text(key);
        if (!text) return fallback;
        int i = 0;
        std::string list;
        for (const std::string_view w : words) {
            if (text->trimmed().compare(QString::fromUtf8(w.data(), static_cast<qsizetype>(w.size())),
                                        Qt::CaseInsensitive) == 0) {
                return i;
            }
            // Collects the words for the message, as "a or b or c". The list is complete when no
            // word matched, which is when it is used.
            list += (i == 0 ? "" : " or ") + std::string(w);
            ++i;
        }
        Refuse(key, *text, list, std::string(words[static_cast<std::size_t>(fallback)]));
        return fallback;
    }

    // The text without the blanks around it, taken unchecked. A key that is present but blank
    // gives an empty text, not the fallback.
    std::string Words(const char* key, const std::string& fallback = {}) {
        const std::optional<QString> text = Text(key);
        return text ? text->trimmed().toStdString() : fallback;
    }

    // Tells whether the key is there in the open group, whatever its value; a value that was
    // refused still counts.
    bool Has(const char* key) const { return settings_.contains(key); }

    // A problem of the file that is not one key's value.
    void Problem(const std::string& text) {
        problems_.push_back(MakeFileProblem(PreferencesFileName, folder_, prefix_ + text));
    }

    // Moves QSettings and the prefix of the messages together. Leave has to follow before the next
    // Enter: beginGroup would nest the groups, while the prefix would name the last one alone.
    void Enter(const std::string& group) {
        settings_.beginGroup(QString::fromStdString(group));
        prefix_ = group + "/";
    }
    // QSettings counts array items from 0 but numbers their groups from 1, so index 0 reads
    // "stations/1/". The array must already be open, which StationIndices sees to; an item needs
    // no Leave, as the next index replaces it.
    void EnterItem(const char* array, int index) {
        settings_.setArrayIndex(index);
        prefix_ = std::string(array) + "/" + std::to_string(index + 1) + "/";
    }
    void Leave() {
        settings_.endGroup();
        prefix_.clear();
    }

    // Opens and closes its own group, so it must be called outside of one. Limits on left and top
    // reach below zero, since a window may lie left of or above the main screen.
    WindowGeometry Geometry(const char* group) {
        WindowGeometry g;
        settings_.beginGroup(group);
        const bool present = settings_.contains("left") || settings_.contains("top") || settings_.contains("width") ||
                             settings_.contains("height");
        prefix_ = std::string(group) + "/";
        g.left = Integer("left", 0, -100000, 100000);
        g.top = Integer("top", 0, -100000, 100000);
        g.width = Integer("width", 0, 0, 100000);
        g.height = Integer("height", 0, 0, 100000);
        prefix_.clear();
        settings_.endGroup();
        // Without a positive width and height the place is not used: a file with left=10 alone
        // gives width 0, so known stays false.
        g.known = present && g.width > 0 && g.height > 0;
        return g;
    }

private:
    // Up to 12 significant digits without trailing zeros, so a limit reads 0.9 in a message where
    // std::to_string would give 0.900000.
    static std::string Shown(double v) {
        QString s = QString::number(v, 'g', 12);
        return s.toStdString();
    }

    // None means the key is missing, which the callers accept without a problem. A key with
    // nothing after its equals sign gives an empty text instead, which the number readers refuse.
    std::optional<QString> Text(const char* key) {
        if (!settings_.contains(key)) return std::nullopt;
        const QVariant v = settings_.value(key);
        // A value written as a list ("1, 2") is not a single setting.
        if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(", ");
        return v.toString();
    }

    // Quotes the text as the file holds it, before trimming, and names the key with its group: an
    // unusable "days" in "outlook" is reported as outlook/days, not a whole number from 1 to 366,
    // with 30 used.
    void Refuse(const char* key, const QString& text, const std::string& expected, const std::string& used) {
        problems_.push_back(MakeFileProblem(PreferencesFileName, folder_,
                                            prefix_ + key + " holds " + QuotedStart(text.toStdString()) +
                                                ", which is not " + expected + "; " + used + " is used."));
    }

    QSettings& settings_;
    std::string folder_;
    std::vector<FileProblem>& problems_;
    // The open group as the messages name it, such as "tracking/" or "stations/2/"; empty after
    // Leave. It has no effect on which key QSettings reads.
    std::string prefix_;
};

// The decimal degrees velnori.ini keeps, to a millionth of a degree (11 cm on the ground).
double MillionthsOfADegree(double degrees) { return std::round(degrees * 1e6) / 1e6; }

// A station's exact place: latitude and longitude together or not at all, and its height.
void ReadExactPlace(Reader& read, StationExtras& extras) {
    // Both are read before either is tested, so two unusable values give two problems.
    const std::optional<double> latitude = read.OptionalNumber("latitude_deg", -90.0, 90.0);
    const std::optional<double> longitude = read.OptionalNumber("longitude_deg", -180.0, 180.0);
    if (latitude && longitude) {
        // 51.12345678 becomes 51.123457. SavePreferences writes six decimals, so a place read here
        // comes back the same after a save.
        extras.exactPosition = GeoPoint{MillionthsOfADegree(*latitude), MillionthsOfADegree(*longitude)};
    } else if (read.Has("latitude_deg") != read.Has("longitude_deg")) {
        // Reached when exactly one key is present. With both present and one out of range,
        // OptionalNumber has already named the bad value, and the place stays unset without a
        // second message.
        const bool north = read.Has("latitude_deg");
        read.Problem(std::string(north ? "latitude_deg" : "longitude_deg") + " is given without " +
                     (north ? "longitude_deg" : "latitude_deg") +
                     "; the station's exact place needs both, so the station list's position is used.");
    }
    // The height stands on its own and is kept even when the place is not.
    extras.heightM = read.OptionalNumber("height_m", LowestStationHeightM, HighestStationHeightM);
}

// Enters the array of stations and gives the indices to read: those of the stations the file
// holds, numbered from 1 up to the count its "size" names. Each station is a group of its
// own, so the loop runs over what is there, not up to the count (size=2147483647 once held
// the start-up for minutes), and a count past the highest number there is named.
std::vector<int> StationIndices(QSettings& settings, std::string_view folder, std::vector<FileProblem>& problems) {
    // The count comes from the file and may be anything, so it serves as a limit on the numbers
    // found and is never looped over.
    const int named = settings.beginReadArray("stations");
    std::vector<int> indices;
    int highest = 0;
    for (const QString& group : settings.childGroups()) {
        bool ok = false;
        const int number = group.toInt(&ok);
        if (!ok || number < 1) continue;
        if (number > highest) highest = number;
        // Kept as the index from 0 that setArrayIndex wants. With size=2 and groups 1, 2 and 5 the
        // indices are 0 and 1, and highest is 5, so nothing is reported; with size=9 and groups 1
        // and 2 both are read and the count is named as a problem.
        if (number <= named) indices.push_back(number - 1);
    }
    // Group names are text, where "10" sorts before "2". Numeric order decides which station wins
    // when a name occurs twice.
    std::sort(indices.begin(), indices.end());
    if (named > highest) {
        problems.push_back(MakeFileProblem(
            PreferencesFileName, folder,
            "stations/size holds " + std::to_string(named) + ", but the file holds " +
                (highest == 0 ? std::string("no station") : "stations up to number " + std::to_string(highest)) +
                "; those are read."));
    }
    // The array is still open here: EnterItem works inside it, and the caller has to end it.
    return indices;
}

// Reads the "tracking" group. Its keys have to match those WriteTracking writes, or a saved
// setting is lost at the next start.
TrackingSettings ReadTracking(Reader& read) {
    // An untouched copy that supplies the fallbacks while t is filled.
    const TrackingSettings d;
    TrackingSettings t;
    read.Enter("tracking");
    RotatorSettings& r = t.rotator;
    r.model = read.Integer("rotator_model", d.rotator.model, 0, HighestHamlibModel);
    r.device = read.Words("rotator_device", d.rotator.device);
    r.minimumElevationDeg = read.Number("min_elevation_deg", d.rotator.minimumElevationDeg, -90.0, 90.0);
    // The deadband, "auto" for a quarter of the beamwidth; step_deg is what earlier
    // versions kept it under.
    const char* deadbandKey = read.Has("deadband_deg") ? "deadband_deg" : "step_deg";
    // A missing key or "auto" leaves the deadband as TrackingSettings starts it. Other text must
    // be a number; when it is not, 1 degree is used and the problem says so. The word is compared
    // exactly, so "Auto" is taken for an unusable number.
    if (read.Has(deadbandKey) && read.Words(deadbandKey) != "auto") {
        r.deadbandDeg = read.Number(deadbandKey, 1.0, 0.0, LargestRotatorStepDeg);
    }
    r.beamwidthDeg = read.Number("beamwidth_deg", d.rotator.beamwidthDeg, 0.0, LargestBeamwidthDeg);
    r.minimumMoveIntervalS =
        read.Number("min_move_interval_s", d.rotator.minimumMoveIntervalS, 0.0, LongestMoveIntervalS);
    // One limit is enough, the other then being 0 or 360: az_min_deg=-180 alone gives -180 to 360.
    if (read.Has("az_min_deg") || read.Has("az_max_deg")) {
        const double least = read.Number("az_min_deg", 0.0, -360.0, 720.0);
        const double most = read.Number("az_max_deg", 360.0, -360.0, 720.0);
        // Limits in the wrong order fail here too: 350 and 10 differ by -340, so no range is set.
        if (most - least >= 1.0) {
            r.azimuthRange = AzimuthRange{least, most};
        } else {
            read.Problem("az_min_deg and az_max_deg hold " + std::to_string(least) + " and " + std::to_string(most) +
                         ", not a range at least 1 degree wide; the rotator's own range is used.");
        }
    }
    if (read.Has("horizon")) {
        const std::string text = read.Words("horizon");
        // The result holds either the profile or an error text, which goes into the problem; after
        // an error the horizon stays as it started.
        const auto horizon = ReadHorizon(text);
        if (horizon) {
            r.horizon = *horizon;
        } else {
            read.Problem("horizon holds \"" + text + "\": " + horizon.error() + "; no horizon profile is used.");
        }
    }
    // A parking place needs both angles, so the pair is set only when both keys are present.
    if (read.Has("park_az_deg") && read.Has("park_el_deg")) {
        r.park = Pointing{read.Number("park_az_deg", 0.0, -360.0, 720.0), read.Number("park_el_deg", 0.0, -90.0, 90.0)};
    }
    r.parkWhenSet = read.Flag("park_when_set", d.rotator.parkWhenSet);
    r.azimuthOffsetDeg = read.Number("az_offset_deg", 0.0, -LargestPointingOffsetDeg, LargestPointingOffsetDeg);
    r.elevationOffsetDeg = read.Number("el_offset_deg", 0.0, -LargestPointingOffsetDeg, LargestPointingOffsetDeg);

    t.radio.model = read.Integer("rig_model", d.radio.model, 0, HighestHamlibModel);
    t.radio.device = read.Words("rig_device", d.radio.device);
    // Choice gives a position in the list of names, which DopplerModeAt turns back into a mode.
    // The default goes in as the number of its enum value, so the names must stand in the order of
    // the enum. The profile and the target below work the same way.
    t.radio.doppler =
        DopplerModeAt(read.Choice("doppler", NamesInOrder(DopplerModes()), static_cast<int>(d.radio.doppler)));
    t.radio.frequencyHz = read.LongInteger("frequency_hz", d.radio.frequencyHz, 0, HighestTrackingFrequencyHz);
    t.radio.profile =
        RadioProfileAt(read.Choice("rig_profile", NamesInOrder(RadioProfiles()), static_cast<int>(d.radio.profile)));
    t.radio.minimumStepHz = read.LongInteger("min_step_hz", d.radio.minimumStepHz, 1, LargestRadioStepHz);
    t.radio.changeWhileTransmitting = read.Flag("change_while_transmitting", d.radio.changeWhileTransmitting);

    t.target.kind = TargetKindAt(read.Choice("target", NamesInOrder(TargetKinds()), static_cast<int>(d.target.kind)));
    // Right ascension runs round in 24 hours, where 24 is 0 again, so the upper limit stops just
    // short of it.
    t.target.rightAscensionHours = read.Number("cold_sky_ra_h", 0.0, 0.0, 23.999999);
    t.target.declinationDeg = read.Number("cold_sky_dec_deg", 0.0, -90.0, 90.0);
    t.intervalSeconds =
        read.Number("interval_s", d.intervalSeconds, ShortestTrackingIntervalS, LongestTrackingIntervalS);
    t.timeoutMs = read.Integer("timeout_ms", d.timeoutMs, 1, LongestDeviceTimeoutMs);
    t.retries = read.Integer("retries", d.retries, 0, MostDeviceRetries);
    read.Leave();
    return t;
}

// Values that are unset leave their keys out, and ReadTracking then finds nothing and keeps them
// unset. The group must be written at the top level, with no other group open.
void WriteTracking(QSettings& s, const TrackingSettings& t) {
    s.beginGroup("tracking");
    const RotatorSettings& r = t.rotator;
    s.setValue("rotator_model", r.model);
    s.setValue("rotator_device", QString::fromStdString(r.device));
    s.setValue("min_elevation_deg", r.minimumElevationDeg);
    if (r.deadbandDeg) {
        s.setValue("deadband_deg", *r.deadbandDeg);
    } else {
        // The word stands for a deadband without a number of its own. The key is written in either
        // case, so a file that had "step_deg" holds "deadband_deg" after the next save.
        s.setValue("deadband_deg", "auto");
    }
    s.setValue("beamwidth_deg", r.beamwidthDeg);
    s.setValue("min_move_interval_s", r.minimumMoveIntervalS);
    // Both limits are written or neither, so the reader does not have to fill one in.
    if (r.azimuthRange) {
        s.setValue("az_min_deg", r.azimuthRange->minDeg);
        s.setValue("az_max_deg", r.azimuthRange->maxDeg);
    }
    if (!r.horizon.empty()) s.setValue("horizon", QString::fromStdString(HorizonText(r.horizon)));
    if (r.park) {
        s.setValue("park_az_deg", r.park->azimuthDeg);
        s.setValue("park_el_deg", r.park->elevationDeg);
    }
    s.setValue("park_when_set", r.parkWhenSet);
    s.setValue("az_offset_deg", r.azimuthOffsetDeg);
    s.setValue("el_offset_deg", r.elevationOffsetDeg);
    s.setValue("rig_model", t.radio.model);
    s.setValue("rig_device", QString::fromStdString(t.radio.device));
    s.setValue("doppler", Q(DopplerModeName(t.radio.doppler)));
    // Where std::int64_t is a long, as on 64-bit Linux, QVariant has no constructor that fits it
    // exactly; the cast picks the one for qlonglong.
    s.setValue("frequency_hz", static_cast<qlonglong>(t.radio.frequencyHz));
    s.setValue("rig_profile", Q(RadioProfileName(t.radio.profile)));
    s.setValue("min_step_hz", static_cast<qlonglong>(t.radio.minimumStepHz));
    s.setValue("change_while_transmitting", t.radio.changeWhileTransmitting);
    s.setValue("target", Q(TargetName(t.target.kind)));
    s.setValue("cold_sky_ra_h", t.target.rightAscensionHours);
    s.setValue("cold_sky_dec_deg", t.target.declinationDeg);
    s.setValue("interval_s", t.intervalSeconds);
    s.setValue("timeout_ms", t.timeoutMs);
    s.setValue("retries", t.retries);
    s.endGroup();
}

void WriteGeometry(QSettings& s, const char* group, const WindowGeometry& g) {
    // Without the group, Geometry finds no size at the next start and gives an unknown place
    // again.
    if (!g.known) return;
    s.beginGroup(group);
    s.setValue("left", g.left);
    s.setValue("top", g.top);
    s.setValue("width", g.width);
    s.setValue("height", g.height);
    s.endGroup();
}

}  // namespace

// Gives usable preferences on each path: the returns before the Reader starts leave them at their
// defaults. The checks come in order, from whether the file exists to what it is and how large, so
// that QSettings opens it last.
PreferencesLoad LoadPreferences(std::string_view folder) {
    PreferencesLoad load;
    const std::string path = FilePath(folder, PreferencesFileName);
    const QFileInfo info(Q(path));
    load.existed = info.exists();
    // A missing file is no problem; existed tells the caller of it.
    if (!load.existed) return load;
    auto problem = [&](const std::string& what) {
        load.problems.push_back(MakeFileProblem(PreferencesFileName, folder, what, true));
    };
    if (info.isDir() || !info.isReadable()) {
        problem(
            "the file cannot be read; the defaults are used for the sky model, the windows' places and the "
            "station's links.");
        return load;
    }
    // Only a regular file of a sane size: a FIFO would hold the start-up until a writer
    // came, a device would be read without end.
    if (!info.isFile()) {
        problem("the file cannot be read (it is not a regular file); the defaults are used.");
        return load;
    }
    // Tested before QSettings is made, since it takes in the whole file. The message shifts by 10
    // to turn bytes into KiB, so 1048576 bytes would read 1024.
    if (static_cast<std::uintmax_t>(info.size()) > MaxDataFileBytes) {
        problem("the file cannot be read (it is larger than " + std::to_string(MaxDataFileBytes >> 10) +
                " KiB, far more than such a file holds); the defaults are used.");
        return load;
    }
    QSettings settings(Q(path), QSettings::IniFormat);
    settings.allKeys();  // reads the file
    // The checks above do not guarantee that the file opens, so a failure of the read itself is
    // caught here.
    if (settings.status() == QSettings::AccessError) {
        problem("the file cannot be read; the defaults are used.");
        return load;
    }
    // No return here: unlike an access error, a bad line leaves the other settings readable.
    if (settings.status() == QSettings::FormatError) {
        load.problems.push_back(MakeFileProblem(
            PreferencesFileName, folder,
            "some lines are not INI settings and are passed over; the settings that could be read are used."));
    }
    // The Reader adds to the same list as the checks above, so all the problems of the file come
    // back together in load.problems.
    Reader read(settings, folder, load.problems);
    Preferences& p = load.preferences;
    read.Enter("sky");
    std::vector<std::string_view> models;
    int defaultModel = 0;
    // One name is added for each entry, so a position in models is also a position in SkyModels,
    // and the result of Choice can index that table directly.
    for (const SkyModelEntry& entry : SkyModels) {
        if (entry.model == p.skyModel) defaultModel = static_cast<int>(models.size());
        models.emplace_back(entry.name);
    }
    p.skyModel = SkyModels[static_cast<std::size_t>(read.Choice("model", models, defaultModel))].model;
    // Leap seconds keep UT1 within 0.9 s of UTC, hence these limits.
    p.sky.ut1MinusUtcSeconds = read.Number("ut1_minus_utc_s", 0.0, -0.9, 0.9);
    read.Leave();
    read.Enter("realtime");
    p.emePanelShown = read.Flag("eme_panel", false);
    read.Leave();
    read.Enter("outlook");
    p.outlook.days = read.Integer("days", 30, 1, 366);
    read.Leave();
    read.Enter("main");
    p.typedFrequency = read.Words("typed_frequency");
    p.mainWindow.width = read.Integer("width", 0, 0, 100000);
    p.mainWindow.height = read.Integer("height", 0, 0, 100000);
    // A value in range need not be one of the scales on offer, so it is moved to one of them. The
    // first and last scales serve as limits, which needs the table in rising order.
    p.mainWindow.tableScalePercent = NearestTableScale(read.Integer(
        "table_scale_percent", DesignTableScalePercent, TableScalesPercent.front(), TableScalesPercent.back()));
    read.Leave();
    read.Enter("dx_follow");
    const DxFollowSettings dx;
    p.dxFollow.listen = read.Flag("listen", dx.listen);
    p.dxFollow.address = read.Words("address", dx.address);
    // A key that is present but blank gives an empty text rather than the default, so the default
    // is put back here.
    if (p.dxFollow.address.empty()) p.dxFollow.address = dx.address;
    p.dxFollow.port = read.Integer("port", dx.port, 1, 65535);
    p.dxFollow.pickAtOnce = read.Flag("pick_at_once", dx.pickAtOnce);
    read.Leave();
    read.Enter("time_zone");
    // One of the two keys is enough to mark the hours as kept; the other then counts as 0.
    if (read.Has("kept_file_hours") || read.Has("kept_computer_hours")) {
        p.keptZoneHours.fileHours = read.Number("kept_file_hours", 0.0, -24.0, 24.0);
        p.keptZoneHours.computerHours = read.Number("kept_computer_hours", 0.0, -24.0, 24.0);
        p.keptZoneHours.kept = true;
    }
    read.Leave();
    // These groups stand at the top level, so they are read after the group before them has been
    // left.
    p.chartWindow = read.Geometry("chart");
    p.outlookWindow = read.Geometry("outlook_window");
    p.trackingWindow = read.Geometry("tracking_window");
    p.tracking = ReadTracking(read);
    // StationIndices opens the array inside whatever group is open, so each group above must be
    // left first. It runs once, before the first turn of the loop.
    for (const int i : StationIndices(settings, folder, load.problems)) {
        read.EnterItem("stations", i);
        const std::string name = read.Words("name");
        // Made anew for each station, so a key missing from one does not take the value of the
        // station before.
        StationExtras extras;
        extras.locator = read.Words("locator");
        extras.minimumElevationDeg =
            read.Number("min_elevation_deg", 0.0, LeastMinimumElevationDeg, MostMinimumElevationDeg);
        extras.zone = read.Words("zone");
        extras.receiverTemperatureK = read.Number("receiver_temperature_k", DefaultReceiverTemperatureK,
                                                  LeastReceiverTemperatureK, MostReceiverTemperatureK);
        extras.beamwidthDeg = read.Number("beamwidth_deg", 0.0, 0.0, MostBeamwidthDeg);
        ReadExactPlace(read, extras);
        // A station without a name has no key to be kept under and is dropped, though its unusable
        // values are still reported. When two share a name, the one with the higher number
        // replaces the other.
        if (!name.empty()) p.stations[name] = extras;
    }
    settings.endArray();
    return load;
}

// Gives an empty text when the file was saved, else a sentence for the user. Whatever fails before
// ReplaceFileAtomically has touched nothing but the scratch folder, which QTemporaryDir removes on
// return.
std::string SavePreferences(std::string_view folder, const Preferences& p) {
    const std::string path = FilePath(folder, PreferencesFileName);
    auto failed = [&](const std::string& reason) {
        return "The settings could not be saved to \"" + std::string(PreferencesFileName) + "\" in " +
               std::string(folder) + ": " + reason + ". The file keeps the settings it had.";
    };
    // QSettings writes into a scratch folder of its own; its text then replaces the file in
    // one step, so a failure leaves the old file whole.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return failed("no scratch folder (" + scratch.errorString().toStdString() + ")");
    const QString scratchPath = scratch.filePath("velnori.ini");
    {
        // The scratch file starts empty, so the saved file holds just what is written in this
        // block: a key left out here, or one the old file had besides, is gone after the save. The
        // block also ends this QSettings before its file is read back.
        QSettings s(scratchPath, QSettings::IniFormat);
        s.beginGroup("sky");
        s.setValue("model", QString::fromStdString(std::string(SkyModelEntryOf(p.skyModel).name)));
        s.setValue("ut1_minus_utc_s", p.sky.ut1MinusUtcSeconds);
        s.endGroup();
        s.beginGroup("realtime");
        s.setValue("eme_panel", p.emePanelShown);
        s.endGroup();
        s.beginGroup("outlook");
        s.setValue("days", p.outlook.days);
        s.endGroup();
        s.beginGroup("main");
        if (!p.typedFrequency.empty()) s.setValue("typed_frequency", Q(p.typedFrequency));
        // A size that is not known is left out; the load then gives 0 for both again.
        if (p.mainWindow.width > 0 && p.mainWindow.height > 0) {
            s.setValue("width", p.mainWindow.width);
            s.setValue("height", p.mainWindow.height);
        }
        s.setValue("table_scale_percent", p.mainWindow.tableScalePercent);
        s.endGroup();
        s.beginGroup("dx_follow");
        s.setValue("listen", p.dxFollow.listen);
        s.setValue("address", Q(p.dxFollow.address));
        s.setValue("port", p.dxFollow.port);
        s.setValue("pick_at_once", p.dxFollow.pickAtOnce);
        s.endGroup();
        // The presence of these keys is what marks the hours as kept when they are read, so they
        // must not be written otherwise.
        if (p.keptZoneHours.kept) {
            s.beginGroup("time_zone");
            s.setValue("kept_file_hours", p.keptZoneHours.fileHours);
            s.setValue("kept_computer_hours", p.keptZoneHours.computerHours);
            s.endGroup();
        }
        WriteGeometry(s, "chart", p.chartWindow);
        WriteGeometry(s, "outlook_window", p.outlookWindow);
        WriteGeometry(s, "tracking_window", p.trackingWindow);
        WriteTracking(s, p.tracking);
        // The stations are numbered afresh at each save, in the order of the map, and the size
        // written matches them, so the count check in StationIndices passes.
        s.beginWriteArray("stations", static_cast<int>(p.stations.size()));
        int i = 0;
        for (const auto& [name, extras] : p.stations) {
            s.setArrayIndex(i++);
            s.setValue("name", QString::fromStdString(name));
            if (!extras.locator.empty()) s.setValue("locator", QString::fromStdString(extras.locator));
            s.setValue("min_elevation_deg", extras.minimumElevationDeg);
            if (!extras.zone.empty()) s.setValue("zone", QString::fromStdString(extras.zone));
            s.setValue("receiver_temperature_k", extras.receiverTemperatureK);
            // 0 is also what the load gives for a missing key, so leaving it out loses nothing.
            if (extras.beamwidthDeg > 0.0) s.setValue("beamwidth_deg", extras.beamwidthDeg);
            if (extras.exactPosition) {
                // Fixed notation with the six decimals that loading rounds to. A general format
                // could turn 0.00001 into 1e-05.
                s.setValue("latitude_deg", QString::number(extras.exactPosition->latitudeDeg, 'f', 6));
                s.setValue("longitude_deg", QString::number(extras.exactPosition->longitudeDeg, 'f', 6));
            }
            // Heights are kept to a tenth of a metre, so 45.27 comes back as 45.3.
            if (extras.heightM) s.setValue("height_m", QString::number(*extras.heightM, 'f', 1));
        }
        s.endArray();
        // Writes the file now, so that the status can be checked. Left to the destructor, a failed
        // write would go unnoticed and an incomplete text could replace the user's file.
        s.sync();
        if (s.status() != QSettings::NoError) return failed("the settings could not be written out");
    }
    QFile written(scratchPath);
    std::string text;
    if (written.exists()) {
        if (!written.open(QIODevice::ReadOnly)) return failed(written.errorString().toStdString());
        text = written.readAll().toStdString();
    }
    // An empty reason means the new text is in place; anything else is put into the sentence for
    // the user.
    const std::string reason = ReplaceFileAtomically(path, text);
    return reason.empty() ? std::string() : failed(reason);
}

}  // namespace velnori
