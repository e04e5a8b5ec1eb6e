#include "ui/qt_table.h"

#include "ui/color_dialog.h"
#include "ui/frame_centring.h"
#include "ui/frm_about.h"
#include "ui/frm_table.h"
#include "ui/table_layout.h"
#include "ui/table_message_box.h"
#include "ui/window_states.h"
#include "ui/x11_window.h"
#include "view/texts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace zorbin::ui {

namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QtTable::QtTable(FrmTable& tableWindow, int pause) : window(tableWindow), pauseMilliseconds(pause) {
    connect(&window, &FrmTable::closeRequested, this, [this] {
        closingDown = true;
        emit stopWaiting();
    });
}

void QtTable::setCaption(Label label, std::string_view text) {
    if (TableLabel* shown = window.label(label))
        shown->setCaption(toQString(text));
}

void QtTable::setBackColour(Label label, Rgb colour) {
    if (TableLabel* shown = window.label(label))
        shown->setBackColour(layout::qColorOf(colour));
}

void QtTable::setTextColour(Label label, Rgb colour) {
    if (TableLabel* shown = window.label(label))
        shown->setTextColour(layout::qColorOf(colour));
}

void QtTable::setVisible(Label label, bool visible) {
    // A card slot not made yet is hidden already; it is made once it is to show.
    if (TableLabel* shown = visible ? window.label(label) : window.labelIfMade(label))
        shown->setVisible(visible);
}

template <class Sender, class Signal>
bool QtTable::waitFor(Sender* sender, Signal done, const std::function<void()>& start) {
    // An own loop instead of exec(): it tells the awaited signal from the program closing,
    // which ends every running loop and every later one at once.
    QEventLoop loop;
    bool arrived = false;
    connect(sender, done, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    connect(this, &QtTable::stopWaiting, &loop, &QEventLoop::quit);
    start();
    loop.exec();
    return arrived;
}

void QtTable::showsCard(Label label, CardId card) {
    speech.shows(label, card);
    if (TableLabel* shown = window.label(label))
        shown->setShownCard(card);
}

void QtTable::tell(const Happening& happening) {
    speech.happened(happening);
}

void QtTable::say(const std::string& sentence) {
    window.announcer().announce(QString::fromStdString(sentence));
}

void QtTable::describeDiscard(const std::string& text) {
    if (TableLabel* discard = window.label({Element::ba}))
        discard->setAccessibleDescription(QString::fromStdString(text));
}

void QtTable::restSoon() {
    QTimer::singleShot(0, this, [this] { speech.atRest(); });
}

bool QtTable::runModal(QDialog& dialog) {
    if (closingDown)
        return false;
    speech.beforeDialog();
    const bool finished = waitFor(&dialog, &QDialog::finished, [&] {
        dialog.setWindowModality(Qt::WindowModal);
        x11::skipTaskbar(dialog);
        refuseStatesNotOffered(dialog);
        // Shown once the window manager has said what frame it will draw, so that the dialog is
        // mapped where it belongs; the event loop runs on meanwhile.
        x11::askFrameExtents(dialog);
        x11::whenFrameExtentsKnown(dialog, [&] {
            // A message box knows its size only once shown, and centres itself then.
            if (!qobject_cast<QMessageBox*>(&dialog))
                centreFrameOn(dialog, window.frameGeometry(), frameMargins(window));
            dialog.show();
        });
    });
    if (!finished) {
        closingDown = true;
        dialog.hide();
    }
    return finished;
}

void QtTable::message(std::string_view text) {
    TableMessageBox box(window, text);
    QPushButton* ok = box.addButton(QString::fromUtf8(view::text::kOk), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    runModal(box);
}

Answer QtTable::ask(std::string_view text, Answer defaultButton) {
    TableMessageBox box(window, text);
    QPushButton* yes = box.addButton(QString::fromUtf8(view::text::kYes), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QString::fromUtf8(view::text::kNo), QMessageBox::NoRole);
    box.setDefaultButton(defaultButton == Answer::Yes ? yes : no);
    if (!runModal(box))
        return defaultButton;
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

ColourChoice QtTable::chooseColour() {
    ColorDialog dialog(&window);
    if (!runModal(dialog))
        return ColourChoice::Closed;
    return dialog.choice();
}

void QtTable::showAbout() {
    FrmAbout about(&window);
    runModal(about);
}

void QtTable::setBusy(bool on) {
    if (on == busy)
        return;
    busy = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtTable::pause() {
    // Waits in the event loop, so the window paints and answers while the process sleeps.
    // Elapsed time on a monotonic clock decides; a dialog opened meanwhile holds the pause
    // until it is closed.
    speech.atRest();
    QElapsedTimer clock;
    clock.start();
    while (!closingDown) {
        const qint64 left = pauseMilliseconds - clock.elapsed();
        if (left <= 0)
            return;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        const bool timedOut =
            waitFor(&timer, &QTimer::timeout, [&] { timer.start(static_cast<int>(left)); });
        if (!timedOut)
            closingDown = true; // the window closed or the application is quitting
    }
}

} // namespace zorbin::ui
