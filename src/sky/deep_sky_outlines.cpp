#include "sky/deep_sky_outlines.h"
#include "sky/plain_number.h"

#include <QFile>
#include <QStringList>
#include <array>
#include <charconv>
#include <cmath>

namespace sky {

namespace {

bool readWhole(QStringView text, int low, int high, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

struct Vertex {
    QStringView identifier;
    int level = 0, piece = 0;
    optics::SkyPosition position;
};

// One vertex line, or the reason it cannot be read.
QString readVertex(QStringView line, Vertex &vertex)
{
    std::array<QStringView, 5> fields;
    int count = 0;
    for (const QStringView field : line.split(u',')) {
        if (count == int(fields.size())) return QStringLiteral("more than 5 fields");
        fields[static_cast<size_t>(count++)] = field.trimmed();
    }
    if (count != int(fields.size())) return QStringLiteral("%1 fields instead of 5").arg(count);
    vertex.identifier = fields[0];
    if (vertex.identifier.isEmpty()) return QStringLiteral("no identifier");
    if (!readWhole(fields[1], 1, 3, vertex.level))
        return QStringLiteral("level \"%1\" is not 1, 2 or 3").arg(fields[1]);
    if (!readWhole(fields[2], 1, 1000000, vertex.piece))
        return QStringLiteral("piece \"%1\" is not a number from 1").arg(fields[2]);
    if (!readPlainNumber(fields[3], vertex.position.raDegrees) ||
        !(std::abs(vertex.position.raDegrees) <= 720))
        return QStringLiteral("right ascension \"%1\" is not a number of degrees").arg(fields[3]);
    if (!readPlainNumber(fields[4], vertex.position.decDegrees) ||
        !(std::abs(vertex.position.decDegrees) <= 90))
        return QStringLiteral("declination \"%1\" is not a number of degrees from -90 to +90").arg(fields[4]);
    return {};
}

bool closes(const optics::OutlinePiece &piece)
{
    return piece.size() >= 4 && piece.front().raDegrees == piece.back().raDegrees &&
           piece.front().decDegrees == piece.back().decDegrees;
}

} // namespace

QString outlinesHeader() { return QStringLiteral("identifier,level,piece,ra,dec"); }

OutlineReading readOutlines(const QByteArray &content)
{
    OutlineReading reading;
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    bool headerSeen = false;
    // The outline being read, and whether a line of it was refused.
    SkyOutline current;
    bool currentBroken = false;
    int currentFirstLine = 0, lastPiece = 0;
    const auto finish = [&] {
        if (current.identifier.isEmpty()) return;
        if (!currentBroken && !current.pieces.empty() && !closes(current.pieces.back())) {
            reading.problems.push_back(
                {currentFirstLine, QStringLiteral("a piece of the outline of %1 does not "
                                                  "close on its first vertex")
                                       .arg(current.identifier)});
            currentBroken = true;
        }
        if (!currentBroken) reading.outlines.push_back(std::move(current));
        current = SkyOutline();
        currentBroken = false;
    };
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QStringView line = lines[index];
        if (line.endsWith(u'\r')) line.chop(1);
        const int lineNumber = static_cast<int>(index + 1);
        if (line.trimmed().isEmpty()) continue;
        if (!headerSeen) {
            headerSeen = true;
            if (line.trimmed() != outlinesHeader()) {
                reading.problems.push_back(
                    {lineNumber, QStringLiteral("the first line is not the outlines' column header")});
                return reading;
            }
            continue;
        }
        Vertex vertex;
        const QString reason = line.contains(QChar::ReplacementCharacter) ? QStringLiteral("not UTF-8 text")
                                                                          : readVertex(line, vertex);
        if (!reason.isEmpty()) {
            reading.problems.push_back({lineNumber, reason});
            // The outline the line belongs to is left out where it can be told.
            if (!current.identifier.isEmpty() && line.startsWith(current.identifier + u','))
                currentBroken = true;
            continue;
        }
        if (vertex.identifier != current.identifier || vertex.level != current.level) {
            finish();
            current.identifier = vertex.identifier.toString();
            current.level = vertex.level;
            currentFirstLine = lineNumber;
            lastPiece = 0;
        }
        if (currentBroken) continue;
        if (vertex.piece != lastPiece) {
            if (!current.pieces.empty() && !closes(current.pieces.back())) {
                reading.problems.push_back(
                    {lineNumber - 1,
                     QStringLiteral("a piece of the outline of %1 does not close on its first vertex")
                         .arg(current.identifier)});
                currentBroken = true;
                continue;
            }
            current.pieces.emplace_back();
            lastPiece = vertex.piece;
        }
        current.pieces.back().push_back(vertex.position);
    }
    finish();
    if (!headerSeen) reading.problems.push_back({1, QStringLiteral("the file is empty")});
    return reading;
}

OutlineReading readOutlinesFile(const QString &path)
{
    QFile file(path);
    OutlineReading reading;
    if (!file.open(QIODevice::ReadOnly)) {
        reading.fileError = file.errorString();
        return reading;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reading.fileError = file.errorString();
        return reading;
    }
    return readOutlines(content);
}

int fittingOutline(const std::vector<SkyOutline> &outlines, const std::vector<int> &candidates)
{
    int chosen = -1, chosenRank = 0;
    for (const int index : candidates) {
        const int level = outlines[static_cast<size_t>(index)].level;
        const int rank = level == 2 ? 3 : level == 1 ? 2 : 1;
        if (rank > chosenRank) {
            chosen = index;
            chosenRank = rank;
        }
    }
    return chosen;
}

} // namespace sky
