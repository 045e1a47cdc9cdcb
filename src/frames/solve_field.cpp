#include "frames/solve_field.h"

#include "frames/fits_reading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace frames {

QStringList solveFieldArguments(const QString &imagePath, const QString &folder, const SolveHints &hints)
{
    QStringList arguments{
        QStringLiteral("--overwrite"), QStringLiteral("--no-plots"), QStringLiteral("--dir"), folder,
        QStringLiteral("--temp-dir"), folder, QStringLiteral("--cpulimit"),
        QString::number(hints.cpuLimitSeconds), QStringLiteral("--crpix-center"),
        // Only the solution is wanted; no side files.
        QStringLiteral("--new-fits"), QStringLiteral("none"), QStringLiteral("--index-xyls"),
        QStringLiteral("none"), QStringLiteral("--rdls"), QStringLiteral("none"), QStringLiteral("--corr"),
        QStringLiteral("none"), QStringLiteral("--match"), QStringLiteral("none"), QStringLiteral("--wcs"),
        QStringLiteral("solution.wcs")};
    if (hints.downsample > 1)
        arguments << QStringLiteral("--downsample") << QString::number(hints.downsample);
    if (hints.scaleArcsec && *hints.scaleArcsec > 0) {
        arguments << QStringLiteral("--scale-units") << QStringLiteral("arcsecperpix")
                  << QStringLiteral("--scale-low") << QString::number(*hints.scaleArcsec * 0.8, 'f', 4)
                  << QStringLiteral("--scale-high") << QString::number(*hints.scaleArcsec * 1.2, 'f', 4);
    }
    if (hints.position) {
        arguments << QStringLiteral("--ra") << QString::number(hints.position->raDegrees, 'f', 6)
                  << QStringLiteral("--dec") << QString::number(hints.position->decDegrees, 'f', 6)
                  << QStringLiteral("--radius") << QString::number(hints.radiusDegrees, 'f', 3);
    }
    // A name that starts with "-" would read as an option.
    arguments << QStringLiteral("--") << imagePath;
    return arguments;
}

SolverTools installedSolverTools()
{
    SolverTools tools;
    tools.program = QStandardPaths::findExecutable(QStringLiteral("solve-field"));
    QFile config(QStringLiteral("/etc/astrometry.cfg"));
    if (config.open(QIODevice::ReadOnly | QIODevice::Text)) {
        static const QRegularExpression addPath(QStringLiteral(R"(^\s*add_path\s+(\S+))"));
        for (const QByteArray &line : config.readAll().split('\n')) {
            const QRegularExpressionMatch match = addPath.match(QString::fromLocal8Bit(line));
            if (match.hasMatch()) tools.indexFolders << match.captured(1);
        }
    }
    if (tools.indexFolders.isEmpty()) tools.indexFolders << QStringLiteral("/usr/share/astrometry");
    return tools;
}

InstalledIndexes installedIndexes(const QStringList &folders)
{
    InstalledIndexes found;
    static const QRegularExpression tycho2(QStringLiteral(R"(^index-tycho2-(\d+)\b)"));
    for (const QString &folder : folders) {
        const QStringList names = QDir(folder).entryList({QStringLiteral("index-*")}, QDir::Files);
        for (const QString &name : names) {
            const QRegularExpressionMatch match = tycho2.match(name);
            if (match.hasMatch()) {
                const int number = match.captured(1).toInt();
                if (!found.tycho2.contains(number)) found.tycho2 << number;
            } else {
                found.others = true;
            }
        }
    }
    return found;
}

QString missingForSolving(const SolverTools &tools, double fieldArcmin)
{
    const QString packageLine = QStringLiteral("Install the Debian package astrometry.net to solve frames.");
    if (tools.program.isEmpty())
        return QStringLiteral("The solver solve-field is not installed. %1").arg(packageLine);
    const InstalledIndexes installed = installedIndexes(tools.indexFolders);
    if (installed.others) return {};
    // Tycho-2 index n holds star quads of a range of sizes; a frame needs
    // quads somewhat smaller than itself.
    struct Need {
        double fromArcmin;
        QList<int> indexes;
        const char *package;
    };
    static const Need needs[] = {
        {90, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, "astrometry-data-tycho2-10-19"},
        {60, {9, 10}, "astrometry-data-tycho2-09"},
        {0, {8, 9}, "astrometry-data-tycho2-08 and astrometry-data-tycho2-09"},
    };
    for (const Need &need : needs) {
        if (fieldArcmin > 0 && fieldArcmin < need.fromArcmin) continue;
        for (int index : need.indexes)
            if (installed.tycho2.contains(index)) return {};
        if (fieldArcmin <= 0 && !installed.tycho2.isEmpty()) return {};
        return QStringLiteral(
                   "No astrometry.net index file for a field of this size is installed: install the "
                   "Debian package %1.")
            .arg(QLatin1String(need.package));
    }
    return {};
}

FrameSolver::FrameSolver(QObject *parent) : QObject(parent) {}

namespace {

// Stops solve-field and the programs it started.
void stopGroup(QProcess *process)
{
    const qint64 id = process->processId();
    if (id <= 0) return;
    ::kill(-pid_t(id), SIGTERM);
    if (!process->waitForFinished(2000)) {
        ::kill(-pid_t(id), SIGKILL);
        process->waitForFinished(2000);
    }
}

} // namespace

FrameSolver::~FrameSolver()
{
    if (m_process) {
        m_process->disconnect(this);
        stopGroup(m_process);
    }
}

QString FrameSolver::workFolder()
{
    if (!m_folder || !m_folder->isValid())
        m_folder =
            std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("vistrel-solve-XXXXXX")));
    return m_folder->path();
}

bool FrameSolver::start(const QString &program, const QString &fitsPath, const SolveHints &hints,
                        QString *problem)
{
    if (isRunning()) {
        *problem = QStringLiteral("A frame is being solved already.");
        return false;
    }
    const QString folder = workFolder();
    m_wcsPath = QDir(folder).filePath(QStringLiteral("solution.wcs"));
    QFile::remove(m_wcsPath);
    delete m_process;
    m_process = new QProcess(this);
    m_process->setWorkingDirectory(folder);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // Its talk is not shown; only the solution counts.
    m_process->setStandardOutputFile(QDir(folder).filePath(QStringLiteral("solve-field.log")));
    // solve-field starts programs of its own: in a process group of their
    // own, Cancel stops them all.
    m_process->setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(m_process, &QProcess::finished, this, &FrameSolver::onFinished);
    connect(m_process, &QProcess::errorOccurred, this, &FrameSolver::onError);
    m_cancelled = false;
    m_done = false;
    m_clock.start();
    m_process->start(program, solveFieldArguments(fitsPath, folder, hints));
    return true;
}

bool FrameSolver::isRunning() const { return !m_done; }

qint64 FrameSolver::elapsedMilliseconds() const { return m_clock.isValid() ? m_clock.elapsed() : 0; }

void FrameSolver::cancel()
{
    if (m_done || !m_process) return;
    m_cancelled = true;
    stopGroup(m_process);
}

void FrameSolver::onError(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart)
        finish({}, QStringLiteral(
                       "solve-field could not be started: %1. Install the Debian package astrometry.net.")
                       .arg(m_process->errorString()));
}

void FrameSolver::onFinished(int exitCode, QProcess::ExitStatus status)
{
    if (m_cancelled) return finish({}, QStringLiteral("Solving was cancelled; nothing was changed."));
    if (status != QProcess::NormalExit)
        return finish({}, QStringLiteral("solve-field stopped unexpectedly; nothing was changed."));
    QString problem;
    if (QFileInfo::exists(m_wcsPath)) {
        const QByteArray records = readFitsHeaderRecords(m_wcsPath, &problem);
        if (!records.isEmpty()) return finish(records, {});
        return finish({}, problem);
    }
    Q_UNUSED(exitCode);
    finish({},
           QStringLiteral("No solution was found within the time allowed; nothing was changed. A frame with "
                          "more stars, or the right telescope and camera in the main window, helps."));
}

void FrameSolver::finish(const QByteArray &solution, const QString &problem)
{
    if (m_done) return;
    m_done = true;
    Q_EMIT finished(solution, problem);
}

} // namespace frames
