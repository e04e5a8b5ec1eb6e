#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

// Answers the modal windows the program opens, one scripted step per window, and records what
// each showed. A step gets the active modal widget and must close it.
class ModalAnswerer : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    ModalAnswerer() {
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        timer.start();
    }

    void then(Step step) { steps.push_back(std::move(step)); }
    void reset() {
        steps.clear();
        texts.clear();
        titles.clear();
    }

    // Steps for the usual answers.
    static Step clickButton(const QString& text) {
        return [text](QWidget* w) {
            for (auto* button : w->findChildren<QAbstractButton*>())
                if (button->text() == text) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            QFAIL(qPrintable("no button " + text));
        };
    }
    static Step closeBox() {
        return [](QWidget* w) { w->close(); };
    }

    QStringList texts; // the text of each message box, or the title of another dialog
    QStringList titles;

private:
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        // Dialogs live on the stack, so a new one may take a closed one's address; the
        // guarded pointer tells them apart.
        if (!w || !w->isVisible() || w == last.data())
            return;
        last = w;
        auto* box = qobject_cast<QMessageBox*>(w);
        texts << (box ? box->text() : w->windowTitle());
        titles << w->windowTitle();
        if (steps.empty()) {
            // Unscripted: a message box takes its default button, any other dialog its close.
            if (box && box->defaultButton())
                box->defaultButton()->click();
            else
                w->close();
            return;
        }
        Step step = std::move(steps.front());
        steps.pop_front();
        step(w);
    }

    QTimer timer;
    std::deque<Step> steps;
    QPointer<QWidget> last;
};
