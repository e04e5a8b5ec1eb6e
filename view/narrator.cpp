#include "view/narrator.h"

#include "view/spoken_words.h"

#include <algorithm>

namespace zorbin::view {

namespace {

using Kind = Happening::Kind;

std::string who(int seat) {
    return seat == 0 ? "あなた" : std::string(words::seat(seat));
}

std::string colourOf(CardId card) {
    return std::string(words::colour(blockOf(card)));
}

bool isDrawFour(CardId card) {
    return isKind(card, kKindDrawFour);
}

// The human's own doing, or nobody's: what may be said at once, before the computers' round.
bool yours(const Happening& h) {
    switch (h.kind) {
    case Kind::Played:
    case Kind::ColourChosen:
    case Kind::Drew:
    case Kind::LastCard:
    case Kind::Won:
        return h.seat == 0;
    case Kind::StackGrew:
    case Kind::Skipped:
    case Kind::Reversed:
    case Kind::TurnTo:
        return true;
    default:
        return false;
    }
}

// The clauses of a sentence, each a seat's doing: "プレーヤー2 赤 7、残り1枚".
class Clauses {
public:
    void add(std::string clause, int seat) {
        said.push_back(std::move(clause));
        lastSeat = seat;
    }
    // Adds to the last clause when it is the same seat's, else starts one for it.
    void addTo(int seat, std::string_view part) {
        if (said.empty() || lastSeat != seat)
            add(who(seat) + " " + std::string(part), seat);
        else
            said.back() += "、" + std::string(part);
    }
    bool lastIs(int seat) const { return !said.empty() && lastSeat == seat; }
    std::string& last() { return said.back(); }
    std::string joined() const {
        std::string all;
        for (const std::string& clause : said)
            all += clause + "。";
        return all;
    }

private:
    std::vector<std::string> said;
    int lastSeat = -1;
};

} // namespace

void Narrator::sees(Label label, CardId card) {
    if (label.element == Element::player1 && label.index >= 0 && label.index < kRowSlots)
        yourRow[static_cast<std::size_t>(label.index)] = card;
}

void Narrator::hear(const Happening& h) {
    Told told{h, kNoCard, {}};
    switch (h.kind) {
    case Kind::Dealt:
        held.fill(kDealtCards);
        top = h.card;
        dealt = gameOn = true;
        winner = -1;
        sinceYourTurn.clear();
        break;
    case Kind::Played:
        held[static_cast<std::size_t>(h.seat)] -= 1;
        told.under = top;
        top = h.card;
        break;
    case Kind::ColourChosen:
        top = h.card;
        break;
    case Kind::Drew: {
        const int before = held[static_cast<std::size_t>(h.seat)];
        held[static_cast<std::size_t>(h.seat)] += static_cast<int>(h.count);
        if (h.seat == 0)
            for (int slot = std::max(before, 0); slot < std::min(held[0], kRowSlots); ++slot)
                told.drawn.push_back(yourRow[static_cast<std::size_t>(slot)]);
        break;
    }
    case Kind::TurnTo:
        // The turn leaving the human begins what the human will want told next time.
        if (onTurn == 0 && h.seat != 0)
            sinceYourTurn.clear();
        onTurn = h.seat;
        pending = h.count;
        break;
    case Kind::Won:
        winner = h.seat;
        gameOn = false;
        break;
    case Kind::Scored:
        scores[static_cast<std::size_t>(h.seat)] = h.count;
        break;
    default:
        break;
    }
    gathered.push_back(told);
    sinceYourTurn.push_back(std::move(told));
}

namespace {

// One happening's clause, or its words added to the clause of its seat. `before` keeps the top
// card under the one laid last, which a draw-four's clause names the colour of.
void tell(Clauses& clauses, const Happening& h, CardId under, const std::vector<CardId>& drawn,
          CardId& before) {
    switch (h.kind) {
    case Kind::Dealt:
        clauses.add("新しいゲーム、最初のカード " + words::card(h.card, true), -1);
        break;
    case Kind::Played:
        before = under;
        // A card laid straight after a single draw is told with it.
        if (clauses.lastIs(h.seat) && clauses.last().ends_with("引く"))
            clauses.last().replace(clauses.last().size() - std::string_view("引く").size(),
                                   std::string::npos, "引いて " + words::card(h.card, false));
        else
            clauses.add(who(h.seat) + " " + words::card(h.card, false), h.seat);
        break;
    case Kind::ColourChosen:
        clauses.addTo(h.seat, "色は " + colourOf(h.card));
        // What a challenge turns on: did its seat hold the colour in force before?
        if (isDrawFour(h.card) && isCard(before))
            clauses.addTo(h.seat, "前の色は " + colourOf(before));
        break;
    case Kind::Drew: {
        std::string drew = h.count > 0 ? std::to_string(h.count) + "枚 引く" : "引けない";
        for (const CardId card : drawn)
            drew += "、" + words::card(card, false);
        clauses.add(who(h.seat) + " " + drew, h.seat);
        break;
    }
    case Kind::LastCard:
        clauses.addTo(h.seat, "残り1枚");
        break;
    case Kind::Won:
        clauses.addTo(h.seat, "上がり");
        break;
    default: // the turn, the stack, a skip or a reverse: the human's turn tells what counts;
             // the scores are said after every clause
        break;
    }
}

} // namespace

std::string Narrator::compose(const std::vector<Told>& told, bool withTurn) const {
    Clauses clauses;
    CardId before = kNoCard;
    bool scored = false;
    bool yourTurnCame = false; // and is still to be taken
    for (const Told& item : told) {
        const Happening& h = item.happening;
        if (h.kind == Kind::TurnTo || h.kind == Kind::Played || h.kind == Kind::Drew)
            yourTurnCame = h.kind == Kind::TurnTo && h.seat == 0;
        scored = scored || h.kind == Kind::Scored;
        tell(clauses, h, item.under, item.drawn, before);
    }
    std::string said = clauses.joined();
    if (scored && winner >= 0)
        said += scoresSaid();
    if (withTurn && gameOn && yourTurnCame)
        said += yourTurnSaid();
    return said;
}

std::string Narrator::scoresSaid() const {
    std::string said = who(winner) + "の勝ち。得点 ";
    for (int seat = 0; seat < kSeats; ++seat)
        said += (seat ? "、" : "") + who(seat) + " " +
                std::to_string(scores[static_cast<std::size_t>(seat)]);
    return said + "。";
}

std::string Narrator::yourTurnSaid() const {
    std::string said = "あなたの番、場は " + words::card(top, true);
    if (pending > 0)
        said += "、ドロー " + std::to_string(pending) + "枚 待ち";
    return said + "。";
}

std::string Narrator::takeAtRest() {
    if (gathered.empty())
        return {};
    std::vector<Told> now;
    if (!gameOn || onTurn == 0) {
        now.swap(gathered);
    } else {
        const auto theirs = std::find_if(gathered.begin(), gathered.end(),
                                         [](const Told& t) { return !yours(t.happening); });
        now.assign(std::make_move_iterator(gathered.begin()), std::make_move_iterator(theirs));
        gathered.erase(gathered.begin(), theirs);
    }
    return compose(now, true);
}

std::string Narrator::takeAll() {
    std::vector<Told> now;
    now.swap(gathered);
    return compose(now, true);
}

std::string Narrator::summary() const {
    if (!dealt)
        return {};
    std::string said;
    if (gameOn) {
        said = (onTurn == 0 ? std::string("あなた") : who(onTurn)) + "の番。色は " + colourOf(top);
        if (pending > 0)
            said += "、ドロー " + std::to_string(pending) + "枚 待ち";
        said += "。";
    }
    for (int seat = 1; seat < kSeats; ++seat)
        said += (seat > 1 ? "、" : "") + who(seat) + " " +
                std::to_string(held[static_cast<std::size_t>(seat)]) + "枚";
    said += "。";
    const std::string recent = compose(sinceYourTurn, false);
    return recent.empty() ? said : said + "この間に " + recent;
}

} // namespace zorbin::view
