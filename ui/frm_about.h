#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zorbin::ui {

// The About box: the program's icon, title, version and house rules, and an OK button that
// Enter, Esc and the close box all stand for.
class FrmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* owner);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void load();
};

} // namespace zorbin::ui
