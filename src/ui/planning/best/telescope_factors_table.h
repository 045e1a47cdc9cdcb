#pragma once
// The table of the user's own telescopes with the reducers made for each
// (tblMyTelescopes): the name, and the factors typed in the second column,
// which is the only one that can be edited (double click, F2 or typing).
#include <QStringList>
#include <QTableWidget>

class TelescopeFactorsTable : public QTableWidget {
    Q_OBJECT
public:
    enum Column { TelescopeColumn, OwnFactorsColumn };

    explicit TelescopeFactorsTable(QWidget *parent);

    // One row per telescope with the text of its own factors; nothing is
    // announced. Left alone while the same telescopes are shown, so that an
    // edit under way is not lost.
    void showTelescopes(const QStringList &names, const QStringList &factorTexts);
    QStringList telescopes() const { return m_names; }

Q_SIGNALS:
    // The user changed a telescope's factors.
    void factorsTyped(const QString &telescope, const QString &text);

private:
    QStringList m_names;
};
