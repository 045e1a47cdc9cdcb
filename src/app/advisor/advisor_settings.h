#pragma once
// The sampling and exposure inputs that the advisor and the comparison window
// share, shown in the user's regional number format. They are kept in memory
// while the user types and written to the settings section "Advisor" (outside
// "Resume", so the version rule leaves it alone) when a box is left, after a
// short quiet moment, and at shut-down. Numbers are stored with "." as decimal
// separator, so a change of the regional format reads them all the same;
// numbers stored in the regional format as typed are read too. Every window
// showing the inputs follows the changed() signal.
#include "optics/advisor_inputs.h"

#include "app/quiet_store.h"

#include <QString>

class Platform;

class AdvisorSettings : public QuietStore {
    Q_OBJECT
public:
    enum class Field { Seeing, Sky, Bandwidth, QuantumEfficiency, Obstruction, NoiseShare };
    // Reads the stored inputs; missing ones get their defaults.
    explicit AdvisorSettings(Platform &platform, QObject *parent = nullptr);

    QString text(Field field) const;
    // Holds and announces a text that differs from the one held. A sky
    // brightness or a bandwidth of the user's own turns the Bortle or the
    // filter choice to "Custom".
    void setText(Field field, const QString &text);
    optics::AdvisorTexts texts() const;

    // The Bortle list's position in optics::bortleChoices(): 0 "Custom", then
    // classes 1 to 9.
    int bortleChoice() const { return m_bortle; }
    // Sets the position; a class also sets the sky brightness from its table.
    void setBortleChoice(int choice);
    // The filter list's position in optics::filterChoices(); a filter with a
    // bandwidth of its own also sets the bandwidth.
    int filterChoice() const { return m_filter; }
    void setFilterChoice(int choice);

    // The text stored for a typed one ("." separator), and the text shown for
    // a stored one (the regional separator).
    static QString storedText(const QString &typed, const QLocale &locale);
    static QString shownText(const QString &stored, const QLocale &locale);

Q_SIGNALS:
    void changed();

private:
    // A list choice, and the figure it sets in `field` when it has one.
    void setChoice(int &held, int choice, Field field, const std::optional<optics::Decimal> &figure);
    void announceChange();
    bool write() override;

    Platform &m_platform;
    QString m_texts[6];
    int m_bortle = 0;
    int m_filter = 0;
};
