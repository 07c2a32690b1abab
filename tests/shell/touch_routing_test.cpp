/*
 * Puts several fingers on the board's pets at once and tells from the coins gained which touches
 * were accepted, with and without a popup open.
 */
#include "engine/engine.h"
#include "slots/board_test.h"

namespace {

class TouchRouting : public BoardTest {
protected:
    // The animals hold 1, 10 and 100 coins, so the sum tells which of them were reached.
    double CollectWith(const std::vector<Vec2>& fingers) {
        for (int id = 0; id < ANIMALS; ++id) Model().Slots[id].SoftValue = std::pow(10, id);
        const double before = Coins();
        for (const auto kind : {HostEvent::Kind::TouchDown, HostEvent::Kind::TouchUp}) {
            for (int finger = 0; const Vec2 place : fingers) Engine().Handle({kind, finger++, place});
            Wait(0.1);
        }
        return Coins() - before;
    }
};

TEST_F(TouchRouting, UpToFiveFingersCollectAtOnceAndNoneUnderAPopup) {
    const Vec2 first = PlaceOf(0), second = PlaceOf(1), third = PlaceOf(2);
    EXPECT_EQ(CollectWith({first, second, third}), 111);
    // Four fingers on the first pet collect its coin once, the fifth takes the second pet's 10,
    // and the sixth is ignored: 1 + 10 = 11.
    EXPECT_EQ(CollectWith({first, first, first, first, second, third}), 11);

    View().ShowExitPopup();
    Wait(0.5);
    EXPECT_EQ(CollectWith({second}), 0);
}

}  // namespace
