#pragma once

#include "recording_announcer.h"
#include "win32/table_window.h"
#include "win32/win32_table.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace zorbin::win32::test {

// A table window, shown without taking the activation, and the rules' table over it, saying
// its sentences to a recorder. The
// window's end posts the quit; that and whatever else is left in the queue is taken out after
// each test, so that the next one's loops start clean.
class TableWindowTest : public ::testing::Test {
protected:
    TableWindowTest() { window.show(SW_SHOWNOACTIVATE); }

    void TearDown() override {
        DestroyWindow(window.handle());
        MSG left;
        while (PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    TableWindow window{GetModuleHandleW(nullptr)};
    RecordingAnnouncer voice;
    Win32Table table{window, voice};
};

} // namespace zorbin::win32::test
