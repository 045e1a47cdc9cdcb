// Solving the frame through astrometry.net: the frame's pixels written as a
// FITS image into the solver's own temporary folder, solve-field run on it
// with the setup's scale and the header's pointing as hints, the bar busy with
// the seconds counted, and Cancel at hand. A solution is kept for the frame.
#include "app/frame/frame_memory.h"
#include "app/frame/frame_setup.h"
#include "frames/fits_reading.h"
#include "ui/planning/frame/frame_window.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

bool FrameWindow::isSolving() const { return m_solver->isRunning(); }

void FrameWindow::onSolveClicked()
{
    if (!m_frame || m_frame->figures || isSolving()) return;
    if (!m_toolsSet) m_tools = frames::installedSolverTools();
    const QString missing =
        frames::missingForSolving(m_tools, frame::expectedFieldArcmin(m_frame->image, m_setup));
    if (!missing.isEmpty()) return showProblem(missing);

    // The pixels alone: a header that lied about its coordinates is left out.
    frames::FrameImage pixels;
    pixels.width = m_frame->image.width;
    pixels.height = m_frame->image.height;
    pixels.pixels = m_frame->image.pixels;
    const QString image = QDir(m_solver->workFolder()).filePath(QStringLiteral("frame.fits"));
    QString problem;
    if (!frames::writeFitsImage(image, pixels, &problem)) return showProblem(problem);
    if (!m_solver->start(m_tools.program, image, frame::solveHints(m_frame->image, m_setup), &problem))
        return showProblem(problem);
    errorLine->clear();
    solveBar->setRange(0, 0); // busy
    onSolveTick();
    m_solveTicker->start();
    updateButtons();
}

void FrameWindow::onSolveTick()
{
    const QString seconds = QString::number(m_solver->elapsedMilliseconds() / 1000);
    solveBar->setFormat(QStringLiteral("%1 s").arg(seconds));
    statusLine->setText(QStringLiteral("Solving with astrometry.net: %1 s").arg(seconds));
}

void FrameWindow::onSolved(const QByteArray &solution, const QString &problem)
{
    m_solveTicker->stop();
    solveBar->setRange(0, 1);
    solveBar->setValue(0);
    solveBar->setFormat(QString());
    const QString seconds = QString::number(double(m_solver->elapsedMilliseconds()) / 1000, 'f', 1);
    if (!m_frame) return updateButtons();
    if (!problem.isEmpty()) {
        statusLine->clear();
        showProblem(problem);
        return updateButtons();
    }
    if (const QString refused = frame::takeCoordinates(*m_frame, solution, QStringLiteral("astrometry.net"));
        !refused.isEmpty()) {
        statusLine->clear();
        showProblem(refused);
        return updateButtons();
    }
    frame::rememberSolution(m_platform, m_frame->path, solution);
    errorLine->clear();
    showFigures();
    statusLine->setText(QStringLiteral("Solved by astrometry.net in %1 s.").arg(seconds));
    updateButtons();
}
