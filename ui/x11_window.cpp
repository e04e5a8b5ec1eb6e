#include "ui/x11_window.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace zorbin::ui::x11 {

namespace {

xcb_connection_t* connection() {
    auto* app = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property of type `type`; empty where it has none.
std::vector<std::uint32_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                    xcb_atom_t type) {
    const auto cookie = xcb_get_property(c, 0, window, name, type, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Atoms never change while the connection lives: each is asked for once.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    static std::map<std::string, xcb_atom_t, std::less<>> known;
    static xcb_connection_t* knownFor = nullptr;
    if (knownFor != c) {
        known.clear();
        knownFor = c;
    }
    const auto found = known.find(std::string_view(name));
    if (found != known.end())
        return found->second;
    return known[name] = internAtom(c, name);
}

xcb_window_t rootOf(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

bool windowManagerSupports(xcb_connection_t* c, xcb_atom_t what) {
    const auto supported = property(c, rootOf(c), atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return what != XCB_ATOM_NONE &&
           std::find(supported.begin(), supported.end(), what) != supported.end();
}

// The windows whose frame has been asked for, each with the window manager's answer once it
// has come: the four extents, left, right, top and bottom, in device pixels.
using Extents = std::array<std::uint32_t, 4>;
std::map<xcb_window_t, std::optional<Extents>>& asked() {
    static std::map<xcb_window_t, std::optional<Extents>> windows;
    return windows;
}

// Waits, in the event loop, for the answer about one window: a child of the window, so that it
// goes with it.
class FrameWait final : public QObject {
public:
    FrameWait(QWidget& window, xcb_window_t id, std::function<void()> onKnown)
        : QObject(&window), waitedFor(id), then(std::move(onKnown)) {
        waits().insert({waitedFor, this});
        QTimer::singleShot(200, this, &FrameWait::finish);
    }
    ~FrameWait() override {
        const auto [first, last] = waits().equal_range(waitedFor);
        for (auto wait = first; wait != last; ++wait)
            if (wait->second == this) {
                waits().erase(wait);
                break;
            }
    }
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;

    // The answer about `id` has come: those waiting for it go on from the event loop, not from
    // inside the X event that brought it.
    static void answered(xcb_window_t id) {
        const auto [first, last] = waits().equal_range(id);
        for (auto wait = first; wait != last; ++wait)
            QMetaObject::invokeMethod(wait->second, &FrameWait::finish, Qt::QueuedConnection);
    }

private:
    static std::multimap<xcb_window_t, FrameWait*>& waits() {
        static std::multimap<xcb_window_t, FrameWait*> all;
        return all;
    }

    void finish() {
        auto call = std::exchange(then, nullptr);
        deleteLater();
        if (call)
            call();
    }

    xcb_window_t waitedFor;
    std::function<void()> then;
};

// A native event as the X event of kind `responseType` it is, or none where it is not one.
template <class Event>
const Event* xcbEvent(const QByteArray& type, void* message, std::uint8_t responseType) {
    if (type != "xcb_generic_event_t")
        return nullptr;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    return (event->response_type & 0x7f) == responseType ? static_cast<const Event*>(message)
                                                         : nullptr;
}

// Takes the window manager's answers from the property changes they arrive as.
class FrameExtentsWatch final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* change =
            xcbEvent<xcb_property_notify_event_t>(type, message, XCB_PROPERTY_NOTIFY);
        xcb_connection_t* c = connection();
        if (!change || !c || change->state != XCB_PROPERTY_NEW_VALUE ||
            change->atom != atom(c, "_NET_FRAME_EXTENTS"))
            return false;
        const auto entry = asked().find(change->window);
        if (entry == asked().end())
            return false;
        const auto got = property(c, change->window, change->atom, XCB_ATOM_CARDINAL);
        if (got.size() != 4)
            return false;
        entry->second = Extents{got[0], got[1], got[2], got[3]};
        FrameWait::answered(change->window);
        return false; // Qt reads the frame too, for its own frame geometry
    }
};

void watchFrameExtents() {
    static FrameExtentsWatch* watch = nullptr;
    if (watch)
        return;
    watch = new FrameExtentsWatch;
    qApp->installNativeEventFilter(watch);
    QObject::connect(qApp, &QObject::destroyed, [] {
        delete watch;
        watch = nullptr;
    });
}

class DestroyWatch final : public QAbstractNativeEventFilter {
public:
    DestroyWatch(QWidget& watched, std::function<void()> onGone)
        : window(watched), gone(std::move(onGone)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* destroyed =
            xcbEvent<xcb_destroy_notify_event_t>(type, message, XCB_DESTROY_NOTIFY);
        // Qt destroys its own windows only after the widget has let go of its id.
        if (destroyed && destroyed->window == window.internalWinId() && gone) {
            auto call = std::exchange(gone, nullptr);
            call();
        }
        return false;
    }

private:
    QWidget& window;
    std::function<void()> gone;
};

} // namespace

void askFrameExtents(QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!windowManagerSupports(c, request))
        return;
    watchFrameExtents();
    // Made now, so that the window manager keeps the client area where it is put.
    const auto id = static_cast<xcb_window_t>(window.winId());
    // An answer left from an earlier showing may be stale.
    xcb_delete_property(c, id, atom(c, "_NET_FRAME_EXTENTS"));
    const bool first = asked().insert_or_assign(id, std::nullopt).second;
    if (first) // forgotten with the window, whose id the server may give out again
        QObject::connect(&window, &QObject::destroyed, [id] { asked().erase(id); });
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = request;
    xcb_send_event(c, 0, rootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
}

std::optional<QMarginsF> frameExtents(const QWidget& window) {
    if (!connection())
        return std::nullopt;
    const auto entry = asked().find(static_cast<xcb_window_t>(window.internalWinId()));
    if (entry == asked().end() || !entry->second)
        return std::nullopt;
    const Extents& got = *entry->second;
    const qreal ratio = window.devicePixelRatioF();
    return QMarginsF(got[0] / ratio, got[2] / ratio, got[1] / ratio, got[3] / ratio);
}

void whenFrameExtentsKnown(QWidget& window, std::function<void()> then) {
    const auto entry = connection()
                           ? asked().find(static_cast<xcb_window_t>(window.internalWinId()))
                           : asked().end();
    if (entry == asked().end() || entry->second) {
        then();
        return;
    }
    new FrameWait(window, entry->first, std::move(then));
}

bool connectionBroken() {
    xcb_connection_t* c = connection();
    return c && xcb_connection_has_error(c) != 0;
}

void skipTaskbar(QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // Qt adds its own states to these when it maps the window.
    const xcb_atom_t states[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(c);
}

void whenDestroyedByOthers(QWidget& window, std::function<void()> gone) {
    if (!connection())
        return;
    auto* watch = new DestroyWatch(window, std::move(gone));
    qApp->installNativeEventFilter(watch);
    QObject::connect(&window, &QObject::destroyed, qApp, [watch] {
        qApp->removeNativeEventFilter(watch);
        delete watch;
    });
}

} // namespace zorbin::ui::x11
