#pragma once

#include "win32/announcer.h"

#include <mutex>
#include <string>
#include <vector>

namespace zorbin::win32::test {

// Keeps every sentence the table says, in order; a driver thread may read them while the
// table's thread waits in a box.
class RecordingAnnouncer final : public Announcer {
public:
    void say(const std::wstring& text) override {
        const std::lock_guard lock(guard);
        said.push_back(text);
    }
    std::vector<std::wstring> heard() const {
        const std::lock_guard lock(guard);
        return said;
    }

private:
    mutable std::mutex guard;
    std::vector<std::wstring> said;
};

} // namespace zorbin::win32::test
