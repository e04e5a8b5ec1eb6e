#include "tools/fuzz/event_driver.h"

#include "engine/game.h"
#include "engine/module1.h"
#include "engine/random_source.h"
#include "tools/checking/checking_table.h"

#include <functional>

namespace zorbin::tools {

namespace {

// The input read from the front; zeros once it is used up.
class Bytes {
public:
    Bytes(const std::uint8_t* input, std::size_t length) : data(input), size(length) {}
    bool empty() const { return next >= size; }
    std::uint8_t take() { return empty() ? 0 : data[next++]; }
    std::uint32_t take32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | take();
        return value;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t next = 0;
};

// A seeded source that tells the driver of each reseed, which a game in progress makes only
// to rebuild the stock.
class WatchedRandom final : public RandomSource {
public:
    explicit WatchedRandom(std::uint64_t seed) : inner(seed) {}
    void reseedRandom() override {
        if (onReseed)
            onReseed();
    }
    float nextRandom() override { return inner.nextRandom(); }
    std::function<void()> onReseed;

private:
    SeededRandom inner;
};

struct Broken {
    std::string what;
};

enum class Event { Start, Card, Pile, About, Close };

Event eventOf(std::uint8_t op) {
    switch (op % 8) {
    case 0:
        return Event::Start;
    case 1:
    case 2:
    case 3:
        return Event::Card;
    case 4:
    case 5:
        return Event::Pile;
    case 6:
        return Event::About;
    default:
        return Event::Close;
    }
}

const char* nameOf(Event event) {
    switch (event) {
    case Event::Start:
        return "the start item";
    case Event::Card:
        return "a card click";
    case Event::Pile:
        return "a pile click";
    case Event::About:
        return "the About item";
    case Event::Close:
        break;
    }
    return "the start of closing";
}

// The seat to move after seat 0 lays a card of `kind` while play goes in `direction`.
int seatAfterLaying(int kind, int direction) {
    const int step = direction == 0 ? 1 : -1;
    if (kind == kKindReverse)
        return wrapSeat(-step);
    if (kind == kKindSkip)
        return wrapSeat(2 * step);
    return wrapSeat(step);
}

class Driver {
public:
    Driver(const std::uint8_t* data, std::size_t size)
        : bytes(data, size), random(bytes.take32()), game(state, table, random) {
        table.answer = [this](std::string_view, Answer defaultButton) {
            windowOpens("a question");
            const Answer answer = bytes.take() & 1 ? Answer::Yes : Answer::No;
            const bool closedInside = whileWaiting("a question");
            return closedInside ? defaultButton : answer;
        };
        table.colour = [this] {
            windowOpens("the colour dialog");
            const auto choice = static_cast<ColourChoice>(bytes.take() % 5);
            const bool closedInside = whileWaiting("the colour dialog");
            return closedInside ? ColourChoice::Closed : choice;
        };
        table.onMessage = [this] {
            windowOpens("a message");
            whileWaiting("a message");
        };
        table.onAbout = [this] {
            windowOpens("the About box");
            whileWaiting("the About box");
        };
        table.onPause = [this] { computerMoveComes(); };
        random.onReseed = [this] {
            if (state.gameOn == 1) {
                laidBeforeReshuffles += state.playedCount - playedBase;
                playedBase = 0;
            }
        };
    }

    DriverReport run() {
        try {
            while (!bytes.empty() && !table.isClosing)
                topLevelEvent(bytes.take());
        } catch (const Broken& b) {
            report.broken = b.what;
        }
        return report;
    }

private:
    [[noreturn]] static void broken(const std::string& what) { throw Broken{what}; }

    void checkRecord(const char* when) {
        const std::string what = table.violation(state);
        if (!what.empty())
            broken(std::string(when) + ": " + what);
    }

    void windowOpens(const char* what) const {
        if (table.isClosing)
            broken(std::string(what) + " opened after closing began");
    }

    // A click on a slot of any row, the slot index -1..26.
    struct Click {
        int row = 0;
        int slot = 0;
    };

    Click takeClick() {
        const int row = bytes.take() % 4;
        return {row, static_cast<int>(bytes.take() % 28) - 1};
    }

    void sendEvent(Event sent, Click at) {
        switch (sent) {
        case Event::Start:
            game.mnuStartClick();
            break;
        case Event::Card:
            game.cardClick(rowOf(at.row), at.slot);
            break;
        case Event::Pile:
            game.yamaClick();
            break;
        case Event::About:
            game.mnuHelpAboutClick();
            break;
        case Event::Close:
            table.isClosing = true;
            report.closed = true;
            break;
        }
    }

    // An event may arrive while something waits, as a nested event loop delivers one that was
    // queued before it; it must change nothing. Returns whether closing began here.
    bool whileWaiting(const char* what) {
        if (injecting || table.isClosing)
            return false;
        const std::uint8_t b = bytes.take();
        if (!(b & 0x80))
            return false;
        injecting = true;
        const Module1 untouched = state;
        const Event stray = eventOf(b);
        sendEvent(stray, stray == Event::Card ? takeClick() : Click{});
        ++report.injected;
        injecting = false;
        if (!(state == untouched))
            broken(std::string("an event that arrived during ") + what + " changed the game");
        return table.isClosing;
    }

    void computerMoveComes() {
        if (table.isClosing)
            broken("a computer seat moved after closing began");
        if (!humanPartChecked)
            checkHumanPart();
        // No game has this many computer moves between two turns of seat 0.
        if (++movesThisEvent > 100000)
            broken("the computer players never hand the turn back");
        checkRecord("before a computer move");
        whileWaiting("a pause");
    }

    void topLevelEvent(std::uint8_t op) {
        ++report.events;
        movesThisEvent = 0;
        event = eventOf(op);
        before = state;
        playedBase = state.playedCount;
        laidBeforeReshuffles = 0;
        humanPartChecked = false;
        click = event == Event::Card ? takeClick() : Click{};
        sendEvent(event, click);
        if (!humanPartChecked)
            checkHumanPart();
        checkRecord("after an event");
        if (state.gameOn == 1 && (state.turn != 0 || state.cpuTurn != 0) && !table.isClosing)
            broken("an event returned while a computer seat was to move");
        if (table.isClosing && state.cpuTurn != 0)
            broken("the computer players went on after closing began");
        std::int64_t sum = 0;
        for (const std::int64_t score : state.scores)
            sum += score;
        if (sum != 0)
            broken("the scores add up to " + std::to_string(sum));
        if (before.gameOn == 1 && state.gameOn == 0)
            ++report.gamesFinished;
    }

    // The human's own part of an action, up to the first computer move.
    void checkHumanPart() {
        humanPartChecked = true;
        const bool seatZeroMoves = before.gameOn == 1 && before.turn == 0;
        const int laid = laidBeforeReshuffles + state.playedCount - playedBase;
        if (laid > 1)
            broken("one action laid " + std::to_string(laid) + " cards");
        if (event == Event::Start)
            checkDeal();
        else if (event == Event::Pile && seatZeroMoves)
            checkDraw(laid);
        else if (clickedOwnCard() && seatZeroMoves)
            checkCardLaid(laid);
        else
            checkInert();
    }

    void checkDeal() const {
        if (before.gameOn == 0 && state.gameOn == 1 && state.playedCount != 0)
            broken("the deal laid a card");
    }

    void checkDraw(int laid) const {
        const int kind = state.topCard % kKindsPerColour;
        if (laid == 1 && before.drawPenalty != 1)
            broken("a card drawn as a penalty was laid");
        const int want = laid == 1 ? seatAfterLaying(kind, before.direction)
                                   : seatAfterLaying(0, before.direction);
        if (state.turn != want)
            broken("after a draw seat " + std::to_string(state.turn + 1) + " moves, not seat " +
                   std::to_string(want + 1));
    }

    bool clickedOwnCard() const {
        return event == Event::Card && click.row == 0 && click.slot >= 0 &&
               click.slot < kRowSlots && before.hands[0][click.slot] != kNoCard;
    }

    void checkCardLaid(int laid) const {
        const int kind = before.hands[0][click.slot] % kKindsPerColour;
        const int want = laid == 1 ? seatAfterLaying(kind, before.direction) : 0;
        if (state.turn != want)
            broken("after a card click seat " + std::to_string(state.turn + 1) +
                   " moves, not seat " + std::to_string(want + 1));
        if (laid == 0 && state.hands[0] != before.hands[0])
            broken("a refused card changed the hand");
    }

    // Everything else is inert: a click outside seat 0's cards or out of its turn, the About
    // box, the start of closing.
    void checkInert() const {
        if (event != Event::Close && !(state == before))
            broken(std::string(nameOf(event)) + " should have done nothing but changed the game");
    }

    Bytes bytes;
    Module1 state;
    CheckingTable table;
    WatchedRandom random;
    Game game;
    DriverReport report;

    // The top-level event being sent and what stood before it.
    Event event = Event::Start;
    Click click;
    Module1 before;
    int playedBase = 0;
    int laidBeforeReshuffles = 0;
    bool humanPartChecked = false;
    bool injecting = false;
    long movesThisEvent = 0;
};

} // namespace

DriverReport driveEvents(const std::uint8_t* data, std::size_t size) {
    return Driver(data, size).run();
}

} // namespace zorbin::tools
