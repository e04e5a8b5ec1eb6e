#pragma once

namespace zorbin {

// Watches Qt's messages while the application connects to the display. If it cannot, Qt would
// abort with a generic hint; instead one line, in Japanese and English, says what is missing,
// and the program ends with status 1. Made before the application, with the command line Qt
// will read (its -platform and -display). Once the application exists, call started(): the
// messages held back meanwhile go out as usual, and from then on a lost X display is said the
// same way, in one line of the program's, before Qt ends the program with status 1.
class DisplayCheck {
public:
    DisplayCheck(int argc, char** argv);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
    void started();

private:
    bool watching = true;
};

// Without a font that can show Japanese every text would be boxes: says which package to
// install, in one line, and lets the program run on.
void warnWithoutJapaneseFont();

} // namespace zorbin
