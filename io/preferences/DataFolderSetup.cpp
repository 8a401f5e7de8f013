/*
 * Works out which folder a run keeps its data in, and finds the installed data, samples and sky
 * noise model from the place of the executable. FindDataFolder gathers facts from the disk and
 * from Qt and leaves the choice to ChooseDataFolder; DefaultFolder keeps that choice until Use is
 * called. NameProgram has to come before FindDataFolder, because Qt builds the user's folder from
 * the names it sets; OfExecutable keeps that order.
 */
#include "DataFolderSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <utility>

#include "FileAccess.h"

namespace velnori {
namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string S(const QString& s) { return s.toStdString(); }

// A link whose target is gone does not "exist" for Qt, so links are asked for as well. Such a link
// still counts as held, and FillUserFolder leaves it alone.
bool Holds(const QDir& dir, std::string_view name) {
    const QFileInfo file(dir.filePath(Q(name)));
    return file.exists() || file.isSymLink();
}

}  // namespace

void NameProgram() {
    QCoreApplication::setApplicationName("velnori");
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setOrganizationDomain(QString());
}

std::string ExecutableFolder(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The error_code forms report through ec instead of throwing. This path is taken from the
    // working directory, without a search of PATH.
    if (ec) exe = std::filesystem::absolute(argv0 ? argv0 : "", ec);
    return exe.parent_path().string();
}

std::string InstalledDataFolder(const std::string& executableFolder) {
    return S(QDir::cleanPath(Q(executableFolder) + "/" + VELNORI_DATA_FROM_BIN));
}

std::string InstalledSamplesFolder(const std::string& executableFolder) {
    return InstalledDataFolder(executableFolder) + "/samples";
}

std::string InstalledSkyNoiseNotice() {
    const FileBytes file =
        ReadWholeFile(InstalledDataFolder(ExecutableFolder(nullptr)) + "/" + std::string(SkyNoiseLicenceName));
    return file.ok ? file.bytes : std::string();
}

const SkyBackground& InstalledSkyBackground() {
    // Made at the first call and kept until the process ends, so a failed read is kept as well.
    static const SkyBackground background =
        SkyBackgroundOf(InstalledDataFolder(ExecutableFolder(nullptr)) + "/" + std::string(SkyNoiseFileName));
    return background;
}

DataFolder FindDataFolder(const std::optional<std::string>& given, const std::string& executableFolder) {
    DataFolderFacts facts;
    facts.given = given;
    facts.executableFolder = executableFolder;
    const QDir exe(Q(executableFolder));
    facts.executableFolderWritable = QFileInfo(exe.path()).isWritable();
    facts.executableFolderHoldsData = Holds(exe, PortableMarkerName);
    // One data file, or the marker alone, is enough.
    for (std::string_view name : DataFileNames) facts.executableFolderHoldsData |= Holds(exe, name);
    facts.userFolder = S(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return ChooseDataFolder(facts);
}

std::vector<std::string> FillUserFolder(const std::string& folder, const std::string& samplesFolder) {
    std::vector<std::string> failures;
    // mkpath also succeeds when the folder is already there; a failure ends the work, as no copy
    // could succeed.
    if (!QDir().mkpath(Q(folder))) return {"the data folder " + folder + " could not be made"};
    const QDir samples(Q(samplesFolder));
    const QDir data(Q(folder));
    for (std::string_view name : SampleFileNames) {
        const QString from = samples.filePath(Q(name));
        const QString to = data.filePath(Q(name));
        // An installed sample that is missing is passed over without a line in failures.
        if (Holds(data, name) || !QFileInfo(from).isFile()) continue;
        QFile sample(from);
        // QFile::copy refuses an existing target, so a file that appears after the check above is
        // not overwritten either.
        if (!sample.copy(to)) {
            failures.push_back("the sample " + S(from) + " could not be copied to " + folder + ": " +
                               S(sample.errorString()));
            continue;
        }
        // The copy takes over the permissions of its source, which may be read-only in an
        // installation; the owner's bits are added to them.
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return failures;
}

DefaultFolder::DefaultFolder(std::string path) : folder_{std::move(path), DataFolderKind::Given} {}

DefaultFolder::DefaultFolder(const char* path) : DefaultFolder(std::string(path)) {}

DefaultFolder DefaultFolder::OfExecutable(const std::string& executableFolder) {
    NameProgram();
    DefaultFolder folder(std::string{});
    folder.folder_ = FindDataFolder(std::nullopt, executableFolder);
    folder.samplesFolder_ = InstalledSamplesFolder(executableFolder);
    return folder;
}

StartedFolder DefaultFolder::Use(const std::optional<std::string>& given) const {
    if (given) return {{*given, DataFolderKind::Given}, {}};
    StartedFolder started{folder_, {}};
    // Folders of another kind get no samples and are not created here.
    if (folder_.kind == DataFolderKind::User) started.warnings = FillUserFolder(folder_.path, samplesFolder_);
    return started;
}

StartedFolder StartDataFolder(const std::optional<std::string>& given, const std::string& executableFolder) {
    return DefaultFolder::OfExecutable(executableFolder).Use(given);
}

}  // namespace velnori
