// A Qt generic plugin that tells the first frame of any Qt program it is loaded into, so that
// the game's own binary and the floor windows are timed alike, without changing either.
// first_frame_clock loads it (QT_PLUGIN_PATH, QT_QPA_GENERIC_PLUGINS) and reads what it writes
// to the descriptor named by ZORBIN_FIRST_FRAME_FD: "<CLOCK_MONOTONIC ns> <peak resident kB>".
#include <QEvent>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class FirstFrame : public QObject {
public:
    explicit FirstFrame(int out) : fd(out) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Widgets paint and flush the whole window while the expose is delivered; the
            // queued call runs once that delivery is over.
            QTimer::singleShot(0, this, &FirstFrame::report);
        }
        return false;
    }

private:
    void report() const {
        QGuiApplication::sync(); // the display server has the frame (a round trip on X)
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        char line[64];
        const int n = std::snprintf(line, sizeof line, "%lld %ld\n",
                                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                                    usage.ru_maxrss);
        [[maybe_unused]] const auto written = ::write(fd, line, static_cast<size_t>(n));
        ::close(fd);
    }

    int fd;
};

} // namespace

class FirstFramePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_frame_plugin.json")

public:
    QObject* create(const QString&, const QString&) override {
        const char* fd = std::getenv("ZORBIN_FIRST_FRAME_FD");
        return fd ? new FirstFrame(std::atoi(fd)) : nullptr;
    }
};

#include "first_frame_plugin.moc"
