/*
 * Tests window placement arithmetic: the first-start window rectangle, the message box origin and
 * the typing pad geometry, each of which switches at a size threshold. It also tests InstanceLock,
 * which only one process may hold and which is freed when its holder is killed.
 */
#include "app/Placement.h"
#include "platform/InstanceLock.h"
#include "support/TempDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace miraku;

TEST(Placement, FirstStartSizeAndSavedBounds) {
    Settings s = DefaultSettings({});
    // The default window is 740 wide. On 1024 x 600 it is 570 high and is centred: (1024-740)/2 =
    // 142 and (600-570)/2 = 15. On 1280 x 1024 it is 700 high: (1280-740)/2 = 270 and (1024-700)/2
    // = 162.
    EXPECT_EQ(InitialPlacement(s, {0, 0, 1024, 600}), (Rect{142, 15, 740, 570}));
    EXPECT_EQ(InitialPlacement(s, {0, 0, 1280, 1024}), (Rect{270, 162, 740, 700}));
    s.MainLeft = 10, s.MainTop = 20, s.MainWidth = 800, s.MainHeight = 650;
    // Saved bounds away from the edge are used as stored.
    EXPECT_EQ(InitialPlacement(s, {0, 0, 1280, 1024}), (Rect{10, 20, 800, 650}));
    s.MainLeft = 0; // at the very edge: centred again
    EXPECT_EQ(InitialPlacement(s, {0, 0, 1280, 1024}).left, 270);
}

TEST(Placement, MessageBoxPositionRoundsTowardZero) {
    EXPECT_EQ(MessageBoxPosition({100, 50, 740, 570}), (Point{281, 218}));
    // With these two frame sizes the offsets are +1 and -1 halves. Truncation turns -1/2 into 0 in
    // the first case, and the next case shows -2/2 giving -1.
    EXPECT_EQ(MessageBoxPosition({0, 0, 377, 233}), (Point{0, 0}));
    EXPECT_EQ(MessageBoxPosition({0, 0, 375, 231}), (Point{-1, -1}));
}

TEST(InstanceLock, OneHolderAndFreedByAKilledProcess) {
    test::TempDir dir;
    const auto file = dir / "lock";
    int ready[2];
    // The pipe orders the test: the parent tries the lock only after the child reports that it
    // holds it.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // The child reports 'y' or 'n' and then pauses, so it keeps the lock until it is killed.
        auto lock = InstanceLock::Acquire(file);
        const char c = lock ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_EQ(InstanceLock::Acquire(file), nullptr);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The killed process never released the lock itself, so the lock must be freed when its holder
    // dies.
    EXPECT_NE(InstanceLock::Acquire(file), nullptr);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(Placement, TypingPadsFollowThePageControlHeight) {
    // A page control height of 219 gives the low layout and 220 the high one. Both put the buttons
    // below the pad: 2+123+2 = 127 and 16+153+6 = 175.
    const TypingPadGeometry low = TypingPadLayout(219);
    EXPECT_EQ(low.padTop, 2);
    EXPECT_EQ(low.padHeight, 123);
    EXPECT_EQ(low.buttonHeight, 24);
    EXPECT_EQ(low.buttonTop, 127);
    const TypingPadGeometry high = TypingPadLayout(220);
    EXPECT_EQ(high.padTop, 16);
    EXPECT_EQ(high.padHeight, 153);
    EXPECT_EQ(high.buttonTop, 175);
    // The panel opens to 150 below 640 and to 170 from 640 up.
    EXPECT_EQ(PadPanelTargetHeight(639), 150);
    EXPECT_EQ(PadPanelTargetHeight(640), 170);
}
