#pragma once
// The compared setups as a table model: each row's stored figures, its texts
// for the advisor's present inputs, its colour, and which of its cells hold
// their column's best value, and each cell's sort key for SortableFiguresModel.
// The window keeps the rows in the order the table shows, so that the row
// order is what the exports write and what is stored.
#include "app/compare/compare_row.h"
#include "app/compare/compare_store.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QVector>

class OneShotColourStore;
class ReadNoiseStore;

class CompareTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CompareTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Puts the rows in this order (for each new position, the old row); false
    // when that is the order they have.
    bool arrange(const QList<int> &order);

    // The advisor's inputs; none when the typed ones cannot be used.
    void setInputs(const std::optional<optics::AdvisorInputs> &inputs);
    // Where the read noise typed for a row's camera comes from; it takes the
    // catalogue's place in the sub-exposure. Set before the rows.
    void setReadNoiseStore(const ReadNoiseStore *store);
    // Which cameras are one-shot colour ones, as the advisor keeps it.
    void setOneShotColourStore(const OneShotColourStore *store);
    void setSetups(const QVector<ComparedSetup> &setups);
    void append(const ComparedSetup &setup);
    void removeAt(int row);
    void clear();

    QVector<ComparedSetup> setups() const;
    const CompareRow &rowTexts(int row) const { return m_rows.at(row).texts; }
    std::vector<CompareRow> rowsTexts() const;
    int colourOf(int row) const { return m_rows.at(row).stored.colour; }
    bool isBest(int row, int column) const;

private:
    struct Row {
        ComparedSetup stored;
        CompareRow texts;
    };
    CompareRow textsOf(const CurrentSetup &setup) const;
    void markBest();

    QVector<Row> m_rows;
    std::vector<std::array<bool, compareColumnCount>> m_best;
    std::optional<optics::AdvisorInputs> m_inputs;
    QPointer<const ReadNoiseStore> m_readNoise; // the main window's, which may go first
    QPointer<const OneShotColourStore> m_colour;
};
