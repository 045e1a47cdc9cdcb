#pragma once
// Solving a frame offline with astrometry.net's own program, solve-field, run
// in a temporary folder with an argument list (never a shell), with scale and
// position hints so that it searches only where the frame can be.
#include "optics/sky_position.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace frames {

struct SolveHints {
    // The scale the setup gives, arc-seconds per pixel; the search allows 20 % either side.
    std::optional<double> scaleArcsec;
    // Where the header says the telescope pointed, searched within `radiusDegrees`.
    std::optional<optics::SkyPosition> position;
    double radiusDegrees = 5;
    int cpuLimitSeconds = 120;
    // Pixels combined before stars are found: 2 for large frames.
    int downsample = 1;
};

// The arguments of solve-field for `imagePath`, writing into `folder`.
QStringList solveFieldArguments(const QString &imagePath, const QString &folder, const SolveHints &hints);

// The installed solver and index files.
struct SolverTools {
    QString program;          // solve-field's full path; empty when not installed
    QStringList indexFolders; // where index files lie
};
// solve-field on the program path, and the folders astrometry.net's
// configuration names ("add_path"), or its Debian default.
SolverTools installedSolverTools();

// The Tycho-2 index numbers installed in the folders, and whether another
// series is installed as well (whose scales are not judged here).
struct InstalledIndexes {
    QList<int> tycho2;
    bool others = false;
};
InstalledIndexes installedIndexes(const QStringList &folders);

// What is missing to solve a frame `fieldArcmin` wide (0 when unknown): an
// empty text when the solver and a suitable index are there, else a line that
// names the Debian packages to install.
QString missingForSolving(const SolverTools &tools, double fieldArcmin);

// One run of solve-field. finished() tells the solution's header keyrecords,
// or an empty array with the reason.
class FrameSolver : public QObject {
    Q_OBJECT
public:
    explicit FrameSolver(QObject *parent = nullptr);
    ~FrameSolver() override;

    // Starts solving a FITS image; false with the reason when it cannot start.
    bool start(const QString &program, const QString &fitsPath, const SolveHints &hints, QString *problem);
    // A folder of its own for the image to solve, alive until the next start or the end.
    QString workFolder();
    bool isRunning() const;
    qint64 elapsedMilliseconds() const;
    // Stops the run; finished() then tells it was cancelled.
    void cancel();

Q_SIGNALS:
    void finished(const QByteArray &solution, const QString &problem);

private:
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void onError(QProcess::ProcessError error);
    void finish(const QByteArray &solution, const QString &problem);

    std::unique_ptr<QTemporaryDir> m_folder;
    QProcess *m_process = nullptr;
    QElapsedTimer m_clock;
    QString m_wcsPath;
    bool m_cancelled = false;
    bool m_done = true;
};

} // namespace frames
