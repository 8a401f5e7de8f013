#include "DatabaseZone.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace velnori {
namespace {

constexpr double UnixEpoch = 25569.0;  // 1970-01-01 00:00 in days since 1899-12-30
constexpr double MillisecondsPerDay = 86400000.0;

qint64 Milliseconds(Moment m) { return static_cast<qint64>(std::llround((m - UnixEpoch) * MillisecondsPerDay)); }

class DatabaseZone final : public ZoneRule {
public:
    DatabaseZone(QTimeZone zone, std::string name) : zone_(std::move(zone)), name_(std::move(name)) {}

    double OffsetAtUtc(Moment utc) const override {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(Milliseconds(utc), Qt::UTC);
        return -zone_.offsetFromUtc(at) / 86400.0;
    }

    double OffsetForLocal(Moment local) const override {
        // A zone changes its offset at most a few times a year, so the offsets in force a
        // day either side are the only ones this reading can have. A reading fits an
        // offset when that offset is in force at the UTC moment it gives.
        const double before = OffsetAtUtc(local - 1.0);
        const double after = OffsetAtUtc(local + 1.0);
        const bool fitsBefore = OffsetAtUtc(local + before) == before;
        const bool fitsAfter = OffsetAtUtc(local + after) == after;
        if (fitsBefore && fitsAfter) return std::min(before, after);  // given twice: the first
        if (fitsAfter) return after;
        return before;  // skipped, or no change near: the offset before
    }

    std::string Name() const override { return name_; }

private:
    QTimeZone zone_;
    std::string name_;
};

}  // namespace

std::shared_ptr<const ZoneRule> ZoneNamed(std::string_view name) {
    if (name == "system") {
        const QTimeZone system = QTimeZone::systemTimeZone();
        if (system.isValid()) {
            return std::make_shared<DatabaseZone>(system, "system (" + system.id().toStdString() + ")");
        }
        // A computer that names no zone (no TZ, no /etc/localtime), or names one the
        // database lacks, keeps its clock in UTC, as the C library's local time then does.
        return std::make_shared<DatabaseZone>(QTimeZone(QByteArray("UTC")),
                                              "system (UTC: the computer names no time zone the database knows)");
    }
    const QByteArray id(name.data(), static_cast<qsizetype>(name.size()));
    // The database's Etc zones (Etc/UTC, as a computer set to UTC names its zone) stand
    // outside the list of zones by place, and are zones all the same.
    if (id.isEmpty() || (!QTimeZone::isTimeZoneIdAvailable(id) && !id.startsWith("Etc/"))) return nullptr;
    const QTimeZone zone(id);
    if (!zone.isValid()) return nullptr;
    return std::make_shared<DatabaseZone>(zone, std::string(name));
}

std::string ComputerZoneName() {
    const QByteArray id = QTimeZone::systemTimeZoneId();
    if (id.isEmpty()) return {};
    if (QTimeZone::isTimeZoneIdAvailable(id)) return id.toStdString();
    // A computer set to UTC names it Etc/UTC (Debian's /etc/localtime), which the
    // database's list leaves out: its name there is UTC.
    if (id.startsWith("Etc/")) {
        const QByteArray listed = id.mid(4);
        if (QTimeZone::isTimeZoneIdAvailable(listed)) return listed.toStdString();
    }
    return {};
}

std::vector<std::string> ZoneNames() {
    std::vector<std::string> names;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) names.push_back(id.toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace velnori
