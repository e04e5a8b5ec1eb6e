// COM for the table's thread, each case on a thread of its own: what the apartment finds there,
// what it leaves, and a start Windows refuses.
#include "import_swap.h"
#include "win32/com_apartment.h"

#include <gtest/gtest.h>
#include <objbase.h>
#include <optional>
#include <ostream>
#include <thread>

namespace zorbin::win32::test {
namespace {

enum class Com { None, SingleThreaded, Multithreaded };

Com comOf() {
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    if (CoGetApartmentType(&type, &qualifier) != S_OK)
        return Com::None;
    return type == APTTYPE_MTA ? Com::Multithreaded : Com::SingleThreaded;
}

struct Thread {
    const char* name;
    Com before;   // set up by the thread itself, through ole32 and never the swapped entry
    bool refused; // Windows refuses the apartment's start
    bool usable;
    Com during;
    Com after; // once the apartment is gone, before the thread ends what it started itself
};

void PrintTo(const Thread& thread, std::ostream* out) {
    *out << thread.name;
}

const Thread kThreads[] = {
    {"withoutCom", Com::None, false, true, Com::SingleThreaded, Com::None},
    {"singleThreadedAlready", Com::SingleThreaded, false, true, Com::SingleThreaded,
     Com::SingleThreaded},
    {"multithreadedAlready", Com::Multithreaded, false, true, Com::Multithreaded,
     Com::Multithreaded},
    {"refused", Com::None, true, false, Com::None, Com::None},
    {"refusedOnASingleThreadedOne", Com::SingleThreaded, true, false, Com::SingleThreaded,
     Com::SingleThreaded},
};

class ComApartmentOn : public ::testing::TestWithParam<Thread> {};

TEST_P(ComApartmentOn, KeepsWhatTheThreadHadAndEndsWhatItStarted) {
    const Thread& c = GetParam();
    const auto start = reinterpret_cast<decltype(&CoInitializeEx)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ole32.dll"), "CoInitializeEx")));
    ASSERT_NE(start, nullptr);
    std::optional<ImportSwap> refusal;
    if (c.refused) {
        refusal.emplace(kRefusedCom);
        ASSERT_TRUE(refusal->swapped());
    }
    bool usable = false;
    Com during = Com::None;
    Com after = Com::None;
    Com atTheEnd = Com::None;
    std::thread([&] {
        if (c.before != Com::None)
            start(nullptr,
                  c.before == Com::Multithreaded ? COINIT_MULTITHREADED : COINIT_APARTMENTTHREADED);
        {
            const ComApartment apartment;
            usable = apartment.usable();
            during = comOf();
        }
        after = comOf();
        if (c.before != Com::None)
            CoUninitialize();
        atTheEnd = comOf();
    }).join();
    EXPECT_EQ(usable, c.usable);
    EXPECT_EQ(during, c.during);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(atTheEnd, Com::None) << "a start without its end, or an end without its start";
}

INSTANTIATE_TEST_SUITE_P(EachThread, ComApartmentOn, ::testing::ValuesIn(kThreads),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace zorbin::win32::test
