#pragma once

#include "engine/table.h"

namespace zorbin {

// A table with no window: it shows nothing, a pause takes no time, every question takes its
// default button and the colour dialog its close box, as a window being closed answers them,
// and it never closes. A table that watches only some of what the rules do derives from it
// and overrides just those operations.
class NullTable : public Table {
public:
    void setCaption(Label, std::string_view) override {}
    void setBackColour(Label, Rgb) override {}
    void setTextColour(Label, Rgb) override {}
    void setVisible(Label, bool) override {}
    void message(std::string_view) override {}
    Answer ask(std::string_view, Answer defaultButton) override { return defaultButton; }
    ColourChoice chooseColour() override { return ColourChoice::Closed; }
    void showAbout() override {}
    void showsCard(Label, CardId) override {}
    void tell(const Happening&) override {}
    void setBusy(bool) override {}
    void pause() override {}
    bool closing() const override { return false; }
};

} // namespace zorbin
