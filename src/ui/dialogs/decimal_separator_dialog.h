#pragma once
// Sets the decimal separator by hand. Hidden, not closed, by its buttons, so
// a later showing keeps the option last chosen.
#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;
class Platform;
struct AppState;

class DecimalSeparatorDialog : public QDialog {
    Q_OBJECT
public:
    DecimalSeparatorDialog(Platform &platform, AppState &state, QWidget *parent = nullptr);

    // Object names (window Dialog2): separatorGroup Frame1, periodOption
    // optPeriod, commaOption optComma, okButton OKButton, cancelButton CancelButton.
    QGroupBox *separatorGroup = nullptr;
    QRadioButton *periodOption = nullptr, *commaOption = nullptr;
    QPushButton *okButton = nullptr, *cancelButton = nullptr;

    void showStoredChoice();
    void onOk();
    void onCancel();

private:
    Platform &m_platform;
    AppState &m_state;
};
