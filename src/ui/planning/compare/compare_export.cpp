// The comparison's exports: the table as CSV, and the picture with its legend
// and the table beneath it as PNG, each saved where the user chooses.
#include "app/compare/compare_csv.h"
#include "app/file_saving.h"
#include "app/picture_decoding.h"
#include "app/platform.h"
#include "ui/planning/compare/compare_colours.h"
#include "ui/planning/compare/compare_setups_window.h"
#include "ui/planning/compare/compare_table_model.h"

#include <QDir>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

namespace {

constexpr int pictureSide = 640;
constexpr int margin = 10;
constexpr int cellPadding = 6;

// The table drawn as the window shows it: titles, then each row in its tint,
// best cells in bold. Returns the height used.
int drawTable(QPainter &painter, QPoint origin, const CompareTableModel &model, const QVector<int> &widths,
              int lineHeight)
{
    QFont plain = painter.font();
    QFont bold = plain;
    bold.setBold(true);
    int y = origin.y();
    auto drawLine = [&](const std::function<QString(int)> &text, const std::function<bool(int)> &strong,
                        const QColor &ground) {
        int x = origin.x();
        for (int c = 0; c < compareColumnCount; ++c) {
            const QRect cell(x, y, widths[c], lineHeight);
            painter.fillRect(cell, ground);
            painter.setPen(QColor(0xa0, 0xa0, 0xa0));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            painter.setPen(Qt::black);
            painter.setFont(strong(c) ? bold : plain);
            painter.drawText(cell.adjusted(cellPadding, 0, -cellPadding, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             text(c));
            x += widths[c];
        }
        y += lineHeight;
    };
    drawLine([](int c) { return compareColumnTitle(CompareColumn(c)); }, [](int) { return true; },
             QColor(0xe0, 0xe0, 0xe0));
    for (int r = 0; r < model.rowCount(); ++r)
        drawLine([&](int c) { return model.rowTexts(r)[std::size_t(c)].text; },
                 [&](int c) { return model.isBest(r, c); }, compare_colours::rowTint(model.colourOf(r)));
    painter.setFont(plain);
    return y - origin.y();
}

} // namespace

QImage CompareSetupsWindow::exportImage() const
{
    QFont font = this->font();
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    QVector<int> widths(compareColumnCount);
    for (int c = 0; c < compareColumnCount; ++c) {
        int width = boldMetrics.horizontalAdvance(compareColumnTitle(CompareColumn(c)));
        for (int r = 0; r < m_model->rowCount(); ++r)
            width = std::max(width, boldMetrics.horizontalAdvance(m_model->rowTexts(r)[std::size_t(c)].text));
        widths[c] = width + 2 * cellPadding + 2;
    }
    int tableWidth = 0;
    for (int width : widths)
        tableWidth += width;
    const int lineHeight = boldMetrics.height() + 6;
    const int tableHeight = lineHeight * (m_model->rowCount() + 1);
    const int width = std::max(pictureSide, tableWidth) + 2 * margin;
    const int height = margin + pictureSide + margin + tableHeight + margin;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    paintCompareScene(painter, QRectF((width - pictureSide) / 2, margin, pictureSide, pictureSide),
                      picture->scene());
    drawTable(painter, QPoint(margin, margin + pictureSide + margin), *m_model, widths, lineHeight);
    return image;
}

QSize CompareSetupsWindow::pictureSizeWanted() const
{
    return QSize(pictureSide, pictureSide).expandedTo(picture->size() * pictures::displayDensity());
}

QString CompareSetupsWindow::folderPath(const QString &fileName) const
{
    return QDir(m_platform.currentDirectory()).filePath(fileName);
}

void CompareSetupsWindow::onExportCsv()
{
    const QString point = QLocale().decimalPoint();
    const QChar separator = point.isEmpty() ? QChar(u'.') : point.front();
    file_saving::saveAs(m_platform, QStringLiteral("Export the comparison table"),
                        folderPath(QStringLiteral("setups.csv")), QStringLiteral("CSV files (*.csv)"),
                        file_saving::bytesWriter(compareCsv(m_model->rowsTexts(), separator).toUtf8()));
}

void CompareSetupsWindow::onExportPng()
{
    file_saving::saveAs(m_platform, QStringLiteral("Export the comparison picture"),
                        folderPath(QStringLiteral("setups.png")), QStringLiteral("PNG pictures (*.png)"),
                        [this](QIODevice &file) { return exportImage().save(&file, "PNG"); });
}
