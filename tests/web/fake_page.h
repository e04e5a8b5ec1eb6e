#pragma once

#include "web/page.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The page as the web table's tests play it, linked in place of the page's script (page.cpp):
// it logs every call the table makes on the page, and hands the table the events a test feeds,
// one at a time. Its clock moves only while the table waits with nothing fed, so that a pause
// runs out as soon as the page has nothing more to say.
namespace zorbin::web::fake_page {

// One entry of the log: what was called, on which label (-1: none), and with what. The rules'
// handlers write to the same log, so that a test sees the order of both.
struct Call {
    Call(std::string called, int on = -1, std::string with = {})
        : what(std::move(called)), label(on), text(std::move(with)) {}
    std::string what;
    int label;
    std::string text;
    friend bool operator==(const Call&, const Call&) = default;
};
void PrintTo(const Call& call, std::ostream* os);

// Thrown by a wait without end once every event fed is taken: how a test ends WebTable::run().
struct NoMoreEvents {};

// No calls and no events; the clock at 0.
void reset();
// Appends to the events the page hands out.
void feed(const std::vector<page::Event>& events);
// Whether every event fed has been taken.
bool drained();
void record(Call call);
// The log since the last take.
std::vector<Call> take();
// The page's clock, in milliseconds.
double clock();

} // namespace zorbin::web::fake_page
