#pragma once

#include <windows.h>

namespace zorbin::win32 {

// What the program says where COM cannot be had, in Japanese and in English as its other
// start-up messages are. The table plays on without it.
extern const wchar_t* const kNoCom;

// COM on the calling thread, single-threaded, for as long as this lives: the screen reader's
// side of the table (the discard top's description, the sentences said) goes through it. A
// thread that has COM already keeps it as it was, in whichever model; where COM cannot be had
// at all, usable() says so and nothing is undone at the end.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool usable() const { return started || otherModel; }

private:
    // Each start, even of a thread that had COM already, is matched by an end.
    bool started = false;
    // The thread had COM in the multithreaded model, which serves as well.
    bool otherModel = false;
};

} // namespace zorbin::win32
