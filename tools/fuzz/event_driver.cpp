#include "tools/fuzz/event_driver.h"

#include "engine/game.h"
#include "engine/module1.h"
#include "engine/random_source.h"
#include "tools/checking/checking_table.h"

#include <functional>
#include <optional>
#include <utility>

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

// The game's chance as the driver chooses it at each deal: a seeded source, or the program's
// own clock-seeded one with a clock that reads the input. Tells the driver of each reseed,
// which a game in progress makes only to rebuild the stock.
class WatchedRandom final : public RandomSource {
public:
    WatchedRandom(std::uint64_t seed, ClockRandom::Clock clock)
        : seeded(seed), readClock(std::move(clock)) {}
    // The clock's source is made, and reads the clock, the first time it is chosen. It mixes
    // in no secure bits: a run replays from its input alone.
    void chooseClock(bool byClock) {
        if (byClock && !clocked)
            clocked.emplace(readClock, [] { return std::uint64_t{0}; });
        useClock = byClock;
    }
    void reseedRandom() override {
        source().reseedRandom();
        if (onReseed)
            onReseed();
    }
    float nextRandom() override { return source().nextRandom(); }
    std::function<void()> onReseed;

private:
    RandomSource& source() {
        if (useClock)
            return *clocked;
        return seeded;
    }

    SeededRandom seeded;
    ClockRandom::Clock readClock;
    std::optional<ClockRandom> clocked;
    bool useClock = false;
};

struct Broken {
    std::string what;
};

// The window's events, and two rule procedures that the window does not call: the colour
// button, which re-codes a wild on top, and the repainting of a card of the human's row.
enum class Event { Start, Card, Pile, About, Close, ColourButton, Repaint };

// What the window sends, at the top or while something waits.
Event windowEventOf(std::uint8_t op) {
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

// Between two events the rule procedures may be called too.
Event topLevelEventOf(std::uint8_t op) {
    switch (op % 16) {
    case 13:
        return Event::ColourButton;
    case 14:
        return Event::Repaint;
    default:
        return windowEventOf(op);
    }
}

// A start with this bit deals by the clock-seeded source, one without by the seeded source.
constexpr std::uint8_t kDealByClock = 0x40;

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
    case Event::ColourButton:
        return "a colour button";
    case Event::Repaint:
        return "a repainted card";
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
        : bytes(data, size), random(bytes.take32(), [this] { return readClock(); }),
          game(state, table, random) {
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

    // The clock of the clock-seeded source reads the next four bytes.
    std::uint64_t readClock() { return bytes.take32(); }

    // A window event.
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
        case Event::ColourButton: // rule procedures, sent by sendTopLevel
        case Event::Repaint:
            break;
        }
    }

    // An event between two others: a window event, or a rule procedure with what it takes
    // read from the input.
    void sendTopLevel(std::uint8_t op) {
        switch (event) {
        case Event::ColourButton:
            buttonIndex = bytes.take() % 6 - 1;
            game.command1Click(buttonIndex);
            break;
        case Event::Repaint:
            repaint(bytes.take());
            break;
        case Event::Start:
            if (state.gameOn == 0)
                random.chooseClock((op & kDealByClock) != 0);
            sendEvent(event, click);
            break;
        default:
            sendEvent(event, click);
            break;
        }
    }

    // The rules repaint a card of the human's row, the scratch pair set first as the rules
    // set it for the row: the card decoded, a wild shown white.
    void repaint(std::uint8_t b) {
        const int count = state.handCount[0];
        if (state.gameOn != 1 || count == 0)
            return;
        const int slot = b % count;
        game.cardInfo(state.hands[0][slot]);
        if (isWildFace(state.cardFace))
            state.cardColour = kWhite;
        game.showCard(slot);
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
        const Event stray = windowEventOf(b);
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
        event = topLevelEventOf(op);
        before = state;
        playedBase = state.playedCount;
        laidBeforeReshuffles = 0;
        humanPartChecked = false;
        click = event == Event::Card ? takeClick() : Click{};
        sendTopLevel(op);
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
        else if (event == Event::ColourButton)
            checkColourButton();
        else if (event == Event::Repaint)
            checkRepaint();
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

    // The colour button re-codes a wild on top to the card of its kind in the button's colour
    // block, and does nothing else.
    void checkColourButton() const {
        Module1 want = before;
        const int kind = kindOf(before.topCard);
        if (buttonIndex >= 0 && buttonIndex <= 3 && (kind == kKindWild || kind == kKindDrawFour))
            want.topCard = static_cast<CardId>(buttonIndex * kKindsPerColour + kind);
        if (!(state == want))
            broken("colour button " + std::to_string(buttonIndex) + " on card " +
                   std::to_string(before.topCard) + " did not just re-code a wild on top");
    }

    // Repainting changes nothing but the scratch pair; the row check sees what it painted.
    void checkRepaint() const {
        Module1 want = before;
        want.cardColour = state.cardColour;
        want.cardFace = state.cardFace;
        if (!(state == want))
            broken("a repainted card changed the game");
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
    int buttonIndex = 0; // of a colour button, -1..4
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
