#include "ui/main/swiperule.h"

#include <algorithm>

SwipeRule::Outcome SwipeRule::settle(qreal distance, qreal rowWidth, bool cancelled)
{
    if (cancelled)
        return Closed;
    // On a row narrower than two buttons a full swipe still needs more than the button.
    const qreal full = std::max(rowWidth * fullShare, buttonWidth * 1.5);
    if (distance >= full)
        return Deleted;
    if (distance >= buttonWidth / 2)
        return Revealed;
    return Closed;
}
