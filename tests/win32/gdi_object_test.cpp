// A GDI object's owner deletes it once, when the last owner lets it go.
#include "win32/gdi_object.h"

#include <gtest/gtest.h>
#include <utility>

namespace zorbin::win32::test {
namespace {

// GetObjectType returns 0 for a handle that names no object, so this can be asked after the brush
// is deleted.
bool alive(HBRUSH brush) {
    return GetObjectType(brush) == static_cast<DWORD>(OBJ_BRUSH);
}

TEST(GdiObject, IsDeletedWithItsOwner) {
    HBRUSH made = nullptr;
    {
        const Brush brush(CreateSolidBrush(RGB(1, 2, 3)));
        made = brush.get();
        ASSERT_TRUE(alive(made));
    }
    EXPECT_FALSE(alive(made));
}

TEST(GdiObject, MovesToANewOwnerThatDeletesIt) {
    HBRUSH made = nullptr;
    {
        // Outlives `first` and `second`, whose ends at the inner brace must not delete the brush
        // they passed on.
        Brush last;
        {
            Brush first(CreateSolidBrush(RGB(1, 2, 3)));
            made = first.get();
            Brush second(std::move(first));
            last = std::move(second);
        }
        EXPECT_TRUE(alive(made)) << "deleted by an owner it had left";
        EXPECT_EQ(last.get(), made);
    }
    EXPECT_FALSE(alive(made));
}

TEST(GdiObject, GivenAnotherDeletesTheOneItHad) {
    Brush brush(CreateSolidBrush(RGB(1, 2, 3)));
    const HBRUSH had = brush.get();
    // The new brush is created while the old one still exists, so the old handle's value cannot be
    // reused and look alive.
    brush = Brush(CreateSolidBrush(RGB(4, 5, 6)));
    EXPECT_FALSE(alive(had));
    EXPECT_TRUE(alive(brush.get()));
}

} // namespace
} // namespace zorbin::win32::test
