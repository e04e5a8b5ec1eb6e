// Zorbin in a web page: the rules and the table's description as WebAssembly, driven by the
// page's events.
#include "engine/game.h"
#include "engine/module1.h"
#include "engine/random_source.h"
#include "web/page.h"
#include "web/web_table.h"

int main() {
    using namespace zorbin;
    static Module1 state;
    static ClockRandom random;
    static web::WebTable table(web::page::pauseMilliseconds());
    static Game game(state, table, random);
    table.open();
    table.setHandlers({.start = [] { game.mnuStartClick(); },
                       .about = [] { game.mnuHelpAboutClick(); },
                       .yama = [] { game.yamaClick(); },
                       .card = [](int index) { game.cardClick(Element::player1, index); }});
    table.run();
}
