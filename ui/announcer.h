#pragma once

#include <QString>
#include <QWidget>

namespace zorbin::ui {

// Says a sentence through the screen reader, as a notification. It is a widget of the
// Notification role that shows nothing: each sentence becomes its name and it is shown anew,
// which Orca speaks ("通知 …"); where Qt has announcement events (6.8 and later), one goes
// out as well.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    void announce(const QString& sentence);

protected:
    void paintEvent(QPaintEvent*) override {}
};

// Makes announcers notifications for assistive technology; call once a QApplication exists.
void installAnnouncerAccessibility();

} // namespace zorbin::ui
