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

// "ドロー 2枚 待ち"
std::string pendingSaid(long long count) {
    return "ドロー " + std::to_string(count) + "枚 待ち";
}

// While the computer players move, what a computer seat does waits for the human's turn, and
// so does a new game's first card, told with the round it begins; the human's own move and
// what only passes the turn on are said at once.
bool waitsForYourTurn(const Happening& h) {
    switch (h.kind) {
    case Kind::Dealt:
        return true;
    case Kind::Played:
    case Kind::ColourChosen:
    case Kind::Drew:
    case Kind::LastCard:
    case Kind::Won:
        return h.seat != 0;
    default:
        return false;
    }
}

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

// A draw or a card laid begins a clause of its seat's; the colour chosen, the call and the
// win go on the clause of their seat's last doing. A card laid straight after a single draw
// that named no card is told with it ("1枚 引いて 赤 7"). The turn, the stack, a skip, a
// reverse, a challenge and the scores are no seat's doing: the human's turn tells what counts
// of them, and the scores are said after every clause.
std::vector<Narrator::Clause> Narrator::clausesOf(const std::vector<Told>& told) {
    std::vector<Clause> clauses;
    const auto laysItsDraw = [&](int seat) {
        if (clauses.empty() || clauses.back().seat != seat)
            return false;
        const Told& last = *clauses.back().parts.back();
        return last.happening.kind == Kind::Drew && last.happening.count > 0 && last.drawn.empty();
    };
    for (const Told& item : told) {
        const Happening& h = item.happening;
        switch (h.kind) {
        case Kind::Dealt:
            clauses.push_back({-1, {&item}});
            break;
        case Kind::Played:
            if (laysItsDraw(h.seat))
                clauses.back().parts.push_back(&item);
            else
                clauses.push_back({h.seat, {&item}});
            break;
        case Kind::Drew:
            clauses.push_back({h.seat, {&item}});
            break;
        case Kind::ColourChosen:
        case Kind::LastCard:
        case Kind::Won:
            if (!clauses.empty() && clauses.back().seat == h.seat)
                clauses.back().parts.push_back(&item);
            else
                clauses.push_back({h.seat, {&item}});
            break;
        default:
            break;
        }
    }
    return clauses;
}

std::string Narrator::clauseSaid(const Clause& clause) {
    std::string said = clause.seat >= 0 ? who(clause.seat) + " " : std::string();
    for (std::size_t i = 0; i < clause.parts.size(); ++i) {
        const Told* before = i > 0 ? clause.parts[i - 1] : nullptr;
        const bool laidNext =
            i + 1 < clause.parts.size() && clause.parts[i + 1]->happening.kind == Kind::Played;
        // A card laid from a draw follows it as one doing; other parts are listed.
        if (before)
            said += clause.parts[i]->happening.kind == Kind::Played ? " " : "、";
        said += partSaid(*clause.parts[i], before, laidNext);
    }
    return said;
}

std::string Narrator::partSaid(const Told& item, const Told* before, bool laidNext) {
    const Happening& h = item.happening;
    switch (h.kind) {
    case Kind::Dealt:
        return "新しいゲーム、最初のカード " + words::card(h.card, true);
    case Kind::Played:
        return words::card(h.card, false);
    case Kind::ColourChosen: {
        std::string said = "色は " + colourOf(h.card);
        // What a challenge turns on: did its seat hold the colour in force before? Told with
        // the laying just before it, the one part that covered a card.
        if (isKind(h.card, kKindDrawFour) && before && isCard(before->under))
            said += "、前の色は " + colourOf(before->under);
        return said;
    }
    case Kind::Drew: {
        std::string said = h.count > 0
                               ? std::to_string(h.count) + (laidNext ? "枚 引いて" : "枚 引く")
                               : "引けない";
        for (const CardId card : item.drawn)
            said += "、" + words::card(card, false);
        return said;
    }
    case Kind::LastCard:
        return "残り1枚";
    case Kind::Won:
        return "上がり";
    default: // no clause holds the others
        return {};
    }
}

std::string Narrator::scoresSaid(const std::vector<Told>& told) const {
    const bool scored = std::any_of(told.begin(), told.end(), [](const Told& item) {
        return item.happening.kind == Kind::Scored;
    });
    if (!scored)
        return {};
    std::string said = who(winner) + "の勝ち。得点 ";
    for (int seat = 0; seat < kSeats; ++seat)
        said += (seat ? "、" : "") + who(seat) + " " +
                std::to_string(scores[static_cast<std::size_t>(seat)]);
    return said + "。";
}

std::string Narrator::yourTurnSaid(const std::vector<Told>& told) {
    // A card laid or a draw after the turn came has used it.
    const auto moved = std::find_if(told.rbegin(), told.rend(), [](const Told& item) {
        const Kind kind = item.happening.kind;
        return kind == Kind::TurnTo || kind == Kind::Played || kind == Kind::Drew;
    });
    if (moved == told.rend() || moved->happening.kind != Kind::TurnTo || moved->happening.seat != 0)
        return {};
    const Happening& turn = moved->happening;
    std::string said = "あなたの番、場は " + words::card(turn.card, true);
    if (turn.count > 0)
        said += "、" + pendingSaid(turn.count);
    return said + "。";
}

std::string Narrator::compose(const std::vector<Told>& told, bool withTurn) const {
    std::string said;
    for (const Clause& clause : clausesOf(told))
        said += clauseSaid(clause) + "。";
    said += scoresSaid(told);
    if (withTurn)
        said += yourTurnSaid(told);
    return said;
}

std::string Narrator::takeAtRest() {
    std::vector<Told> now;
    if (!gameOn || onTurn == 0) {
        now.swap(gathered);
    } else {
        const auto waiting = std::find_if(gathered.begin(), gathered.end(), [](const Told& t) {
            return waitsForYourTurn(t.happening);
        });
        now.assign(std::make_move_iterator(gathered.begin()), std::make_move_iterator(waiting));
        gathered.erase(gathered.begin(), waiting);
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
        said = who(onTurn) + "の番。色は " + colourOf(top);
        if (pending > 0)
            said += "、" + pendingSaid(pending);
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
