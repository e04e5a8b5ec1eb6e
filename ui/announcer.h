#pragma once

#include <QString>
#include <QWidget>

namespace zorbin::ui {

// Says a sentence through the screen reader. Where Qt has announcement events (6.8 and later)
// the sentence goes out as one, and nothing else. Before them, it is a widget of the
// Notification role that shows nothing: each sentence becomes its name and it is shown anew,
// which Orca speaks ("通知 …"). Both at once would have a reader that knows announcements say
// every sentence twice.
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
